#include "app/Language.h"

#include "app/ShippedData.h"
#include "app/ToolkitTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace lumivar {
namespace {

struct LanguageFacts {
    UiLanguage Language;
    QLocale::Language Qt;
    QLocale::Territory UsualTerritory;
    const char* Code;
};

constexpr LanguageFacts kLanguages[] = {
    {UiLanguage::Portuguese, QLocale::Portuguese, QLocale::Portugal, "pt"},
    {UiLanguage::English, QLocale::English, QLocale::UnitedKingdom, "en"},
    {UiLanguage::French, QLocale::French, QLocale::France, "fr"},
    {UiLanguage::Spanish, QLocale::Spanish, QLocale::Spain, "es"},
    {UiLanguage::German, QLocale::German, QLocale::Germany, "de"},
};

const LanguageFacts& FactsOf(UiLanguage language)
{
    return kLanguages[int(language)];
}

// What the last ApplyLanguage installed; owned by the application object.
QPointer<QTranslator> g_program;
QPointer<QTranslator> g_toolkit;
std::optional<UiLanguage> g_shown;

void RemoveInstalled()
{
    delete g_program.data();
    delete g_toolkit.data();
}

} // namespace

LanguageChoice ResolveLanguage(int number, const QLocale& system)
{
    if (number == -1) {
        for (const LanguageFacts& f : kLanguages)
            if (f.Qt == system.language())
                return {f.Language, true};
        return {UiLanguage::Portuguese, true};
    }
    if (number >= 2 && number <= 5)
        return {UiLanguage(number - 1), false};
    return {UiLanguage::Portuguese, false};
}

QLocale ChoiceLocale(const LanguageChoice& choice, const QLocale& system)
{
    if (choice.FollowsSystem)
        return system;
    const LanguageFacts& f = FactsOf(choice.Language);
    if (system.language() == f.Qt)
        return QLocale(f.Qt, system.territory());
    return QLocale(f.Qt, f.UsualTerritory);
}

QLocale SystemTextLocale()
{
    const QLocale system = QLocale::system();
    return QLocale(system.uiLanguages().value(0, system.name()));
}

QString LanguageCode(UiLanguage language)
{
    return QString::fromLatin1(FactsOf(language).Code);
}

UiLanguage ApplyLanguage(int number)
{
    RemoveInstalled();
    const QLocale system = QLocale::system();
    LanguageChoice choice = ResolveLanguage(number, SystemTextLocale());

    if (choice.Language != UiLanguage::Portuguese) {
        const QString code = LanguageCode(choice.Language);
        const QString file = ShippedDataPath(QStringLiteral("translations/lumivar_%1.qm").arg(code));
        auto* program = new QTranslator(QCoreApplication::instance());
        if (!file.isEmpty() && program->load(file)) {
            QCoreApplication::installTranslator(program);
            g_program = program;
            // Qt's own texts; without its catalogue they stay in English.
            auto* toolkit = new QTranslator(QCoreApplication::instance());
            if (toolkit->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                QCoreApplication::installTranslator(toolkit);
                g_toolkit = toolkit;
            } else {
                delete toolkit;
            }
        } else {
            // Without the program's translation its texts stay Portuguese, and so does the rest.
            delete program;
            choice.Language = UiLanguage::Portuguese;
        }
    }
    if (choice.Language == UiLanguage::Portuguese) {
        auto* toolkit = new ToolkitTranslator(QCoreApplication::instance());
        if (toolkit->Load()) {
            QCoreApplication::installTranslator(toolkit);
            g_toolkit = toolkit;
        } else {
            delete toolkit;
        }
    }
    QLocale::setDefault(ChoiceLocale(choice, system));
    g_shown = choice.Language;
    return choice.Language;
}

std::optional<UiLanguage> ShownLanguage()
{
    return g_shown;
}

} // namespace lumivar
