#include "project/ChildWin.h"

#include "app/HelpWindow.h"
#include "app/PreferencesStore.h"
#include "base/TranslateText.h"
#include "calc/CalculationInputs.h"
#include "calc/CalculationKey.h"
#include "calc/ComplianceCheck.h"
#include "calc/IncrementalResults.h"
#include "calc/PlaneGrid.h"
#include "calc/ProjectRequirements.h"
#include "calc/ProjectUgr.h"
#include "calc/ReflectedLight.h"
#include "calc/UnCaBloc.h"
#include "calc/UnCalAut.h"
#include "costs/CostsPage.h"
#include "graphics/LocaleFormat.h"
#include "graphics/PendingCommands.h"
#include "graphics/PlanWidget.h"
#include "graphics/UnPlanoE.h"
#include "graphics/WorldMapping.h"
#include "photometry/UnLumDlg.h"
#include "project/CalculationRunner.h"
#include "project/LiveCalculation.h"
#include "project/ProjectDataPage.h"
#include "project/ProjectFile.h"
#include "project/RequirementsPanel.h"
#include "project/UndoRedoList.h"
#include "reports/UgrLines.h"
#include "views/Chart3DHost.h"
#include "views/ResultsPage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <bit>
#include <cmath>

namespace lumivar {

namespace {

constexpr int kSummaryUgrRow = 11; // below the working plane's positions and a blank row

QString FromUtf8(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string ToUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Where a scroll bar stands, as a fraction of its range; 0 without a range.
double ScrollFraction(const QScrollBar* bar)
{
    const int span = bar->maximum() - bar->minimum();
    return span > 0 ? double(bar->value() - bar->minimum()) / span : 0.0;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Creation

TProjMDIChild::TProjMDIChild(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_doc = ProjectDocument::New(AppPreferences().NewProjectDefaults(), CurrentDateTime());

    ShowWarning = [this](const QString& text) {
        QApplication::beep();
        QMessageBox::warning(this, windowTitle(), text, QMessageBox::Ok);
    };
    ShowInformation = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    AskSaveChanges = [this](const QString& question) {
        QApplication::beep();
        return QMessageBox::question(this, windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
    ProjectsFolder = [] { return FromUtf8(AppPreferences().ProjectsFolder); };
    AskSaveName = [this](const QString& suggested) {
        QFileDialog dialog(this, tr("Gravar como"), QFileInfo(suggested).absolutePath(), tr("Projectos (*.prj)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("prj"));
        dialog.selectFile(QFileInfo(suggested).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
    AskPhotoFile = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            tr("Imagens (*.bmp *.ico *.wmf *.emf *.jpg *.jpeg)"));
    };

    m_runner = new CalculationRunner(this);
    connect(m_runner, &CalculationRunner::Progressed, this, &TProjMDIChild::CalculationProgressed);
    connect(m_runner, &CalculationRunner::Finished, this, &TProjMDIChild::CalculationDone);
    m_live = new LiveCalculation(this);
    connect(m_live, &LiveCalculation::ResultsReady, this, &TProjMDIChild::LiveResultsReady);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pages = new QTabWidget(this);
    m_pages->setTabPosition(QTabWidget::South);
    layout->addWidget(m_pages, 1);

    m_pages->addTab(BuildDataPage(), tr("Dados do projecto"));
    m_pages->setTabToolTip(DataPage, tr("Dados e informações que definem o projecto"));
    m_pages->addTab(BuildPlanPage(), tr("Espaço e Luminárias"));
    m_pages->setTabToolTip(PlanPage, tr("Disposição das luminárias no espaço do projecto"));
    m_pages->addTab(BuildSummaryPage(), tr("Resumo dos cálculos"));
    m_pages->setTabToolTip(SummaryPage, tr("Resumo dos resultados do cálculo do projecto"));
    m_pages->addTab(BuildResultsPage(), tr("Resultados"));
    m_pages->setTabToolTip(ResultsPage, tr("Resultados do projecto"));
    m_costs = new TCustosPage(m_pages);
    m_pages->addTab(m_costs, tr("Custos"));
    m_pages->setTabToolTip(CostsPage, tr("Custos do projecto"));
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == PlanPage)
            FitPlan();
        // The results page shows the last view again rather than an empty frame.
        if (index == ResultsPage && !m_results->HasView())
            ReopenLastResultView();
        if (index == CostsPage)
            UpdateCosts();
        emit ZoomStateChanged();
        emit CommandsChanged();
    });

    BuildPageMenu();
    for (QWidget* page : {m_pages->widget(SummaryPage), m_pages->widget(ResultsPage), m_pages->widget(CostsPage)}) {
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(page, &QWidget::customContextMenuRequested, this,
                [this, page](QPoint pos) { PageMenu()->popup(page->mapToGlobal(pos)); });
    }
    layout->addWidget(m_dataPage->ButtonBar());
    connect(m_dataPage, &ProjectDataPage::OkClicked, this, [this] { ConfirmEdits(); });
    connect(m_dataPage, &ProjectDataPage::CancelClicked, this, [this] { CancelEdits(); });

    m_plan->SetDocument(&m_doc);
    PreferencesChanged();
    ShowProjectData(true);
    m_history = std::make_unique<TUndoRedoList>(m_doc);
    m_history->Start();
    UpdatePageVisibility();
    m_saved.Take(m_doc);
}

TProjMDIChild::~TProjMDIChild()
{
    // A result grid still computing ends here, while the document it reports to exists.
    if (m_results) {
        const QSignalBlocker block(m_results);
        m_results->FreeViews();
    }
    // The worker reads the document's references: it stops before they go.
    delete m_runner;
    m_runner = nullptr;
}

QWidget* TProjMDIChild::BuildDataPage()
{
    m_dataPage = new ProjectDataPage(m_pages);
    m_dataPage->AskPhotoFile = [this] { return AskPhotoFile ? AskPhotoFile() : QString(); };
    m_dataPage->ShowWarning = [this](const QString& text) {
        if (ShowWarning)
            ShowWarning(text);
    };
    connect(m_dataPage, &ProjectDataPage::Edited, this, &TProjMDIChild::DataEdited);
    return m_dataPage;
}

QWidget* TProjMDIChild::BuildPlanPage()
{
    m_planScroll = new QScrollArea(m_pages);
    m_planScroll->setWidgetResizable(false);
    m_planScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_planScroll->installEventFilter(this);
    m_plan = new PlanWidget(m_planScroll);
    m_planScroll->setWidget(m_plan);
    connect(m_plan, &PlanWidget::PlanChanged, this, &TProjMDIChild::PlanEdited);
    connect(m_plan, &PlanWidget::RefreshCommands, this, &TProjMDIChild::CommandsChanged);
    connect(m_plan, &PlanWidget::DimensionsToggled, this, &TProjMDIChild::CommandsChanged);
    connect(m_plan, &PlanWidget::ReferencesRequested, this, &TProjMDIChild::EditReferences);
    connect(m_plan, &PlanWidget::LuminairesDragged, this, &TProjMDIChild::LuminairesDragged);
    return m_planScroll;
}

QWidget* TProjMDIChild::BuildSummaryPage()
{
    // The calculation's figures above, named by their grid, and the requirements check below.
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    m_summaryGrid = new QLabel(page);
    layout->addWidget(m_summaryGrid);
    m_summary = new QTreeWidget(page);
    m_summary->setObjectName(QStringLiteral("lvResumo"));
    m_summary->setRootIsDecorated(false);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->setHeaderLabels({QString(), tr("Ilumin.  Média"), tr("Ilumin.  Min"), tr("Ilumin.  Máx"),
                                tr("Unif.  Min/Max"), tr("Unif.  Min/Méd")});
    const QString rows[] = {tr("Tecto"), tr("Parede A"),       tr("Parede B"), tr("Parede C"), tr("Parede D"),
                            QString(),   tr("Plano Trabalho"), QString(),      QString(),      QString()};
    for (const QString& name : rows) {
        auto* item = new QTreeWidgetItem(m_summary, QStringList{name});
        for (int c = 1; c < 6; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_summary->topLevelItem(8)->setText(1, tr("em   X:"));
    m_summary->topLevelItem(9)->setText(1, tr("em   Y:"));
    // The glare rating on a line of its own below the illuminances, across all columns.
    new QTreeWidgetItem(m_summary);
    (new QTreeWidgetItem(m_summary))->setFirstColumnSpanned(true);
    m_summary->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_summary->header()->setStretchLastSection(false);
    layout->addWidget(m_summary, 1);
    m_requirements = new RequirementsPanel(page);
    layout->addWidget(m_requirements, 2);
    return page;
}

QRect TProjMDIChild::Placement(int openWindows, QSize frameClient)
{
    const int n = openWindows;
    return QRect(10 * n - 5, 10 * n - 5, frameClient.width() - 10 * n - 5, frameClient.height() - 10 * n - 80);
}

int TProjMDIChild::FirstWindowState()
{
    return std::max(AppPreferences().ChildWindowState, 0);
}

QWidget* TProjMDIChild::BuildResultsPage()
{
    m_results = new lumivar::ResultsPage(m_pages);
    m_results->SetProgressBar(m_progressBar);
    m_chart3D = new lumivar::Chart3DHost(m_results);
    m_chart3D->SetProgressBar(m_progressBar);
    // Views never write into the results; only changed view settings are an edit.
    connect(m_results, &lumivar::ResultsPage::SettingsChanged, this, [this] {
        m_doc.Modified = true;
        emit CommandsChanged();
    });
    connect(m_results, &lumivar::ResultsPage::ViewRequested, this,
            [this](int view) { OpenResultView(ResultView(view)); });
    return m_results;
}

void TProjMDIChild::BuildPageMenu()
{
    m_pageMenu = new QMenu(this);
    const std::pair<QString, ResultView> views[] = {
        {tr("&Valores iluminância..."), ValuesView},
        {tr("&Escala de tons..."), TonesView},
        {tr("&Linhas Isolux"), IsoluxView},
        {tr("&Representação 3D"), SurfaceView},
    };
    m_pageMenu->setToolTipsVisible(true);
    for (const auto& [caption, view] : views)
        m_viewItems << m_pageMenu->addAction(caption, this, [this, view] { OpenResultView(view); });
    m_viewItems << m_pageMenu->addSeparator();
    m_viewItems << m_pageMenu->addAction(tr("&Secções..."), this, [this] { OpenResultView(SectionsView); });
    m_viewItems << m_pageMenu->addAction(tr("Iluminância &cilíndrica..."), this,
                                         [this] { OpenResultView(CylindricalView); });
    m_viewItems << m_pageMenu->addSeparator();
    m_previewItem = m_pageMenu->addAction(tr("Ver A&ntes"), this, [this] {
        StoreChartViews();
        emit PagePrintRequested(CurrentPageSheet(), true, false);
    });
    m_printItem = m_pageMenu->addAction(tr("&Imprimir página"), this, [this] {
        StoreChartViews();
        emit PagePrintRequested(CurrentPageSheet(), false, false);
    });
    connect(m_plan, &PlanWidget::PrintPlan, this, [this](bool preview) { emit PagePrintRequested(2, preview, true); });
}

QMenu* TProjMDIChild::PageMenu()
{
    const bool results = CurrentPage() == ResultsPage;
    const bool viewShown = m_results->HasView();
    for (QAction* item : m_viewItems)
        item->setVisible(results);
    for (int view = ValuesView; view <= CylindricalView; ++view) {
        const bool chart = view == IsoluxView || view == SurfaceView;
        EnableCommand(m_viewItems[view < SectionsView ? view : view + 1], // past the separator
                      chart ? PendingCommand::Charts3D : PendingCommand::ResultViews,
                      ResultViewAvailable(ResultView(view)));
    }
    EnableCommand(m_previewItem, PendingCommand::PagePrinting, !results || viewShown);
    EnableCommand(m_printItem, PendingCommand::PagePrinting, !results || viewShown);
    return m_pageMenu;
}

int TProjMDIChild::CurrentPageSheet() const
{
    switch (CurrentPage()) {
    case DataPage:
    case SummaryPage:
        return 1;
    case PlanPage:
        return 2;
    case ResultsPage:
        return m_results->ViewSheet();
    case CostsPage:
        return 20;
    }
    return 1;
}

QString TProjMDIChild::FileName() const
{
    return FromUtf8(m_doc.FileName);
}

// ---------------------------------------------------------------------------------------
// Data page

void TProjMDIChild::ShowProjectData(bool withMemoAndPhoto)
{
    SetRoomOnPlan();
    m_dataPage->ShowDocument(m_doc, withMemoAndPhoto);
    UpdateSummary();
}

ProjectDataFields TProjMDIChild::Fields() const
{
    return m_dataPage->Fields();
}

void TProjMDIChild::ApplyProjectData(bool apply)
{
    const TDadosProjecto before = m_doc.ProjectData;
    const bool inputsChanged = m_dataPage->StoreInto(m_doc);
    if (!apply)
        return;
    SetRoomOnPlan();
    m_doc.Modified = true;
    if (inputsChanged) {
        m_doc.InvalidateResults();
        FreeResultViews();
    }
    m_history->RecordDataApplied();
    if (inputsChanged)
        LiveEdit();
    UpdatePageVisibility();
    FitPlan();
    emit CommandsChanged();
    m_plan->update();
    if (m_doc.ProjectData.Height != before.Height || m_doc.ProjectData.WorkPlaneHeight != before.WorkPlaneHeight)
        WarnLuminairesOutsideHeight();
}

void TProjMDIChild::WarnLuminairesOutsideHeight()
{
    const std::vector<std::size_t> outside = LuminairesOutsideHeight(m_doc.ProjectData, m_doc.Luminaires);
    if (outside.empty())
        return;
    constexpr std::size_t kNamedAtMost = 12; // a longer list would not fit the message box
    QStringList names;
    for (std::size_t k = 0; k < outside.size() && k < kNamedAtMost; ++k)
        names << FromUtf8(LuminaireLabel(m_doc.Luminaires[outside[k]], outside[k]));
    if (outside.size() > kNamedAtMost)
        names << QStringLiteral("…");
    ShowWarning(tr("As novas medidas deixam %1 das %2 luminárias fora do espaço entre o plano de trabalho e o "
                   "tecto:\n%3\nO cálculo só é possível depois de corrigir a altura de montagem (Z) destas "
                   "luminárias ou as medidas do espaço.")
                    .arg(outside.size())
                    .arg(m_doc.Luminaires.size())
                    .arg(names.join(QStringLiteral(", "))));
}

void TProjMDIChild::SetEditMode(bool editing, bool apply)
{
    if (editing == m_editing) {
        if (!editing)
            ApplyProjectData(apply);
        return;
    }
    m_editing = editing;
    m_dataPage->ButtonBar()->setVisible(editing);
    for (int page = PlanPage; page <= CostsPage; ++page)
        m_pages->setTabEnabled(page, !editing);
    emit EditModeChanged(editing);
    if (!editing)
        ApplyProjectData(apply);
    emit CommandsChanged();
}

bool TProjMDIChild::ConfirmEdits()
{
    const QString problem = m_dataPage->FirstProblem();
    if (!problem.isEmpty()) {
        ShowWarning(problem);
        return false;
    }
    SetEditMode(false, true);
    return true;
}

void TProjMDIChild::CancelEdits()
{
    ShowProjectData(true);
    SetEditMode(false, false);
}

void TProjMDIChild::DataEdited()
{
    if (!m_editing)
        SetEditMode(true, true);
}

void TProjMDIChild::SetRoomOnPlan()
{
    m_plan->Plan().ApplyRoom();
    UpdatePageVisibility();
}

// ---------------------------------------------------------------------------------------
// Pages

bool TProjMDIChild::RoomOk() const
{
    const TDadosProjecto& r = m_doc.ProjectData;
    return r.Length != 0 && r.Width != 0 && r.Height != 0;
}

bool TProjMDIChild::HasValidResults() const
{
    return m_doc.ProjectData.Results.DirectDone && m_doc.ProjectData.Results.IndirectDone;
}

void TProjMDIChild::UpdatePageVisibility()
{
    if (!m_pages)
        return;
    const bool valid = HasValidResults();
    m_pages->setTabVisible(PlanPage, RoomOk());
    for (int page : {SummaryPage, ResultsPage, CostsPage})
        m_pages->setTabVisible(page, valid);
    if (!m_pages->isTabVisible(m_pages->currentIndex()))
        m_pages->setCurrentIndex(DataPage);
}

TProjMDIChild::Page TProjMDIChild::CurrentPage() const
{
    return Page(m_pages->currentIndex());
}

void TProjMDIChild::ShowPage(Page page)
{
    if (m_pages->isTabVisible(page))
        m_pages->setCurrentIndex(page);
}

bool TProjMDIChild::PageVisible(Page page) const
{
    return m_pages->isTabVisible(page);
}

bool TProjMDIChild::PageEnabled(Page page) const
{
    return m_pages->isTabEnabled(page) && m_pages->isEnabled();
}

std::optional<CylindricalGridPlan> TProjMDIChild::TaskCylindricalPlan() const
{
    const TaskRequirements requirements = ProjectRequirements(m_doc);
    if (!requirements.Emz)
        return std::nullopt;
    return CylindricalCheckGrid(m_doc.ProjectData, requirements);
}

CylindricalGridPlan TProjMDIChild::ViewCylindricalPlan() const
{
    return CylindricalCheckGrid(m_doc.ProjectData, ProjectRequirements(m_doc));
}

bool TProjMDIChild::ResultsIncomplete() const
{
    if (!HasValidResults())
        return false;
    const TDadosProjecto& d = m_doc.ProjectData;
    if (ProjectInterReflection(m_doc) == InterReflectionMethod::Patches && !FindReflectedLight(d, m_doc.Luminaires))
        return true;
    const std::optional<CylindricalGridPlan> plan = TaskCylindricalPlan();
    if (!plan)
        return false;
    // A grid the room cannot have (a task height above its ceiling) is the check's to
    // explain, not a worker's to try.
    const bool possible = plan->Height > d.WorkPlaneHeight && plan->Height < d.Height && plan->Area.W > 0 &&
                          plan->Area.H > 0 && plan->PointsX > 0 && plan->PointsY > 0;
    return possible && !FindCylindricalGrid(d, m_doc.Luminaires, *plan);
}

std::vector<std::uint64_t> TProjMDIChild::CompletionKey() const
{
    std::vector<std::uint64_t> key = CalculationKey(m_doc.ProjectData, m_doc.Luminaires);
    key.push_back(std::uint64_t(ProjectInterReflection(m_doc)));
    if (const std::optional<CylindricalGridPlan> plan = TaskCylindricalPlan())
        key.push_back(std::bit_cast<std::uint64_t>(plan->Height));
    return key;
}

bool TProjMDIChild::StartCompletion()
{
    if (IsCalculating() || !ResultsIncomplete() || CompletionKey() == m_completionStopped)
        return false;
    if (!m_runner->StartCompletion(m_doc.ProjectData, m_doc.Luminaires, ProjectInterReflection(m_doc),
                                   TaskCylindricalPlan()))
        return false;
    SetInputEnabled(false);
    emit CommandsChanged();
    return true;
}

bool TProjMDIChild::IsCompletingResults() const
{
    return m_runner && m_runner->IsCompleting();
}

void TProjMDIChild::UpdateSummary()
{
    ShowSummary(m_doc.ProjectData.Results);
}

void TProjMDIChild::ShowSummary(const TResultadosCalculo& results, bool complete)
{
    if (!results.DirectDone || !m_summary)
        return;
    // Results stored with the patch method (a file just opened, an undo) show their
    // varying reflected light once its field is solved again, and the check its
    // cylindrical illuminance once computed: both on the worker, then the summary.
    if (complete && StartCompletion()) {
        m_summaryGrid->setText(tr("A completar os resultados guardados…"));
        return;
    }
    // Direct + reflected light on the calculation grids: with the patch method the
    // extremes lie where the sum has them. The results shown may be a drag's, not yet
    // the document's: without a field solved for them the uniform values stand in.
    TDadosProjecto shown = m_doc.ProjectData;
    shown.Results = results;
    const std::array<PlaneStats, 6> totals = TotalStatistics(shown, m_doc.Luminaires);
    const auto number = [](double value) { return FormatFixed(value, 1); };
    const int rowOf[6] = {0, 1, 2, 3, 4, 6}; // by surface: ceiling, walls A..D, working plane
    for (int surface = 0; surface < 6; ++surface) {
        const PlaneStats& s = totals[std::size_t(surface)];
        const double average = s.Average;
        const double minimum = s.Minimum;
        const double maximum = s.Maximum;
        const double m = minimum == 0 ? 1e-8 : minimum;
        QTreeWidgetItem* item = m_summary->topLevelItem(rowOf[surface]);
        item->setText(1, number(average));
        item->setText(2, number(minimum));
        item->setText(3, number(maximum));
        item->setText(4, QStringLiteral("1:") + number(maximum / m));
        item->setText(5, QStringLiteral("1:") + number(average / m));
    }
    const PlaneStats& plane = totals[WorkPlane];
    const auto metres = [&](float value) { return number(value) + QStringLiteral(" m"); };
    m_summary->topLevelItem(8)->setText(2, metres(plane.MinX));
    m_summary->topLevelItem(8)->setText(3, metres(plane.MaxX));
    m_summary->topLevelItem(9)->setText(2, metres(plane.MinY));
    m_summary->topLevelItem(9)->setText(3, metres(plane.MaxY));
    m_summaryGrid->setText(tr("Plano de trabalho: grelha de cálculo %1 × %2; paredes %3 × %4; tecto %5 × %6")
                               .arg(int(m_doc.ProjectData.GridDivisions[0]))
                               .arg(int(m_doc.ProjectData.GridDivisions[1]))
                               .arg(int(m_doc.ProjectData.GridDivisions[2]))
                               .arg(int(m_doc.ProjectData.GridDivisions[3]))
                               .arg(int(m_doc.ProjectData.GridDivisions[4]))
                               .arg(int(m_doc.ProjectData.GridDivisions[5])));
    m_requirements->Update(m_doc);
    m_summary->topLevelItem(kSummaryUgrRow)
        ->setText(0, tr("Encandeamento (UGR):  %1").arg(UgrResultText(EvaluateProjectUgr(m_doc))));
}

void TProjMDIChild::UpdateCosts()
{
    m_costs->UpdateCosts(m_doc);
}

void TProjMDIChild::FreeResultViews()
{
    if (m_results)
        m_results->FreeViews();
}

void TProjMDIChild::StoreChartViews()
{
    if (m_chart3D && m_chart3D->Chart())
        m_chart3D->Chart()->Chart().SaveView();
}

bool TProjMDIChild::ResultViewAvailable(ResultView view) const
{
    const bool chart = view == IsoluxView || view == SurfaceView;
    return HasValidResults() && !IsCalculating() &&
           !IsPending(chart ? PendingCommand::Charts3D : PendingCommand::ResultViews);
}

bool TProjMDIChild::OpenResultView(ResultView view)
{
    if (!ResultViewAvailable(view))
        return false;
    ShowPage(ResultsPage);
    bool shown = false;
    switch (view) {
    case ValuesView:
        shown = m_results->OpenValues(m_doc);
        break;
    case TonesView:
        shown = m_results->OpenTones(m_doc);
        break;
    case SectionsView:
        shown = m_results->OpenSections(m_doc);
        break;
    case CylindricalView:
        shown = m_results->OpenCylindrical(m_doc, ViewCylindricalPlan());
        break;
    case IsoluxView:
    case SurfaceView:
        m_chart3D->Open(m_doc, view == SurfaceView, AppPreferences().Chart3DPointsX, AppPreferences().Chart3DPointsY);
        shown = true;
        break;
    default:
        emit ResultViewRequested(view);
        break;
    }
    if (shown) {
        m_lastResultView = view;
        if (view == ValuesView || view == TonesView) // the dialogs' choice is program-wide
            m_lastResultSurface = lumivar::ResultsPage::LastPlane(view == TonesView ? 1 : 0);
    }
    emit CommandsChanged();
    return shown;
}

bool TProjMDIChild::ReopenLastResultView()
{
    if (m_lastResultView < 0 || !ResultViewAvailable(ResultView(m_lastResultView)))
        return false;
    switch (ResultView(m_lastResultView)) {
    case ValuesView:
    case TonesView: {
        const bool tones = m_lastResultView == TonesView;
        m_results->BuildPlaneView(m_doc, tones, m_lastResultSurface);
        break;
    }
    case SectionsView:
        m_results->BuildSections(m_doc);
        break;
    case CylindricalView:
        m_results->BuildCylindricalView(m_doc, ViewCylindricalPlan());
        break;
    case IsoluxView:
    case SurfaceView:
        m_chart3D->Open(m_doc, m_lastResultView == SurfaceView, AppPreferences().Chart3DPointsX,
                        AppPreferences().Chart3DPointsY);
        break;
    }
    emit CommandsChanged();
    return m_results->HasView();
}

// ---------------------------------------------------------------------------------------
// Plan page and zoom

void TProjMDIChild::PreferencesChanged()
{
    m_plan->SetDimensionMinimum(AppPreferences().DimensionMinimum);
    m_costs->UpdateCosts(m_doc); // the money in the currency just chosen
    const bool live = AppPreferences().LiveCalculation;
    if (live != m_live->Enabled()) {
        m_live->SetEnabled(live);
        if (live)
            LiveEdit(); // results of the design as it stands
        else
            m_plan->Plan().SetUnderlay({}, 0, 0, 0, 0);
    }
}

void TProjMDIChild::FitPlan()
{
    if (!m_pages || !m_pages->isTabVisible(PlanPage)) {
        m_keepScroll = false;
        return;
    }
    const TDadosProjecto& r = m_doc.ProjectData;
    const double z = m_doc.ZoomPercent / 100.0;
    QWidget* viewport = m_planScroll->viewport();
    viewport->setUpdatesEnabled(false);
    QScrollBar* hBar = m_planScroll->horizontalScrollBar();
    QScrollBar* vBar = m_planScroll->verticalScrollBar();

    double a = 0, b = 0;
    if (!m_doc.ZoomActive) {
        a = m_planScroll->width() - 2 * m_planScroll->frameWidth() - 4;
        b = m_planScroll->height() - 2 * m_planScroll->frameWidth() - 4;
    } else {
        const int clientWidth = m_planScroll->width() - 2 * m_planScroll->frameWidth();
        const int clientHeight = m_planScroll->height() - 2 * m_planScroll->frameWidth();
        b = clientHeight - (hBar->sizeHint().height() + 4);
        a = clientWidth - (vBar->sizeHint().width() + 4);
        if (r.Width > 0 && r.Length > 0) {
            const float d = float(b) * (r.Length / r.Width);
            if (d >= a)
                a = d;
            else
                b = a * (r.Width / r.Length);
        }
    }

    const double hFraction = m_keepScroll ? m_keptH : ScrollFraction(hBar);
    const double vFraction = m_keepScroll ? m_keptV : ScrollFraction(vBar);
    m_keepScroll = false;
    hBar->setValue(0);
    vBar->setValue(0);

    m_plan->resize(std::max(RoundEven(z * a), 1), std::max(RoundEven(z * b), 1));
    m_plan->SetZoomPercent(m_doc.ZoomPercent);

    hBar->setValue(RoundEven(hFraction * (hBar->maximum() - hBar->minimum())));
    vBar->setValue(RoundEven(vFraction * (vBar->maximum() - vBar->minimum())));
    viewport->setUpdatesEnabled(true);
    m_plan->update();
}

void TProjMDIChild::SetZoomActive(bool active)
{
    m_doc.ZoomActive = active;
    if (!active)
        m_doc.ZoomPercent = 100;
    FitPlan();
    emit ZoomStateChanged();
}

void TProjMDIChild::SetZoomPercent(int percent)
{
    // Without "Zoom" ticked the plan keeps its own size.
    if (!m_doc.ZoomActive)
        return;
    m_doc.ZoomPercent = std::max(percent, 100);
    FitPlan();
    emit ZoomStateChanged();
}

bool TProjMDIChild::ZoomControlsEnabled() const
{
    return CurrentPage() == PlanPage;
}

void TProjMDIChild::PlanEdited(bool withRefs, const QString& label)
{
    if (m_history->RecordPlanEdit(withRefs, ToUtf8(label))) {
        FreeResultViews();
        UpdatePageVisibility();
        UpdateSummary(); // the glare line follows the observers
        LiveEdit();
    }
    emit CommandsChanged();
}

// ---------------------------------------------------------------------------------------
// History

bool TProjMDIChild::CanUndo() const
{
    return m_history->CanUndo();
}

bool TProjMDIChild::CanRedo() const
{
    return m_history->CanRedo();
}

void TProjMDIChild::Undo()
{
    UndoSteps(1);
}

void TProjMDIChild::Redo()
{
    RedoSteps(1);
}

void TProjMDIChild::UndoSteps(int steps)
{
    if (IsCalculating() || m_editing)
        return;
    const HistoryChange change = m_history->UndoSteps(steps);
    if (!change.None())
        HistoryMoved(change.Texts, change.Luminaires);
}

void TProjMDIChild::RedoSteps(int steps)
{
    if (IsCalculating() || m_editing)
        return;
    const HistoryChange change = m_history->RedoSteps(steps);
    if (!change.None())
        HistoryMoved(change.Texts, change.Luminaires);
}

void TProjMDIChild::HistoryMoved(bool texts, bool luminaires)
{
    // The entry brought back the flags it was taken with; the document differs from
    // its file when anything the file holds differs, whichever change did it.
    m_doc.Modified = m_saved.Differs(m_doc);
    if (!m_doc.Modified)
        m_doc.PlanChanged = false;
    m_plan->Plan().PlanChanged = m_doc.PlanChanged;
    if (luminaires)
        m_plan->Plan().ReloadLuminaires();
    FreeResultViews();
    ShowProjectData(texts);
    UpdatePageVisibility();
    FitPlan();
    // The entry may have brought another zoom back: the frame's controls show it.
    emit ZoomStateChanged();
    UpdateCosts();
    LiveEdit();
    emit CommandsChanged();
}

QStringList TProjMDIChild::UndoLabels() const
{
    QStringList labels;
    for (const std::string& label : m_history->UndoLabels())
        labels << TranslateText(UndoLabelText(label));
    return labels;
}

QStringList TProjMDIChild::RedoLabels() const
{
    QStringList labels;
    for (const std::string& label : m_history->RedoLabels())
        labels << TranslateText(UndoLabelText(label));
    return labels;
}

// ---------------------------------------------------------------------------------------
// Luminaire references, automatic count and blocks

namespace {

// The first reference selected in the references dialog, or -1.
int FirstSelected(const TLuminDlg& dialog)
{
    const std::vector<std::size_t> selected = dialog.SelectedReferences();
    return selected.empty() ? -1 : int(selected.front());
}

} // namespace

void TProjMDIChild::EditReferences()
{
    if (IsCalculating() || m_editing || !RoomOk())
        return;
    ShowPage(PlanPage);
    TPlanoGrafico& plan = m_plan->Plan();
    TLuminDlg dialog(m_doc, &plan, this);
    // The count and block dialogs change the document's luminaires; the plan takes
    // them before the references dialog goes on with it.
    dialog.AutoCount = [this](TLuminDlg& dlg) {
        if (!TCalcAuto::Run(m_doc, FirstSelected(dlg), &dlg, m_history.get()))
            return false;
        LuminairesPlaced();
        return true;
    };
    dialog.Block = [this](TLuminDlg& dlg) {
        if (!TCalcBloco::Run(m_doc, FirstSelected(dlg), &dlg, m_history.get()))
            return false;
        LuminairesPlaced();
        return true;
    };
    dialog.exec();
    plan.ReferencesEdited(dialog.Changed());
    if (dialog.Changed())
        LiveEdit();
    // Costs alone leave the results valid, but they are saved with the project and an
    // undo past them must not lose them.
    if (!dialog.Changed() && dialog.CostsChanged())
        m_history->RecordCosts();
    m_plan->update();
    UpdateCosts(); // cost figures may change without touching the results
    emit CommandsChanged();
}

bool TProjMDIChild::RunAutoCount(int preselected)
{
    if (IsCalculating() || m_editing || !RoomOk())
        return false;
    ShowPage(PlanPage);
    if (!TCalcAuto::Run(m_doc, preselected, this, m_history.get()))
        return false;
    LuminairesPlaced();
    return true;
}

bool TProjMDIChild::RunBlocks(int preselected)
{
    if (IsCalculating() || m_editing || !RoomOk())
        return false;
    ShowPage(PlanPage);
    if (!TCalcBloco::Run(m_doc, preselected, this, m_history.get()))
        return false;
    LuminairesPlaced();
    return true;
}

void TProjMDIChild::LuminairesPlaced()
{
    m_plan->Plan().ReloadLuminaires();
    m_plan->Plan().RebuildDimensions();
    m_plan->update();
    FreeResultViews();
    UpdatePageVisibility();
    LiveEdit();
    emit CommandsChanged();
}

// ---------------------------------------------------------------------------------------
// Calculation

void TProjMDIChild::SetProgressBar(QProgressBar* bar)
{
    m_progressBar = bar;
    m_runner->SetProgressBar(bar);
    m_results->SetProgressBar(bar);
    m_chart3D->SetProgressBar(bar);
}

bool TProjMDIChild::IsCalculating() const
{
    return m_runner && m_runner->IsRunning();
}

bool TProjMDIChild::RunCalculation()
{
    if (IsCalculating() || m_editing)
        return false;
    if (!m_runner->Start(m_doc.ProjectData, m_doc.Luminaires, ProjectInterReflection(m_doc), TaskCylindricalPlan()))
        return false;
    SetInputEnabled(false);
    emit CommandsChanged();
    return true;
}

void TProjMDIChild::CancelCalculation()
{
    m_runner->Cancel();
}

void TProjMDIChild::WaitForCalculation()
{
    m_runner->Wait();
}

void TProjMDIChild::SetInputEnabled(bool enabled)
{
    m_pages->setEnabled(enabled);
    if (!enabled)
        setFocus();
}

void TProjMDIChild::CalculationDone(const CalculationOutcome& outcome)
{
    SetInputEnabled(true);
    if (outcome.Completion) {
        CompletionDone(outcome);
        return;
    }
    if (!outcome.Done) {
        if (!outcome.Cancelled && !outcome.Message.Empty())
            ShowWarning(TranslateText(outcome.Message));
        emit CommandsChanged();
        emit CalculationFinished(false);
        return;
    }
    if (!outcome.Message.Empty())
        ShowWarning(TranslateText(outcome.Message)); // the direct results stand; the reflected light is missing
    m_doc.ProjectData.Results = outcome.Results;
    UpdateSummary();
    m_doc.Modified = true;
    FreeResultViews();
    m_history->StoreData(m_doc.ProjectData);
    UpdatePageVisibility();
    UpdateCosts();
    emit CommandsChanged();
    ShowPage(SummaryPage);
    emit CalculationFinished(true);
}

void TProjMDIChild::CompletionDone(const CalculationOutcome& outcome)
{
    if (!outcome.Done && !outcome.Cancelled && !outcome.Message.Empty())
        ShowWarning(TranslateText(outcome.Message));
    // Stopped, failed or not to be had (a task height outside the room): not again for
    // these results; the summary and the check show what there is.
    if (ResultsIncomplete())
        m_completionStopped = CompletionKey();
    UpdateSummary();
    if (CurrentPage() == ResultsPage && !m_results->HasView())
        ReopenLastResultView();
    emit CommandsChanged();
}

void TProjMDIChild::WaitForLiveResults()
{
    m_live->Wait();
}

void TProjMDIChild::LiveEdit()
{
    if (!m_live->Enabled())
        return;
    if (!RoomOk()) {
        m_plan->Plan().SetUnderlay({}, 0, 0, 0, 0);
        return;
    }
    m_live->Request(m_doc.ProjectData, m_doc.LuminaireRefs, m_doc.Luminaires, ProjectInterReflection(m_doc));
}

void TProjMDIChild::LiveResultsReady(const TResultadosCalculo& results)
{
    if (IsCompletingResults()) {
        // Newer results than those being completed.
        CancelCalculation();
        WaitForCalculation();
    }
    if (IsCalculating())
        return; // the calculation command's own results follow
    // What the calculation command would store. Results alone are no edit: no history
    // entry takes them and Modified stays as it is; an undo or redo brings its entry's
    // own results back and the live runner then calculates that design again.
    m_doc.ProjectData.Results = results;
    UpdateSummary();
    UpdatePageVisibility();
    UpdateCosts();
    ShowLiveTones(m_live->Grids(), results);
    if (m_results->HasView()) {
        const bool shown = CurrentPage() == ResultsPage;
        FreeResultViews();
        if (shown)
            ReopenLastResultView();
    }
    emit CommandsChanged();
}

void TProjMDIChild::LuminairesDragged()
{
    if (!m_live->Enabled() || IsCalculating() || !RoomOk())
        return;
    std::vector<TObjectoLuminaria> now;
    now.reserve(m_plan->Plan().Luminaires().size());
    for (const auto& symbol : m_plan->Plan().Luminaires())
        now.push_back(symbol->Luminaria);
    const IncrementalResults* grids = m_live->Dragged(m_doc.ProjectData, m_doc.LuminaireRefs, now);
    if (!grids)
        return;
    const Result<TResultadosCalculo> results = grids->Results();
    if (!results)
        return;
    ShowSummary(*results, false);
    ShowLiveTones(grids, *results);
}

void TProjMDIChild::ShowLiveTones(const IncrementalResults* grids, const TResultadosCalculo& results)
{
    if (!grids) {
        m_plan->Plan().SetUnderlay({}, 0, 0, 0, 0);
        return;
    }
    // The working plane's calculation grid, cell by cell, in the tone scale of the
    // results views; x along the length, the far wall (y = width) at the top.
    const SurfaceGrid& grid = grids->Grid(WorkPlane);
    const std::span<const double> values = grids->Values(WorkPlane);
    const int columns = int(grid.B.size());
    const int rows = int(grid.A.size());
    if (columns == 0 || rows == 0)
        return;
    const ToneScale scale = MakeToneScale(0, ToneMaximum(results, WorkPlane));
    const double indirect = results.Surfaces[WorkPlane].Indirect;
    QImage picture(columns, rows, QImage::Format_RGB32);
    for (int p = 0; p < columns; ++p) {
        for (int q = 0; q < rows; ++q) {
            const ToneRgb c = ToneColour(scale, values[std::size_t(p) * std::size_t(rows) + std::size_t(q)] + indirect);
            picture.setPixel(p, rows - 1 - q, qRgb(c.R, c.G, c.B));
        }
    }
    const TDadosProjecto& r = m_doc.ProjectData;
    m_plan->Plan().SetUnderlay(picture, r.Margin, r.Margin, r.Length - r.Margin, r.Width - r.Margin);
    m_plan->update();
}

// ---------------------------------------------------------------------------------------
// Files and closing

bool TProjMDIChild::OpenProject(const QString& path)
{
    if (IsCalculating())
        return false; // the worker reads the current references
    // The document keeps the full path; the recent-files list and messages show it.
    const QString fullPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    auto read = ReadProjectFile(ToUtf8(fullPath), AppPreferences().NewProjectDefaults(), CurrentDateTime());
    if (!read) {
        ShowWarning(TranslateText(read.Text()));
        return false;
    }
    if (!read->ConversionNotice.Empty())
        ShowInformation(TranslateText(read->ConversionNotice));
    if (!read->PageNote.Empty())
        ShowInformation(TranslateText(read->PageNote));
    for (const UiText& note : read->ExtensionNotes)
        ShowInformation(TranslateText(note));
    m_doc = std::move(read->Document);
    m_live->Forget();
    m_plan->Plan().SetUnderlay({}, 0, 0, 0, 0);
    setWindowTitle(QFileInfo(path).completeBaseName());
    m_plan->SetDocument(&m_doc); // builds the dimension marks the file asks for
    ShowProjectData(true);
    m_history->Start();
    // A file converted from an older version is to be written in the new one.
    if (read->Version == ProjectVersion::V3_1)
        m_saved.Take(m_doc);
    else
        m_saved.Forget();
    UpdatePageVisibility();
    FitPlan();
    emit CommandsChanged();
    return true;
}

bool TProjMDIChild::SaveProject(bool askName)
{
    if (IsCalculating())
        return false;
    const bool useDialog = askName || m_doc.FileName.empty();
    QString path = FileName();
    if (useDialog) {
        const QString name = m_doc.FileName.empty() ? windowTitle() : QFileInfo(path).fileName();
        const QString folder = ProjectsFolder ? ProjectsFolder() : QString();
        const QString chosen = AskSaveName ? AskSaveName(QDir(folder).filePath(name)) : QString();
        if (chosen.isEmpty())
            return false;
        path = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
        if (FileOpenElsewhere && FileOpenElsewhere(path)) {
            ShowWarning(tr("O ficheiro %1 está aberto noutra janela. Feche essa janela ou grave com outro nome.")
                            .arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    m_doc.Modified = m_doc.Modified || m_doc.PlanChanged;
    const Status saved = SaveProjectFile(m_doc, ToUtf8(path));
    if (!saved) {
        ShowWarning(TranslateText(saved.Text()));
        return false;
    }
    m_plan->Plan().PlanChanged = false;
    m_history->MarkSaved();
    m_saved.Take(m_doc);
    if (useDialog) {
        const QFileInfo info(FileName());
        setWindowTitle(info.completeBaseName());
        emit ProjectsFolderChosen(info.absolutePath());
    }
    emit CommandsChanged();
    return true;
}

bool TProjMDIChild::CloseQuery()
{
    if (IsCalculating()) {
        CancelCalculation();
        WaitForCalculation();
    }
    m_doc.Modified = m_doc.Modified || m_doc.PlanChanged;
    emit CommandsChanged();
    if (!m_doc.Modified)
        return true;
    const QString question =
        m_doc.FileName.empty()
            ? tr("Este projecto ainda não foi gravado!   Gostaria de o gravar?")
            : tr("O projecto  %1  foi modificado.  Gostaria de gravar as modificações?").arg(FileName());
    switch (AskSaveChanges ? AskSaveChanges(question) : QMessageBox::Cancel) {
    case QMessageBox::Yes:
        return SaveProject(false);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TProjMDIChild::closeEvent(QCloseEvent* event)
{
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    if (m_editing) {
        ShowProjectData(true);
        SetEditMode(false, false);
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        AppPreferences().ChildWindowState = sub->isMaximized() ? 2 : sub->isMinimized() ? 1 : 0;
    emit Closed(FileName());
    event->accept();
}

bool TProjMDIChild::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_planScroll && event->type() == QEvent::Resize && !m_keepScroll) {
        // The box's new size changes the scroll ranges before the plan is laid out
        // again; keep the places it had.
        m_keptH = ScrollFraction(m_planScroll->horizontalScrollBar());
        m_keptV = ScrollFraction(m_planScroll->verticalScrollBar());
        m_keepScroll = true;
        QMetaObject::invokeMethod(this, &TProjMDIChild::FitPlan, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

QString TProjMDIChild::PageHelpTopic() const
{
    static const char* const topics[] = {"dados-projecto", "espaco-luminarias", "resumo-calculos", "resultados",
                                         "custos"};
    const int page = std::clamp(int(CurrentPage()), 0, int(std::size(topics)) - 1);
    return QString::fromLatin1(topics[page]);
}

bool TProjMDIChild::event(QEvent* event)
{
    // F1 inside the window asks for the page's topic; claiming it here keeps the
    // frame's F1 (the contents) from taking it.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TProjMDIChild::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::HelpContents)) {
        ShowHelp(PageHelpTopic());
        return;
    }
    if (event->key() == Qt::Key_Escape && IsCalculating()) {
        CancelCalculation();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumivar
