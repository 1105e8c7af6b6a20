#pragma once
// Commands of the project window and the plan whose feature is not built yet. They stay
// in their menus, disabled, with the reason as their tooltip, so that nothing looks live
// and does nothing. When a feature lands, its entry in IsPending is the one line to
// change; the menus then enable the command by their own rules.

#include <QString>

class QAction;

namespace lumivar {

enum class PendingCommand {
    PagePrinting, // "Ver Antes" and "Imprimir página" of the plan and the result pages
    ResultViews, // the result views of the results page's menu
};

bool IsPending(PendingCommand command);

// What a pending command says of itself: "ainda não disponível nesta versão".
QString PendingReason();
// A command's hint with the reason after it, as the main window shows its own.
QString PendingHint(const QString& hint);

// Disables a pending command and says why; a command that is not pending is enabled
// as its caller's rule says.
void EnableCommand(QAction* action, PendingCommand command, bool enabled = true);

} // namespace lumivar
