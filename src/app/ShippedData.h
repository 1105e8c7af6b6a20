#pragma once
// The shipped data of the running program: beside it, or where it was installed.

#include <QString>

namespace lumivar {

// The full path of `entry` ("LumivarM.Rtf", "help/index.html", ...) in the first data
// folder that holds it (app/DataFolders.h); empty when none does.
QString ShippedDataPath(const QString& entry);

// The folder that holds the shipped photometric files ("Aparelhos"), from which the
// default folders of the preferences derive; the program's own folder when none does.
QString ShippedDataFolder();

} // namespace lumivar
