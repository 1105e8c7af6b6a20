#pragma once
// The printed document of a project: a page composer, the frame drawn on every page
// (logo, the project's header table, the page title of the sheet kind, the three foot
// lines of the preferences) and the contract with the documents built on it. The
// preview window shows one of these; lumivar-cli and the project window's direct
// output commands use it without any window.
//
// A document kind derives from TPrintPreview and overrides ComposeReport: it sets
// SheetKind, sets FirstSheet, calls BeginDoc, lets its owner draw through
// ComposeCallback, and calls EndDoc (ComposeWithCallback does exactly that).

#include "reports/PagePrinter.h"
#include "reports/PdfExport.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace lumivar {

class ProjectDocument;

// Export formats, in the order of the save dialog's filters.
enum ReportFileFormat : int { FormatPdf = 0, FormatEmf = 1, FormatBmp = 2, FormatJpeg = 3 };

// ".pdf", ".emf", ".bmp", ".jpg".
QString ReportFileExtension(int format);

class TPrintPreview {
public:
    TPrintPreview();
    virtual ~TPrintPreview();
    TPrintPreview(const TPrintPreview&) = delete;
    TPrintPreview& operator=(const TPrintPreview&) = delete;

    TPagePrinter ImprimPag;

    ProjectDocument* Project = nullptr; // not owned
    QChar CellSeparator = TPagePrinter::CellSeparator;
    int SheetKind = -1;
    bool DimensionsForced = false;
    bool FirstSheet = true;
    // Set by the owner of a document kind; draws the content into the composer.
    std::function<void(TPrintPreview&)> ComposeCallback;
    int FileFormat = FormatPdf;
    int MailFormat = FormatPdf;
    // What the save dialog proposes for a project never saved: a folder and a name
    // without extension (a saved project proposes its own file's name beside it).
    QString UnsavedFileName;

    // Page frame settings, taken from the preferences when created.
    bool ShowLogo = true;
    std::array<QString, 3> FootLines;
    QImage Logo;

    // Tells the user something (beep and message box in the window); unset: nothing.
    std::function<void(const QString& text)> Inform;

    // Binds the project and applies its page settings.
    void BindProject(ProjectDocument& project);
    // Margins that leave no room to print (from a damaged or hand-made file) are
    // replaced by the default ones; the next composition tells the user so.
    void ApplyPageSettings(const TPaginaRelatorio& page);

    // The project report from the sheets selected in the project's report options.
    virtual void ComposeReport();
    // Composes again what was composed last (after the page setup changed): a document
    // of one sheet stays that sheet.
    virtual void Recompose() { ComposeReport(); }

    // Horizontal line on the current page at the cursor's Y + dy, from the left margin
    // + dx0 to the right margin + dx1 (device pixels).
    void DrawRule(int dy, int dx0, int dx1);

    // The start and end every sheet follows: the kind decides the page title; a sheet
    // after the first starts on a new page.
    void BeginSheet(int kind);
    void EndSheet() { FirstSheet = false; }
    // Where each sheet begins, named by its title: the PDF's outline.
    std::vector<PdfBookmark> Bookmarks;

    // The compliance check's sheet: its place in the report options' selection (an entry
    // the older sheets leave free) and its page kind (21 and 22 title other documents).
    static constexpr int kComplianceSheet = 21;
    static constexpr int kComplianceKind = 23;
    // The selectable sheets in the order a report draws them: the compliance sheet
    // follows the presentation it judges.
    static const std::vector<int>& SheetDrawOrder();
    // The page kind a selectable sheet is titled by: its own number, but the compliance
    // sheet's kComplianceKind.
    static int KindOfSheet(int sheet) { return sheet == kComplianceSheet ? kComplianceKind : sheet; }

    // The page title printed for a sheet kind.
    static QString PageTitle(int kind, const ProjectDocument* project, bool dimensionsForced);

    int PageCount() const { return ImprimPag.PageCount(); }
    const std::vector<QPicture>& Pages() const { return ImprimPag.Pages(); }
    const std::vector<PageImages>& PageImagesList() const { return ImprimPag.Images(); }
    QSizeF PageSizeMM() const { return ImprimPag.PageSizeMM(); }

    // --- Output ---
    // Writes the pages as `format` to `fileName` (a PDF file, or one picture file per
    // page); WrittenFiles lists what was written. False on failure (then nothing
    // partial is left behind by the PDF writer).
    bool ExportPages(int format, const QString& fileName);
    QStringList WrittenFiles;
    QString LastError;
    // PDF metadata: the document's title and author (the designer).
    virtual QString DocumentTitle() const;
    QString DocumentAuthor() const;

protected:
    // Draws sheet number `sheet` of the project report. The sheet contents come with the
    // report sheets; until then a sheet is an empty framed page.
    virtual void DrawSheet(int sheet);
    // Why a selected sheet has nothing to show for the bound project and is left out of
    // the report; empty when it is drawn.
    virtual QString LeftOut(int /*sheet*/) const { return {}; }
    // Written below the frame on every page of a sheet whose rows run over several pages
    // (the list of positions repeats its column heading this way).
    virtual void DrawRunningHeading(int kind);
    // ComposeReport of a document kind drawn by its owner: SheetKind := kind,
    // FirstSheet := true, the document, ComposeCallback.
    void ComposeWithCallback(int kind);

    // Run before a document is begun: keeps the usable area above the foot lines and
    // passes on, once, what ApplyPageSettings had to replace.
    void PrepareDocument();

private:
    QString m_pageNote;
    void DrawPageFrame();
    void DrawHeaderTable(int logoHeight);
    void DrawFootLines();
};

// The print-job title, which the header and footer mark "{$TITLE}" shows: "%1 relatório"
// with the project's name, or the program's name for a project without one.
QString ReportJobTitle(const QString& projectName);

// The program's logo as drawn on the report pages.
QImage ReportLogo();

} // namespace lumivar
