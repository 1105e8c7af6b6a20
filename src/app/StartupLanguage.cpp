#include "app/StartupLanguage.h"

#include "app/SettingsBackend.h"
#include "app/StartupRules.h"

#include <string>
#include <vector>

namespace lumivar {

int StartupLanguageNumber(const QStringList& parameters)
{
    PreferencesStore store;
    LoadPreferences(store);
    std::vector<std::string> options;
    for (const QString& p : parameters)
        options.push_back(p.toStdString());
    return LanguageFromParameters(options, store.Language);
}

} // namespace lumivar
