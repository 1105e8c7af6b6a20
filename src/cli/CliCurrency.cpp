#include "cli/CliCurrency.h"

#include "app/PreferencesStore.h"
#include "app/SettingsBackend.h"
#include "graphics/LocaleFormat.h"

namespace lumivar::cli {

void UseUserCurrency()
{
    const SettingsBackend backend;
    AppPreferences().Currency = PreferencesStore::ReadCurrency(backend).value_or(LocaleCurrency());
}

} // namespace lumivar::cli
