#pragma once
// The pictures of the frame's commands and the program icon. Generic commands (files,
// printing, editing, help) use Tango icons, which are in the public domain; the
// lighting commands use pictures drawn for this program. All are SVG, compiled into
// the program, so they stay sharp at every screen scale and need no icon theme.

#include <QHash>
#include <QIcon>
#include <QString>

class QAction;

namespace lumivar {

// The icon of the named command ("aNovo", "MCortar", ...); a null icon for a command
// without a picture.
QIcon ActionIcon(const QString& actionName);

// Gives every command of `actions` (keyed by name) its picture.
void ApplyActionIcons(const QHash<QString, QAction*>& actions);

// The program's own icon, also installed for the desktop.
QIcon ProgramIcon();

} // namespace lumivar
