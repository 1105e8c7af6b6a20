#include "app/ActionIcons.h"

#include <QAction>

namespace lumivar {
namespace {

struct ActionPicture {
    const char* Action;
    const char* Picture; // under ":/icons/"
};

// One line per command with a picture.
constexpr ActionPicture kPictures[] = {
    {"aNovo", "tango/document-new.svg"},
    {"aAbrir", "tango/document-open.svg"},
    {"aGrava", "tango/document-save.svg"},
    {"aGravaComo", "tango/document-save-as.svg"},
    {"aConfPag", "tango/document-properties.svg"},
    {"aFolhas", "tango/x-office-document.svg"},
    {"aCriarPDF", "tango/application-pdf.svg"},
    {"aEnviaEmail", "tango/mail-message-new.svg"},
    {"aPrevisao", "tango/document-print-preview.svg"},
    {"aImprimir", "tango/document-print.svg"},
    {"aPreferencias", "tango/preferences-system.svg"},
    {"MSair", "tango/system-log-out.svg"},
    {"MCortar", "tango/edit-cut.svg"},
    {"MCopiar", "tango/edit-copy.svg"},
    {"MColar", "tango/edit-paste.svg"},
    {"aUndo", "tango/edit-undo.svg"},
    {"aRedo", "tango/edit-redo.svg"},
    {"aCotas", "dimensions.svg"},
    {"aLuminarias", "luminaire.svg"},
    {"aCalAuto", "luminaire-grid.svg"},
    {"aCalBlocos", "luminaire-block.svg"},
    {"aCalculo", "calculate.svg"},
    {"aMemDescr", "tango/accessories-text-editor.svg"},
    {"aValores", "values.svg"},
    {"aTons", "tones.svg"},
    {"aIsolux", "isolux.svg"},
    {"a3D", "surface-3d.svg"},
    {"aSeccoes", "sections.svg"},
    {"aCilindrica", "cylindrical.svg"},
    {"aCustos", "costs.svg"},
    {"aCustosComp", "costs-compare.svg"},
    {"aAjudaConteudo", "tango/help-browser.svg"},
    {"MProcurarAjuda", "tango/system-search.svg"},
    {"MWeb", "tango/internet-web-browser.svg"},
    {"MEmail", "tango/mail-message-new.svg"},
    {"MAcerca", "tango/dialog-information.svg"},
};

} // namespace

QIcon ActionIcon(const QString& actionName)
{
    for (const ActionPicture& p : kPictures)
        if (actionName == QLatin1String(p.Action))
            return QIcon(QStringLiteral(":/icons/") + QLatin1String(p.Picture));
    return {};
}

void ApplyActionIcons(const QHash<QString, QAction*>& actions)
{
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        if (const QIcon icon = ActionIcon(it.key()); !icon.isNull())
            it.value()->setIcon(icon);
}

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/icons/lumivar.svg"));
}

} // namespace lumivar
