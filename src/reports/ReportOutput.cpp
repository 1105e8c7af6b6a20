#include "reports/ReportOutput.h"

#include "base/TranslateText.h"
#include "project/ProjectDocument.h"
#include "reports/MailHandoff.h"
#include "reports/PrintPreview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStatusBar>

#include <algorithm>

namespace lumivar {

namespace {

// The output dialogs' texts.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ReportOutput", text);
}

QString DialogFileName(QWidget* parent, const QString& title, const QString& proposed, const QString& filters,
                       int* index)
{
    QFileDialog dialog(parent, title, proposed, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question is ours, asked for the name with its extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList list = filters.split(QStringLiteral(";;"));
    if (index && *index >= 0 && *index < list.size())
        dialog.selectNameFilter(list[*index]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (index)
        *index = std::max<int>(0, static_cast<int>(list.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().front();
}

bool AskYesNo(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, QStringLiteral("Lumivar"), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// The user's mail program: a new message with the files attached and nothing else
// filled in. The files stay until a later start of the program clears old hand-overs.
Status DesktopMail(const QStringList& attachments)
{
    return MailHandoff().Send(attachments);
}

QString PrivateMailFolder()
{
    const Result<QString> folder = MailHandoff().NewAttachmentFolder();
    return folder ? *folder : QString();
}

// The frame's status bar when `parent` lies within the frame; a window of its own has
// no place for the note.
void ShowInStatusBar(QWidget* parent, const QString& text)
{
    for (QWidget* w = parent; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMainWindow*>(w)) {
            frame->statusBar()->showMessage(text, 15000);
            return;
        }
}

void WarnFailure(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QStringLiteral("Lumivar"), text);
}

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void PreparePrinter(const TPrintPreview& document, QPrinter& printer)
{
    const QSizeF mm = document.PageSizeMM();
    const bool landscape = mm.width() > mm.height();
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(landscape ? mm.transposed() : mm, QPageSize::Millimeter),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}));
    printer.setDocName(document.ImprimPag.Title);
    printer.setCreator(QStringLiteral("Lumivar"));
}

ReportOutputHooks& OutputHooks()
{
    static ReportOutputHooks hooks{DialogFileName,    AskYesNo,        DesktopMail,
                                   PrivateMailFolder, ShowInStatusBar, WarnFailure};
    return hooks;
}

QStringList SaveFilters()
{
    return {Tr(QT_TRANSLATE_NOOP("ReportOutput", "Adobe PDF (*.pdf)")),
            Tr(QT_TRANSLATE_NOOP("ReportOutput", "Enhanced Metafiles (*.emf)")),
            Tr(QT_TRANSLATE_NOOP("ReportOutput", "Imagens Bitmap (*.bmp)")),
            Tr(QT_TRANSLATE_NOOP("ReportOutput", "Imagens JPEG (*.jpg)"))};
}

QString SavedFileName(const QString& name, int format)
{
    const QString extension = ReportFileExtension(format);
    return name.endsWith(extension, Qt::CaseInsensitive) ? name : name + extension;
}

QString ProposedFileName(const TPrintPreview& document)
{
    if (document.Project && !document.Project->FileName.empty()) {
        const QFileInfo info(QString::fromStdString(document.Project->FileName));
        return info.dir().filePath(info.completeBaseName());
    }
    return document.UnsavedFileName;
}

QString WrittenFilesText(const QStringList& files)
{
    if (files.size() == 1)
        return Tr(QT_TRANSLATE_NOOP("ReportOutput", "Gravado: %1")).arg(QDir::toNativeSeparators(files.front()));
    return Tr(QT_TRANSLATE_NOOP("ReportOutput", "Gravadas %1 páginas: %2 a %3"))
        .arg(files.size())
        .arg(QDir::toNativeSeparators(files.front()), QDir::toNativeSeparators(files.back()));
}

bool SaveToFile(TPrintPreview& document, QWidget* parent, bool pdfOnly)
{
    const ReportOutputHooks& hooks = OutputHooks();
    const QStringList filters = pdfOnly ? QStringList{SaveFilters().front()} : SaveFilters();
    const QString proposed = ProposedFileName(document);
    int index = 0;
    const QString chosen = hooks.ChooseFile(parent, Tr(QT_TRANSLATE_NOOP("ReportOutput", "Gravar como")), proposed,
                                            filters.join(QStringLiteral(";;")), &index);
    if (chosen.isEmpty())
        return false;
    document.FileFormat = pdfOnly ? FormatPdf : std::clamp(index, 0, 3);
    const QString name = SavedFileName(chosen, document.FileFormat);
    // Picture formats write name001.ext and on; ask about the first file that would go.
    QString existing = QFileInfo::exists(name) ? name : QString();
    if (existing.isEmpty() && document.FileFormat != FormatPdf) {
        const QFileInfo info(name);
        const QString first = info.dir().filePath(info.completeBaseName() + QStringLiteral("001.") + info.suffix());
        if (QFileInfo::exists(first))
            existing = first;
    }
    if (!existing.isEmpty()) {
        QApplication::beep();
        if (!hooks.Confirm(
                parent,
                Tr(QT_TRANSLATE_NOOP("ReportOutput", "Existe já um ficheiro %1\n\nDeseja sobrepor o novo ficheiro ao "
                                                     "existente?"))
                    .arg(QDir::toNativeSeparators(existing))))
            return false;
    }
    bool written = false;
    {
        const BusyCursor busy;
        written = document.ExportPages(document.FileFormat, name);
    }
    if (!written) {
        QApplication::beep();
        if (hooks.Failed)
            hooks.Failed(parent, Tr(QT_TRANSLATE_NOOP("ReportOutput", "Não foi possível gravar %1:\n%2"))
                                     .arg(QDir::toNativeSeparators(name), document.LastError));
        return false;
    }
    if (hooks.Written && !document.WrittenFiles.isEmpty())
        hooks.Written(parent, WrittenFilesText(document.WrittenFiles));
    return true;
}

bool SendByEmail(TPrintPreview& document, QWidget* parent, bool pdfOnly)
{
    const ReportOutputHooks& hooks = OutputHooks();
    if (pdfOnly)
        document.MailFormat = FormatPdf;
    bool written = false;
    {
        const BusyCursor busy;
        const QString folder = hooks.MailFolder();
        if (!folder.isEmpty())
            written =
                document.ExportPages(document.MailFormat, QDir(folder).filePath(QStringLiteral("Lumivar Projecto")));
    }
    // Nothing written, nothing to attach: the mail program is not started for an empty
    // message.
    QString problem;
    if (!written || document.WrittenFiles.isEmpty()) {
        problem = document.LastError.isEmpty()
                      ? Tr(QT_TRANSLATE_NOOP("ReportOutput", "Não foi possível criar a pasta temporária do anexo."))
                      : document.LastError;
    } else if (const Status handed = hooks.Mail(document.WrittenFiles); !handed) {
        problem = TranslateText(handed.Text());
    }
    if (problem.isEmpty())
        return true;
    QApplication::beep();
    if (hooks.Failed)
        hooks.Failed(parent,
                     Tr(QT_TRANSLATE_NOOP("ReportOutput", "As folhas não foram entregues ao programa de correio "
                                                          "electrónico:\n%1"))
                         .arg(problem));
    return false;
}

bool PrintDocument(TPrintPreview& document, QPrinter& printer, QWidget* parent)
{
    const int count = document.PageCount();
    if (count == 0)
        return false;
    const int from = printer.fromPage() > 0 ? std::min(printer.fromPage(), count) : 1;
    const int to = printer.toPage() > 0 ? std::clamp(printer.toPage(), from, count) : count;
    // Printers that cannot make copies themselves get the pages that many times.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const bool collate = printer.collateCopies();
    std::vector<int> sequence;
    for (int outer = 0; outer < (collate ? copies : to - from + 1); ++outer)
        for (int inner = 0; inner < (collate ? to - from + 1 : copies); ++inner)
            sequence.push_back(collate ? from + inner : from + outer);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QProgressDialog progress(Tr(QT_TRANSLATE_NOOP("ReportOutput", "A efectuar a impressão...")),
                             Tr(QT_TRANSLATE_NOOP("ReportOutput", "Cancela")), 0, static_cast<int>(sequence.size()),
                             parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        progress.setValue(static_cast<int>(i));
        if (progress.wasCanceled()) {
            printer.abort();
            return false;
        }
        if (i > 0)
            printer.newPage();
        const std::size_t page = static_cast<std::size_t>(sequence[i] - 1);
        TPagePrinter::DrawPage(painter, document.Pages()[page], TPagePrinter::ImagesOf(document.PageImagesList(), page),
                               QRectF(0, 0, printer.width(), printer.height()));
    }
    progress.setValue(static_cast<int>(sequence.size()));
    return painter.end();
}

bool PrintWithDialog(TPrintPreview& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(document, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, std::max(1, document.PageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintDocument(document, printer, parent);
}

} // namespace lumivar
