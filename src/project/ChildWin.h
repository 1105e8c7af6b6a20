#pragma once
// The document window of one project: the data page that edits the project record,
// the plan page with the plan editor, the summary of the last calculation, and the
// results and costs pages. It owns the document and its undo/redo history, hosts the
// pages and the calculation runner and routes between them and the document, and
// opens and saves the project file. The main window routes its commands here and
// follows CommandsChanged for its enabling rules.

#include "calc/CylindricalIlluminance.h"
#include "project/ProjectDataValidation.h"
#include "project/ProjectDocument.h"
#include "project/SavedImage.h"

#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QTabWidget;
class QTreeWidget;

namespace lumivar {

class CalculationRunner;
class IncrementalResults;
class LiveCalculation;
class PlanWidget;
class ProjectDataPage;
class RequirementsPanel;
struct CalculationOutcome;
class Chart3DHost;
class ResultsPage;
class TCustosPage;
class TUndoRedoList;

class TProjMDIChild : public QWidget {
    Q_OBJECT

public:
    enum Page { DataPage = 0, PlanPage, SummaryPage, ResultsPage, CostsPage };

    // A window with a new project built from the preferences' defaults.
    explicit TProjMDIChild(QWidget* parent = nullptr);
    ~TProjMDIChild() override;

    // Where the n-th open project window goes in the frame's client area (n counts
    // this one): left = top = 10n - 5, width = client width - 10n - 5, height =
    // client height - 10n - 80.
    static QRect Placement(int openWindows, QSize frameClient);
    // The state of the first project window: the stored one (0 normal, 1 minimised,
    // 2 maximised), a negative value read as 0. Later windows take the state of the
    // frame's last project window.
    static int FirstWindowState();

    ProjectDocument& Document() { return m_doc; }
    const ProjectDocument& Document() const { return m_doc; }
    // Full path of the project file; empty until read or saved.
    QString FileName() const;

    // Reads a project file into this window; false (after telling the user) when it
    // could not be read, and the window is then to be destroyed.
    bool OpenProject(const QString& path);
    // Writes the project; asks for a name when askName or when it has none yet.
    // False when the dialog was cancelled or the file could not be written.
    bool SaveProject(bool askName);
    // Whether the window may close: asks to save a modified project (Yes saves and
    // closes only when saved, No closes, Cancel keeps the window).
    bool CloseQuery();

    // Data page.
    void ShowProjectData(bool withMemoAndPhoto); // record -> fields
    void ApplyProjectData(bool apply); // fields -> record
    void SetEditMode(bool editing, bool apply);
    bool IsEditing() const { return m_editing; }
    // "&Ok": the first failing check is shown and edit mode stays; true when applied.
    bool ConfirmEdits();
    // "&Cancela": shows the record again and leaves edit mode without applying.
    void CancelEdits();
    // The fields as shown now.
    ProjectDataFields Fields() const;

    // History.
    TUndoRedoList& History() { return *m_history; }
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    void UndoSteps(int steps);
    void RedoSteps(int steps);
    QStringList UndoLabels() const;
    QStringList RedoLabels() const;

    // Calculation. RunCalculation starts it in a worker and returns whether it
    // started; CalculationFinished tells how it ended. Until then the window's pages
    // take no input; Esc or CancelCalculation stops it, leaving the project as it was.
    bool RunCalculation();
    // Blocks until the live results ("Cálculo automático") of the last edit are shown.
    void WaitForLiveResults();
    void CancelCalculation();
    bool IsCalculating() const;
    // Blocks until a running calculation ended and its outcome was taken.
    void WaitForCalculation();
    // Stored results (a file just opened, an undo) are being completed on the worker:
    // the patch field they were calculated with and the cylindrical grid the task asks
    // for, as a calculation does, with the progress bar; nothing in the document
    // changes. IsCalculating holds meanwhile.
    bool IsCompletingResults() const;
    // A progress bar (the main window's) that shows the calculation; not owned.
    void SetProgressBar(QProgressBar* bar);

    // Both done-flags of the last calculation are set.
    bool HasValidResults() const;
    // Length, width and height are all non-zero: the plan page is shown.
    bool RoomOk() const;

    // Plan page and zoom.
    PlanWidget* Plan() const { return m_plan; }
    void FitPlan();
    // Takes the preferences the window's pages follow (the dimension marks' minimum)
    // and redraws what they change.
    void PreferencesChanged();
    bool ZoomActive() const { return m_doc.ZoomActive; }
    int ZoomPercent() const { return m_doc.ZoomPercent; }
    void SetZoomActive(bool active);
    void SetZoomPercent(int percent);
    // The zoom controls of the main window apply while the plan page is current.
    bool ZoomControlsEnabled() const;

    // The luminaire references dialog on the plan page, with the automatic count and
    // the block dialog behind its buttons.
    void EditReferences();
    // The automatic count and the block dialog on the plan page, with `preselected`
    // (-1 for none) chosen; true when confirmed.
    bool RunAutoCount(int preselected = -1);
    bool RunBlocks(int preselected = -1);

    void UpdateSummary();
    void UpdateCosts();
    void FreeResultViews();
    // Stores the camera of an open 3D chart into the project; run before any report
    // output, so the printed chart shows what the screen shows.
    void StoreChartViews();

    Page CurrentPage() const;
    // The help topic of the page shown; F1 over the window opens it.
    QString PageHelpTopic() const;
    void ShowPage(Page page);
    bool PageVisible(Page page) const;
    bool PageEnabled(Page page) const;
    QTreeWidget* SummaryList() const { return m_summary; }
    lumivar::RequirementsPanel* Requirements() const { return m_requirements; }
    // The results page: it hosts the result views, their legend and statistics.
    lumivar::ResultsPage* Results() const { return m_results; }
    lumivar::Chart3DHost* Chart3D() const { return m_chart3D; }
    TCustosPage* CostsList() const { return m_costs; }

    // Result views the pop-up menu of the summary, results and costs pages asks for.
    enum ResultView { ValuesView, TonesView, IsoluxView, SurfaceView, SectionsView, CylindricalView };
    // The pop-up menu of the summary, results and costs pages, prepared for the current
    // page: the view items only on the results page, where the two print items need a
    // view; elsewhere the print items are enabled.
    QMenu* PageMenu();
    // Whether a result view can be opened now (valid results, no calculation running).
    bool ResultViewAvailable(ResultView view) const;
    // Asks for the view's options and builds it on the results page; false when the
    // user cancelled or there is nothing to show. The isolux lines and the 3D surface
    // ask nothing and compute their grid on a worker.
    bool OpenResultView(ResultView view);
    // Builds the view last shown in this window again from the stored settings, without
    // asking; false when none was shown yet (the results page then asks which).
    bool ReopenLastResultView();
    // The report sheet of the current page: 1 data and summary, 2 plan, 18 results
    // without a view, 20 costs.
    int CurrentPageSheet() const;

    // The questions and messages the window shows; replaceable (tests, scripting).
    std::function<void(const QString& text)> ShowWarning;
    std::function<void(const QString& text)> ShowInformation;
    std::function<QMessageBox::StandardButton(const QString& question)> AskSaveChanges;
    // The folder the save dialog starts in: the frame's projects folder; by default the
    // preference's.
    std::function<QString()> ProjectsFolder;
    // The save dialog: the path chosen (an existing file already confirmed), or empty.
    std::function<QString(const QString& suggestedPath)> AskSaveName;
    // The picture dialog: the path chosen, or empty.
    std::function<QString()> AskPhotoFile;
    // Whether another project window holds the file at `path`: saving over it would lose
    // one window's edits when the other is saved. By default no other window is known.
    std::function<bool(const QString& path)> FileOpenElsewhere;

signals:
    // Anything the main window's enabling rules read may have changed.
    void CommandsChanged();
    // Edit mode started or ended: the main window disables or enables its bars.
    void EditModeChanged(bool editing);
    void ZoomStateChanged();
    // Per mille of the running calculation.
    void CalculationProgressed(int perMille);
    void CalculationFinished(bool done);
    // The window is closing: the main window adds fileName (when not empty) to the
    // recent files.
    void Closed(const QString& fileName);
    // A project was saved under a name chosen in the save dialog, in this folder.
    void ProjectsFolderChosen(const QString& folder);
    // A result view not built here (isolux, 3D) was asked for.
    void ResultViewRequested(TProjMDIChild::ResultView view);
    // The current page's sheet is to be previewed (true) or printed (false); the plan
    // printed from its own menu keeps its marks as shown.
    void PagePrintRequested(int sheet, bool preview, bool planAsShown);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildDataPage();
    QWidget* BuildPlanPage();
    QWidget* BuildSummaryPage();
    QWidget* BuildResultsPage();
    void BuildPageMenu();
    void DataEdited();
    // After the room's height or working plane changed: names the luminaires left
    // above the ceiling or not above the working plane.
    void WarnLuminairesOutsideHeight();
    void PlanEdited(bool withRefs, const QString& label);
    void HistoryMoved(bool texts, bool luminaires);
    // After the automatic count or a block placed luminaires in the document.
    void LuminairesPlaced();
    void UpdatePageVisibility();
    void SetRoomOnPlan();
    void CalculationDone(const CalculationOutcome& outcome);
    void CompletionDone(const CalculationOutcome& outcome);
    void SetInputEnabled(bool enabled);
    // Live results ("Cálculo automático"): LiveEdit hands the inputs to the live runner
    // after an edit; what it gives back is shown without history entry or Modified.
    void LiveEdit();
    void LiveResultsReady(const TResultadosCalculo& results);
    void LuminairesDragged();
    void ShowLiveTones(const IncrementalResults* grids, const TResultadosCalculo& results);
    // complete: stored results that lack what they need to be shown start their
    // completion first, and the summary follows when it ends.
    void ShowSummary(const TResultadosCalculo& results, bool complete = true);
    // The grid of the cylindrical illuminance the task asks for; none when it asks none.
    std::optional<CylindricalGridPlan> TaskCylindricalPlan() const;
    // The grid of the cylindrical illuminance view: the task's, at 1.2 m when it asks none.
    CylindricalGridPlan ViewCylindricalPlan() const;
    // Whether the valid results lack their patch field or task grid.
    bool ResultsIncomplete() const;
    // Starts the completion of the stored results when they need it and it was not
    // stopped for them; true when it started.
    bool StartCompletion();
    std::vector<std::uint64_t> CompletionKey() const;

    ProjectDocument m_doc;
    std::unique_ptr<TUndoRedoList> m_history;
    // The document as its file holds it (or as created): the modified flag is taken
    // from it whenever the history moves, since undo and redo restore only what
    // their entries hold and the document may then still differ from the file.
    SavedImage m_saved;
    bool m_editing = false;

    QTabWidget* m_pages = nullptr;
    ProjectDataPage* m_dataPage = nullptr;

    QScrollArea* m_planScroll = nullptr;
    // Scroll places of the plan (fractions of their ranges) taken before a resize of
    // its box changed the ranges; FitPlan restores them.
    bool m_keepScroll = false;
    double m_keptH = 0, m_keptV = 0;
    PlanWidget* m_plan = nullptr;
    QTreeWidget* m_summary = nullptr;
    QLabel* m_summaryGrid = nullptr;
    lumivar::RequirementsPanel* m_requirements = nullptr;
    lumivar::ResultsPage* m_results = nullptr;
    lumivar::Chart3DHost* m_chart3D = nullptr; // the 3D charts on the results page
    int m_lastResultView = -1; // a ResultView, once one was shown
    int m_lastResultSurface = 5; // the surface of that view, when a values or tones view
    TCustosPage* m_costs = nullptr;
    QMenu* m_pageMenu = nullptr;
    QList<QAction*> m_viewItems; // the view items and their separators
    QAction* m_previewItem = nullptr;
    QAction* m_printItem = nullptr;

    CalculationRunner* m_runner = nullptr;
    // The results whose completion was stopped (Escape) or failed: not started again
    // for them, so the window does not loop.
    std::vector<std::uint64_t> m_completionStopped;
    LiveCalculation* m_live = nullptr;
    QPointer<QProgressBar> m_progressBar; // not owned
};

} // namespace lumivar
