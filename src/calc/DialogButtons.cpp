#include "calc/DialogButtons.h"

#include "app/HelpWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <cstring>

namespace lumivar {

QString DialogHelpTopic(const char* className)
{
    static const struct {
        const char* ClassName;
        const char* Topic;
    } topics[] = {
        {"lumivar::TCalcAuto", "calculo-automatico"},    {"lumivar::TCalcBloco", "blocos-luminarias"},
        {"lumivar::TPageSetupDlg", "configurar-pagina"}, {"lumivar::TIluminanciasDlg", "resultados"},
        {"lumivar::TSeccoesDlg", "resultados#seccoes"},  {"lumivar::TLinIsoluxDlg", "resultados#isolux"},
        {"lumivar::TRelatoriosDlg", "relatorios"},       {"lumivar::TCabecRodapeDlg", "relatorios#cabecalho"},
    };
    for (const auto& t : topics)
        if (std::strcmp(t.ClassName, className) == 0)
            return QString::fromLatin1(t.Topic);
    return QStringLiteral("index");
}

DialogButtons MakeDialogButtons(QDialog* dialog, const QString& helpTopic)
{
    DialogButtons b;
    b.Row = new QHBoxLayout;
    b.Row->addStretch();
    b.Ok = new QPushButton(QCoreApplication::translate("DialogButtons", "Ok"), dialog);
    b.Ok->setObjectName(QStringLiteral("OkBtn"));
    b.Ok->setDefault(true);
    b.Ok->setEnabled(false);
    b.Cancel = new QPushButton(QCoreApplication::translate("DialogButtons", "Cancela"), dialog);
    b.Cancel->setObjectName(QStringLiteral("CancelaBtn"));
    b.Help = new QPushButton(QCoreApplication::translate("DialogButtons", "&Ajuda"), dialog);
    b.Help->setObjectName(QStringLiteral("AjudaBtn"));
    // Called from the dialog's constructor, where its class is already the final one.
    ConnectHelp(b.Help, helpTopic.isEmpty() ? DialogHelpTopic(dialog->metaObject()->className()) : helpTopic);
    b.Row->addWidget(b.Ok);
    b.Row->addWidget(b.Cancel);
    b.Row->addWidget(b.Help);
    QObject::connect(b.Ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(b.Cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return b;
}

} // namespace lumivar
