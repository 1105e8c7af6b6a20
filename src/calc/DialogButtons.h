#pragma once
// The button row of the placement dialogs: "Ok" (default; disabled until the dialog
// has something to place), "Cancela", and "&Ajuda" (the dialog's help topic). Ok
// accepts and Cancela rejects the dialog.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace lumivar {

struct DialogButtons {
    QHBoxLayout* Row = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Help = nullptr;
};

// Buttons owned by dialog; the row is for the caller to add to its layout. Without a
// `helpTopic` the dialog's topic is looked up by its class.
DialogButtons MakeDialogButtons(QDialog* dialog, const QString& helpTopic = QString());

// The help topic of a dialog class ("lumivar::TCalcAuto"); the contents when unknown.
QString DialogHelpTopic(const char* className);

} // namespace lumivar
