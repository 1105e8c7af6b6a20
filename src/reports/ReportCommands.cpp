#include "reports/ReportCommands.h"

#include "photometry/DescriptionCatalogue.h"
#include "project/ProjectDocument.h"
#include "reports/PreviewWindow.h"
#include "reports/PrnRelatorio.h"
#include "reports/ReportOutput.h"
#include "reports/UnRelDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace lumivar {

std::function<void(TPrintPreviewWindow&)>& ShowReportPreview()
{
    static std::function<void(TPrintPreviewWindow&)> show = [](TPrintPreviewWindow& preview) { preview.exec(); };
    return show;
}

bool EditReportSheets(ProjectDocument& project, QWidget* parent)
{
    if (!TRelatoriosDlg::Edit(project, parent))
        return false;
    project.Modified = true;
    return true;
}

namespace {

void Compose(TPrnRelatorio& report, int sheet)
{
    if (sheet < 0)
        report.ComposeReport();
    else
        report.ComposeSheet(sheet);
}

void Preview(TPrnRelatorio& report, QWidget* frame)
{
    TPrintPreviewWindow preview(report, frame);
    auto* main = qobject_cast<QMainWindow*>(frame ? frame->window() : nullptr);
    if (main && main->centralWidget()) {
        QWidget* client = main->centralWidget();
        preview.setGeometry(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()));
    }
    QTimer::singleShot(0, &preview, [&preview] { preview.FitWholePage(); });
    ShowReportPreview()(preview);
}

} // namespace

void PreviewLuminaireSheet(ProjectDocument& project, const TRefLuminaria& reference, QWidget* parent)
{
    TPrnLumin sheet;
    sheet.BindProject(project);
    sheet.ComposeCallback = [&reference](TPrintPreview& composer) {
        DrawLuminaireSheet(composer, reference, PreferredImagesFolder(), AppDescriptionCatalogue());
    };
    sheet.ComposeReport();
    TPrintPreviewWindow preview(sheet, parent);
    QTimer::singleShot(0, &preview, [&preview] { preview.FitWholePage(); });
    ShowReportPreview()(preview);
}

void RunReport(ProjectDocument& project, const ReportRequest& request, QWidget* frame)
{
    TPrnRelatorio report;
    report.BindProject(project);
    report.DimensionsForced = !request.PlanAsShown;
    report.PlanAsShown = request.PlanAsShown;
    report.UnsavedFileName = request.UnsavedFileName;
    report.Inform = [frame](const QString& text) {
        QApplication::beep();
        QMessageBox::information(frame, QStringLiteral("Lumivar"), text);
    };
    switch (request.Action) {
    case ReportAction::Preview:
        Compose(report, request.Sheet);
        if (report.PageCount() > 0)
            Preview(report, frame);
        break;
    case ReportAction::Pdf:
        Compose(report, request.Sheet);
        if (report.PageCount() > 0)
            SaveToFile(report, frame, true);
        break;
    case ReportAction::Mail:
        Compose(report, request.Sheet);
        if (report.PageCount() > 0)
            SendByEmail(report, frame, true);
        break;
    case ReportAction::Print: {
        if (request.Sheet >= 0) {
            Compose(report, request.Sheet);
            if (report.PageCount() > 0)
                PrintWithDialog(report, frame);
            return;
        }
        // The frame's print command: the whole report, or with the range "selection" the
        // sheet of the page the project window shows.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, frame);
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies);
        if (dialog.exec() != QDialog::Accepted)
            return;
        Compose(report, dialog.printRange() == QAbstractPrintDialog::Selection ? request.SelectionSheet : -1);
        if (report.PageCount() == 0)
            return;
        PreparePrinter(report, printer);
        if (!PrintDocument(report, printer, frame))
            QMessageBox::information(frame, QStringLiteral("Lumivar"),
                                     QCoreApplication::translate("ReportCommands", "Foi cancelada a impressão."));
        break;
    }
    }
}

} // namespace lumivar
