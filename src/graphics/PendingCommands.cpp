#include "graphics/PendingCommands.h"

#include <QAction>
#include <QCoreApplication>

namespace lumivar {

bool IsPending(PendingCommand command)
{
    switch (command) {
    case PendingCommand::PagePrinting: // needs the report composer
    case PendingCommand::ResultViews: // needs the result views
        return true;
    }
    return false;
}

QString PendingReason()
{
    return QCoreApplication::translate("TMainForm", "ainda não disponível nesta versão");
}

QString PendingHint(const QString& hint)
{
    return hint.isEmpty() ? PendingReason() : hint + QStringLiteral(" — ") + PendingReason();
}

void EnableCommand(QAction* action, PendingCommand command, bool enabled)
{
    if (!action)
        return;
    // The plain hint is kept aside so the reason is not appended twice.
    if (!action->property("lumivarHint").isValid())
        action->setProperty("lumivarHint", action->toolTip() == action->iconText() ? QString() : action->toolTip());
    const QString hint = action->property("lumivarHint").toString();
    const bool pending = IsPending(command);
    action->setProperty("lumivarPending", pending);
    action->setToolTip(pending ? PendingHint(hint) : (hint.isEmpty() ? action->iconText() : hint));
    action->setEnabled(enabled && !pending);
}

} // namespace lumivar
