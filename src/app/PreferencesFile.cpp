// Reading and writing the user's preferences as the desktop program does at start and
// at exit (declared in SettingsBackend.h).

#include "app/SettingsBackend.h"
#include "graphics/LocaleFormat.h"

#include <QApplication>

namespace lumivar {

bool LoadPreferences(PreferencesStore& store)
{
    SettingsBackend backend;
    const bool loaded = store.Load(backend, CurrentPreferencesLocations());
    // The first start (or settings of a version without a currency) takes the system's;
    // stored at exit, it stays the user's choice whatever language the program speaks.
    if (!store.Currency)
        store.Currency = LocaleCurrency();
    if (loaded)
        return true;
    QApplication::beep();
    return false;
}

bool SavePreferences(const PreferencesStore& store)
{
    SettingsBackend backend;
    store.Save(backend);
    return backend.Sync();
}

} // namespace lumivar
