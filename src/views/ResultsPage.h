#pragma once
// The "Resultados" page of a project window: a title, the client panel that hosts the
// current result view, a right panel with the legend (or the sections' key plan) and
// the list of minimum, average and maximum, the "Opções 3D" toolbar of the 3D charts
// and the "Vista 3D" panel. At most one view set exists at a time; FreeViews removes
// it. The plane views (values, tones, sections) are built here from the project's
// settings, their grids computed on a worker thread while the frame's progress bar
// moves and Escape cancels. A view's statistics are those of its own grid, named
// beside them; the project's stored results stay the calculation's. Without a view
// the client panel asks which view to show.

#include "calc/CylindricalIlluminance.h"
#include "calc/PlaneGrid.h"
#include "project/DadosProjecto.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QThread;
class QTimer;
class QToolBar;
class QTreeWidget;

namespace lumivar {

class LegendWidget;
class PlaneViewWidget;
class ProjectDocument;
struct PlaneGridJob;

class ResultsPage : public QWidget {
    Q_OBJECT

public:
    // The report sheet of each kind of view (the values and tones sheets add the plane).
    static constexpr int kValuesSheet = 5;
    static constexpr int kTonesSheet = 11;
    static constexpr int kIsoluxSheet = 17;
    static constexpr int kNoViewSheet = 18;
    static constexpr int kSectionsSheet = 19;
    // The compliance sheet, which prints the cylindrical illuminance's picture.
    static constexpr int kComplianceSheet = 21;

    explicit ResultsPage(QWidget* parent = nullptr);
    ~ResultsPage() override;

    // --- Hosting, for every kind of result view.
    void SetTitle(const QString& title);
    QString Title() const;
    QLabel* TitleLabel() const { return m_title; }
    // The panel a view fills (3 pixels inside it, see HostView).
    QWidget* ClientPanel() const { return m_client; }
    // The right-hand panel: the legend or key plan at its top, the statistics below.
    QWidget* LegendPanel() const { return m_right; }
    QTreeWidget* StatsList() const { return m_stats; }
    // "Mín.", "Média", "Máx." with one decimal, under a caption that says where they
    // come from (the view's grid); ClearStats empties both.
    void ShowStats(const PlaneStats& stats, const QString& caption);
    void ClearStats();
    QLabel* StatsCaption() const { return m_statsCaption; }
    // "Grelha 33 × 17": the caption of a grid's statistics.
    static QString GridCaption(int pointsX, int pointsY);
    // The panel that asks for a view while none is shown.
    QWidget* Chooser() const { return m_chooser; }
    // The vertical "Opções 3D" toolbar (hidden until a 3D chart shows it) and the
    // panel with "Vista 3D".
    QToolBar* Options3DBar() const { return m_options3D; }
    QWidget* Button3DPanel() const { return m_button3D; }

    // Takes a view into the client panel, kept 3 pixels inside it (or, with margin 15,
    // the 3D surface's 15 pixels) and owned by the page until FreeViews; sheet is the
    // report sheet that prints it.
    void HostView(QWidget* view, int sheet, int margin = 3);
    // A legend in the right panel at (20, 20), sized to the panel's height less
    // heightLess (120 for tones, 135 for the 3D charts) by its width less 50.
    void HostLegend(QWidget* legend, int heightLess = 120);
    // The sections' key plan at the top of the right panel, square to its width.
    void HostKeyPlan(QWidget* plan);
    QWidget* View() const { return m_view; }
    QWidget* Legend() const { return m_legend; }
    QWidget* KeyPlan() const { return m_keyPlan; }
    bool HasView() const { return m_view != nullptr; }
    // The report sheet of the view shown; 18 without a view.
    int ViewSheet() const { return m_view ? m_sheet : kNoViewSheet; }
    // Removes the view set (a running grid is cancelled first), the title, the
    // statistics, and hides "Opções 3D" and "Vista 3D". AboutToFreeViews is emitted
    // first, so a chart can store its camera.
    void FreeViews();

    // --- The plane views.
    // The frame's progress bar; not owned.
    void SetProgressBar(QProgressBar* bar);
    // Opens the values or tones dialog with the document's settings, stores the
    // answers back and builds the view; false when cancelled or nothing to show.
    // SettingsChanged follows when the stored settings changed.
    bool OpenValues(ProjectDocument& doc);
    bool OpenTones(ProjectDocument& doc);
    bool OpenSections(ProjectDocument& doc);
    // Builds a values (tones = false) or tones view from the document's stored settings
    // and the surface, without asking; the grid computes on a worker.
    void BuildPlaneView(ProjectDocument& doc, bool tones, int surface);
    // Builds the sections chart and key plan from the document's settings.
    bool BuildSections(ProjectDocument& doc);
    // The cylindrical illuminance on the grid of the plan (the compliance check's):
    // asks values or tones, then builds the view; false when cancelled.
    bool OpenCylindrical(ProjectDocument& doc, const CylindricalGridPlan& plan);
    // Builds it without asking, with the last choice. Its grid is the one published for
    // the document's results, else computed on a worker and published.
    void BuildCylindricalView(ProjectDocument& doc, const CylindricalGridPlan& plan);
    // The last choice of the cylindrical view in this run: tones, luminaires shown.
    static bool& CylindricalTones();
    static bool& CylindricalLuminaires();
    PlaneViewWidget* PlaneView() const;
    bool IsComputing() const { return m_job != nullptr; }
    // The last grid was stopped before its end (Escape); the page says so.
    bool Interrupted() const { return m_interrupted; }
    void CancelComputation();
    // Blocks until a running grid ended and was taken into its view.
    void WaitForComputation();
    // The surface last chosen for the values (0) and tones (1) dialogs in this run.
    static int& LastPlane(int kind);

    // The dialogs; replaceable (tests, scripting). Each returns whether it was confirmed.
    std::function<bool(ProjectDocument& doc, bool tones, int& surface)> AskPlaneView;
    std::function<bool(ProjectDocument& doc)> AskSections;
    std::function<bool(const CylindricalGridPlan& plan, bool& tones, bool& showLuminaires)> AskCylindricalView;

signals:
    void AboutToFreeViews();
    // The view settings stored in the document changed (a dialog's answers, clamped
    // section positions, isolux options): the document differs from its file.
    void SettingsChanged();
    // The chooser's button of a view (the values of TProjMDIChild::ResultView) was pressed.
    void ViewRequested(int view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutHosted();
    void StartGrid(PlaneViewWidget* view, int kind, int pointsX, int pointsY, bool showLuminaires, bool workAreaOnly);
    void StartJob(std::unique_ptr<PlaneGridJob> job, int progressRange);
    // The cylindrical grid's values into its view, with statistics and legend.
    void ShowCylindrical(PlaneViewWidget* view, const CylindricalGrid& grid, bool showLuminaires);
    void BuildChooser();
    // Emits SettingsChanged when the view settings of data differ from before.
    void NoteSettings(const TDadosProjecto& before, const TDadosProjecto& data);
    void PollGrid();
    void GridDone();

    QLabel* m_title = nullptr;
    QWidget* m_client = nullptr;
    QWidget* m_right = nullptr;
    QTreeWidget* m_stats = nullptr;
    QLabel* m_statsCaption = nullptr;
    QWidget* m_chooser = nullptr;
    bool m_interrupted = false;
    QToolBar* m_options3D = nullptr;
    QWidget* m_button3D = nullptr;
    QPointer<QWidget> m_view;
    QPointer<QWidget> m_legend;
    QPointer<QWidget> m_keyPlan;
    int m_sheet = kNoViewSheet;
    int m_viewMargin = 3;
    int m_legendHeightLess = 120;

    std::unique_ptr<PlaneGridJob> m_job;
    QThread* m_thread = nullptr;
    QTimer* m_poll = nullptr;
    QPointer<QProgressBar> m_progressBar;
};

} // namespace lumivar
