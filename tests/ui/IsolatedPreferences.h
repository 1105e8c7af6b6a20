#pragma once
// A widget test keeps its preferences in a folder of its own, which is also its projects
// folder, so it never reads or writes the user's settings.

#include "app/SettingsBackend.h"

#include <QSettings>
#include <QString>

namespace lumivar {

inline void KeepPreferencesIn(const QString& folder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    SettingsBackend backend;
    backend.Settings().setValue(QStringLiteral("Directorios/Projectos"), folder + QStringLiteral("/"));
    backend.Sync();
}

} // namespace lumivar
