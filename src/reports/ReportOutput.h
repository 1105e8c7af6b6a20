#pragma once
// A composed document leaves the program: printed through the print dialog, saved to a
// file the user chooses (PDF, or one picture per page), or attached to a new message
// of the user's mail program. The preview's buttons and the project window's direct
// output commands use the same routines.

#include "base/Result.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace lumivar {

class TPrintPreview;

struct ReportOutputHooks {
    // Asks for a file: parent, title, proposed name, filters joined by ";;", index of the
    // chosen filter (in: proposed, out: chosen, from 0). Empty when cancelled.
    std::function<QString(QWidget*, const QString&, const QString&, const QString&, int*)> ChooseFile;
    // Asks a yes/no question; true for yes.
    std::function<bool(QWidget*, const QString&)> Confirm;
    // Hands the files to the mail program; the reason when there is none or it failed.
    std::function<Status(const QStringList&)> Mail;
    // Where attachments are written (a folder of its own per message).
    std::function<QString()> MailFolder;
    // Tells the user what was written (the frame's status bar).
    std::function<void(QWidget*, const QString&)> Written;
    // Tells the user why nothing was written (a warning).
    std::function<void(QWidget*, const QString&)> Failed;
};

// The dialogs and the mail hand-over the program uses; tests replace them.
ReportOutputHooks& OutputHooks();

// The save dialog's filters, in format order.
QStringList SaveFilters();

// The name a chosen file is written to: the format's extension is appended unless the
// name already ends in it, letter case aside ("plan.JPG" stays; "report.pdf" saved as
// JPEG becomes "report.pdf.jpg").
QString SavedFileName(const QString& name, int format);

// The name the save dialog proposes, without extension: the project's file name in its
// folder, else the document's UnsavedFileName.
QString ProposedFileName(const TPrintPreview& document);

// What the user is told after writing `files` (one, or one per page).
QString WrittenFilesText(const QStringList& files);

// "Gravar como": asks for a name and format (PDF alone with pdfOnly), asks before
// overwriting, and writes the pages. Names what was written; beeps and says why when
// writing fails. True when written.
bool SaveToFile(TPrintPreview& document, QWidget* parent, bool pdfOnly);

// Writes the pages in the document's MailFormat (PDF with pdfOnly) into a folder of
// their own and hands them to the mail program. Beeps and says why on failure. True
// when handed over.
bool SendByEmail(TPrintPreview& document, QWidget* parent, bool pdfOnly);

// The document's paper, orientation and job title on `printer`, drawing on the whole paper.
void PreparePrinter(const TPrintPreview& document, QPrinter& printer);

// Prints the pages on `printer` with its copies, collation and page range. False when
// the user cancelled the progress or printing failed.
bool PrintDocument(TPrintPreview& document, QPrinter& printer, QWidget* parent);

// The print dialog, then PrintDocument. False when either was cancelled or failed.
bool PrintWithDialog(TPrintPreview& document, QWidget* parent);

} // namespace lumivar
