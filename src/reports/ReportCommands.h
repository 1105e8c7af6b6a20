#pragma once
// The report commands of the frame and of a project window: the report dialog, the
// preview of the whole report or of one page's sheet, printing, PDF and e-mail. Each
// builds a short-lived report composer on the project and frees it when done.

#include <QString>

#include <functional>

class QWidget;

namespace lumivar {

class ProjectDocument;
class TPrintPreviewWindow;
class TRefLuminaria;

enum class ReportAction { Preview, Print, Pdf, Mail };

struct ReportRequest {
    ReportAction Action = ReportAction::Preview;
    // -1: the sheets of the project's selection; else one sheet kind (a page's print items).
    int Sheet = -1;
    // The plan printed from its own menu: its marks as shown, the plain title.
    bool PlanAsShown = false;
    // The sheet printed when the print dialog's range is "selection".
    int SelectionSheet = 1;
    // The save dialog's proposal when the project was never saved (TPrintPreview::UnsavedFileName).
    QString UnsavedFileName;
};

// Runs one report command. `frame` places the preview over its client area.
void RunReport(ProjectDocument& project, const ReportRequest& request, QWidget* frame);

// The report dialog on the project's records; true when the project was modified.
bool EditReportSheets(ProjectDocument& project, QWidget* parent);

// "Ficha Produto": the data sheet of one reference, previewed.
void PreviewLuminaireSheet(ProjectDocument& project, const TRefLuminaria& reference, QWidget* parent);

// How the preview is shown (tests replace the modal loop).
std::function<void(TPrintPreviewWindow&)>& ShowReportPreview();

} // namespace lumivar
