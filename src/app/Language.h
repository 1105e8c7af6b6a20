#pragma once
// The language of the user interface, chosen by number: the preference "Idioma",
// replaced for one run by the command line's "/I:" (which leaves the preference as it is). 0 shows the texts as
// designed and 1 Portuguese (the same texts), 2 English, 3 French, 4 Spanish, 5 German; -1 leaves it to the system.
// Qt's own texts (standard buttons, file and print dialogs) follow, and so do numbers, dates and money. lumivar-cli's
// report and view choose the same way.

#include <QLocale>
#include <QString>

#include <optional>

namespace lumivar {

enum class UiLanguage { Portuguese, English, French, Spanish, German };

struct LanguageChoice {
    UiLanguage Language = UiLanguage::Portuguese;
    // Chosen by -1: numbers, dates and money keep the system's own conventions.
    bool FollowsSystem = false;
    bool operator==(const LanguageChoice&) const = default;
};

// The language `number` selects on a system whose locale is `system`: -1 the system's
// language when it is one of ours, else Portuguese; 0 and 1 Portuguese; 2 to 5 as
// numbered; any other number Portuguese.
LanguageChoice ResolveLanguage(int number, const QLocale& system);

// The locale for numbers, dates and money: the system's when the choice follows it;
// otherwise the chosen language with the system's country when the system speaks that
// language, else with the language's usual country (pt_PT, en_GB, fr_FR, es_ES, de_DE).
QLocale ChoiceLocale(const LanguageChoice& choice, const QLocale& system);

// The system's interface language (its first language for texts, which may differ from
// the one of its number formats).
QLocale SystemTextLocale();

// "pt", "en", "fr", "es" or "de".
QString LanguageCode(UiLanguage language);

// Installs the translations of the language `number` selects (the program's from the
// shipped "translations" folder, Qt's from Qt's own) and makes its locale the default.
// Meant to run before any window with text is built; a later call replaces what an
// earlier one installed. A missing program translation falls back to Portuguese.
// Returns the language now shown.
UiLanguage ApplyLanguage(int number);

// The language the last ApplyLanguage shows; empty before the first call.
std::optional<UiLanguage> ShownLanguage();

} // namespace lumivar
