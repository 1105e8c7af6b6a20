#include "views/ResultsPage.h"

#include "base/TranslateText.h"
#include "calc/ReflectedLight.h"
#include "graphics/LocaleFormat.h"
#include "project/ProjectDocument.h"
#include "views/CylindricalViewDlg.h"
#include "views/ResultWidgets.h"
#include "views/UnIluDlg.h"
#include "views/UnSecDlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace lumivar {

// A grid on its worker: the inputs it reads, the grid it fills, and the cancel flag.
// The cylindrical illuminance view's grid takes the place of a surface's.
struct PlaneGridJob : CalculationProgress {
    std::shared_ptr<const PlaneViewInputs> Inputs;
    std::shared_ptr<PlaneGrid> Grid;
    std::atomic<bool> Cancel{false};
    QPointer<PlaneViewWidget> View;
    std::optional<CylindricalGridPlan> Cylindrical;
    bool ShowLuminaires = false;
    std::atomic<int> RowsDone{0};
    Result<CylindricalGridPtr> Values = CylindricalGridPtr();

    bool Report(std::int64_t done, std::int64_t) override
    {
        RowsDone = int(done);
        return !Cancel;
    }

    void Run()
    {
        if (Cylindrical)
            Values = ObtainCylindricalGrid(Inputs->Project, Inputs->Luminaires, *Cylindrical, this);
        else
            (void)Grid->Compute(Inputs->Project, Inputs->Luminaires, &Cancel);
    }
};

namespace {

constexpr int kStatsHeight = 90;

QString SurfaceName(int surface)
{
    if (surface == Ceiling)
        return ResultsPage::tr("Tecto");
    if (surface == WorkPlane)
        return ResultsPage::tr("Plano de trabalho");
    return ResultsPage::tr("Parede %1").arg(QLatin1Char(char('A' + surface - 1)));
}

QString KindTitle(int kind)
{
    switch (kind) {
    case 0:
        return ResultsPage::tr("Iluminâncias directas");
    case 1:
        return ResultsPage::tr("Iluminâncias indirectas");
    default:
        return ResultsPage::tr("Iluminância");
    }
}

} // namespace

ResultsPage::ResultsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultsPage"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("ResultsTitle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setMinimumHeight(28);
    layout->addWidget(m_title, 0, 0, 1, 3);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ResultsClient"));
    m_client->installEventFilter(this);
    layout->addWidget(m_client, 1, 0);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);

    // "Opções 3D", shown with the 3D charts, which wire its buttons.
    m_options3D = new QToolBar(tr("Opções 3D"), this);
    m_options3D->setObjectName(QStringLiteral("Options3D"));
    m_options3D->setOrientation(Qt::Vertical);
    auto* mouseModes = new QActionGroup(m_options3D);
    const std::pair<QString, QString> actions[] = {
        {tr("Rodar"), tr("Rodar|Rodar a representação 3D nos diversos eixos")},
        {tr("Mover"), tr("Mover|Mover a representação 3D")},
        {tr("Zoom"), tr("Zoom|Ampliar ou reduzir a representação 3D")},
        {tr("Níveis"), tr("Níveis|Linhas isolux por níveis")},
        {tr("Mostra a 2D"), tr("Mostra a 2D|Mostra as linhas isolux em 2D")},
        {tr("Linhas Isolux"), tr("Linhas Isolux|Níveis e cores das linhas isolux")},
        {tr("Superfície 3D"), tr("Superfície 3D|Mostra a superfície 3D")},
        {tr("Contorno"), tr("Contorno|Mostra a superfície 3D em contorno")},
    };
    const char* names[] = {"tbRodar",    "tbMover",        "tbZoom",       "tbNiveis",
                           "tbMostra2D", "tbLinhasIsolux", "tbSuperficie", "tbContorno"};
    for (int i = 0; i < 8; ++i) {
        if (i == 6)
            m_options3D->addSeparator();
        QAction* action = m_options3D->addAction(actions[i].first);
        action->setObjectName(QString::fromLatin1(names[i]));
        action->setCheckable(i != 5);
        action->setToolTip(actions[i].second.section(QLatin1Char('|'), 0, 0));
        action->setStatusTip(actions[i].second.section(QLatin1Char('|'), 1));
        if (i < 3)
            mouseModes->addAction(action);
    }
    m_options3D->hide();
    layout->addWidget(m_options3D, 1, 1);

    m_right = new QWidget(this);
    m_right->setObjectName(QStringLiteral("ResultsRight"));
    m_right->installEventFilter(this);
    m_stats = new QTreeWidget(m_right);
    m_stats->setObjectName(QStringLiteral("ResultsStats"));
    m_stats->setRootIsDecorated(false);
    // The panel is as wide as the statistics need: their first column sizes itself to
    // its captions, which some languages make long, and the values must still show. The
    // value column starts narrow, since a stretched last column never shrinks below
    // its first width and would push the values out of sight.
    const QFontMetrics metrics(m_stats->font());
    const int padding = 2 * metrics.averageCharWidth();
    const int values =
        std::max(metrics.horizontalAdvance(tr("lx")), metrics.horizontalAdvance(FormatFixed(88888.8, 1)));
    m_stats->header()->setDefaultSectionSize(values + padding);
    m_stats->setHeaderLabels({tr("Ilumin."), tr("lx")});
    m_stats->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stats->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stats->header()->setStretchLastSection(true);
    m_stats->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    int captions = m_stats->header()->sectionSizeHint(0);
    for (const QString& row : {tr("Mín."), tr("Média"), tr("Máx.")}) {
        auto* item = new QTreeWidgetItem(m_stats, QStringList{row});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        captions = std::max(captions, metrics.horizontalAdvance(row) + padding);
    }
    m_right->setMinimumWidth(std::max(170, captions + values + padding + 2 * m_stats->frameWidth() + 8));
    m_statsCaption = new QLabel(m_right);
    m_statsCaption->setObjectName(QStringLiteral("ResultsStatsCaption"));
    m_statsCaption->setWordWrap(true);
    m_statsCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_button3D = new QWidget(m_right);
    m_button3D->setObjectName(QStringLiteral("Button3DPanel"));
    auto* buttonLayout = new QHBoxLayout(m_button3D);
    buttonLayout->setContentsMargins(4, 0, 4, 0);
    buttonLayout->addWidget(new QPushButton(tr("Vista 3D"), m_button3D)); // has no behaviour
    m_button3D->setFixedHeight(30);
    m_button3D->hide();
    layout->addWidget(m_right, 1, 2);

    BuildChooser();

    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &ResultsPage::PollGrid);

    AskPlaneView = [this](ProjectDocument& doc, bool tones, int& surface) {
        TDadosProjecto& data = doc.ProjectData;
        TIluminanciasDlg dialog(tones, data.WorkArea != 0, this);
        TVistaResultados& stored = tones ? data.TonesView : data.ValuesView;
        dialog.SetSettings(stored, surface);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        stored = dialog.Settings();
        surface = dialog.Surface();
        return true;
    };
    AskCylindricalView = [this](const CylindricalGridPlan& plan, bool& tones, bool& showLuminaires) {
        CylindricalViewDlg dialog(plan, this);
        dialog.SetChoice(tones, showLuminaires);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        tones = dialog.Tones();
        showLuminaires = dialog.ShowLuminaires();
        return true;
    };
    AskSections = [this](ProjectDocument& doc) {
        TSeccoesDlg dialog(this);
        TOpcoesSeccoes& sections = doc.ProjectData.Sections;
        dialog.Setup(doc.ProjectData, doc.Luminaires, sections.Plane, sections.Positions);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        sections.Plane = dialog.Orientation();
        sections.Positions = dialog.Positions();
        return true;
    };
}

ResultsPage::~ResultsPage()
{
    CancelComputation();
    WaitForComputation();
}

void ResultsPage::SetTitle(const QString& title)
{
    m_title->setText(title);
}

QString ResultsPage::Title() const
{
    return m_title->text();
}

void ResultsPage::ShowStats(const PlaneStats& stats, const QString& caption)
{
    const double values[] = {stats.Minimum, stats.Average, stats.Maximum};
    for (int row = 0; row < 3; ++row)
        m_stats->topLevelItem(row)->setText(1, FormatFixed(values[row], 1));
    m_statsCaption->setText(caption);
    m_stats->show();
    m_statsCaption->show();
}

void ResultsPage::ClearStats()
{
    for (int row = 0; row < 3; ++row)
        m_stats->topLevelItem(row)->setText(1, QString());
    m_statsCaption->clear();
    // Without a view there is nothing to summarise: no empty table either.
    m_stats->setVisible(HasView());
    m_statsCaption->setVisible(HasView());
}

QString ResultsPage::GridCaption(int pointsX, int pointsY)
{
    return tr("Grelha %1 × %2").arg(pointsX).arg(pointsY);
}

void ResultsPage::BuildChooser()
{
    m_chooser = new QWidget(m_client);
    m_chooser->setObjectName(QStringLiteral("ResultsChooser"));
    auto* layout = new QVBoxLayout(m_chooser);
    layout->addStretch(1);
    auto* question = new QLabel(tr("Que resultados quer ver?"), m_chooser);
    question->setAlignment(Qt::AlignCenter);
    layout->addWidget(question);
    // The same order and names as the page's pop-up menu (TProjMDIChild::ResultView).
    const QString captions[] = {
        tr("Valores de iluminância..."), tr("Escala de tons..."), tr("Linhas Isolux"),
        tr("Representação 3D"),          tr("Secções..."),        tr("Iluminância cilíndrica...")};
    for (int view = 0; view < int(std::size(captions)); ++view) {
        auto* button = new QPushButton(captions[view], m_chooser);
        button->setObjectName(QStringLiteral("ChooseView%1").arg(view));
        connect(button, &QPushButton::clicked, this, [this, view] { emit ViewRequested(view); });
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(button);
        row->addStretch(1);
        button->setMinimumWidth(220);
        layout->addLayout(row);
    }
    layout->addStretch(2);
    ClearStats();
}

void ResultsPage::HostView(QWidget* view, int sheet, int margin)
{
    if (m_view && m_view != view)
        delete m_view;
    m_view = view;
    m_sheet = sheet;
    m_viewMargin = margin;
    view->setParent(m_client);
    m_chooser->hide();
    LayoutHosted();
    view->show();
}

void ResultsPage::HostLegend(QWidget* legend, int heightLess)
{
    if (m_legend && m_legend != legend)
        delete m_legend;
    m_legend = legend;
    m_legendHeightLess = heightLess;
    legend->setParent(m_right);
    LayoutHosted();
    legend->show();
}

void ResultsPage::HostKeyPlan(QWidget* plan)
{
    if (m_keyPlan && m_keyPlan != plan)
        delete m_keyPlan;
    m_keyPlan = plan;
    plan->setParent(m_right);
    LayoutHosted();
    plan->show();
}

void ResultsPage::FreeViews()
{
    emit AboutToFreeViews();
    CancelComputation();
    WaitForComputation();
    delete m_view;
    delete m_legend;
    delete m_keyPlan;
    m_sheet = kNoViewSheet;
    m_title->clear();
    m_interrupted = false;
    ClearStats();
    m_options3D->hide();
    m_button3D->hide();
    m_chooser->show();
}

bool ResultsPage::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_client || watched == m_right) && event->type() == QEvent::Resize)
        LayoutHosted();
    if (m_job && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CancelComputation();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsPage::LayoutHosted()
{
    if (m_view)
        m_view->setGeometry(m_client->rect().adjusted(m_viewMargin, m_viewMargin, -m_viewMargin, -m_viewMargin));
    m_chooser->setGeometry(m_client->rect());
    const int w = m_right->width();
    const int h = m_right->height();
    const int statsTop = h - kStatsHeight - 4;
    m_stats->setGeometry(4, statsTop, w - 8, kStatsHeight);
    const int captionHeight = 3 * m_statsCaption->fontMetrics().height() + 2;
    m_statsCaption->setGeometry(4, statsTop - captionHeight, w - 8, captionHeight);
    const int buttonTop = statsTop - captionHeight - m_button3D->height();
    m_button3D->setGeometry(0, buttonTop, w, m_button3D->height());
    if (m_legend) {
        const int less = m_legendHeightLess + (m_button3D->isVisible() ? 15 : 0);
        // Clear of the statistics' caption above the list.
        const int height = std::min(h - less, statsTop - captionHeight - 4 - 20);
        m_legend->setGeometry(20, 20, std::max(w - 50, 1), std::max(height, 1));
    }
    if (m_keyPlan)
        m_keyPlan->setGeometry(2, 6, std::max(w - 4, 1), std::max(w, 1));
}

// ---------------------------------------------------------------------------------------
// Plane views

int& ResultsPage::LastPlane(int kind)
{
    static int planes[2] = {WorkPlane, WorkPlane};
    return planes[kind == 1 ? 1 : 0];
}

void ResultsPage::SetProgressBar(QProgressBar* bar)
{
    m_progressBar = bar;
}

PlaneViewWidget* ResultsPage::PlaneView() const
{
    return qobject_cast<PlaneViewWidget*>(m_view.data());
}

void ResultsPage::NoteSettings(const TDadosProjecto& before, const TDadosProjecto& data)
{
    if (before.ValuesView != data.ValuesView || before.TonesView != data.TonesView ||
        before.Sections != data.Sections || before.Isolux != data.Isolux)
        emit SettingsChanged();
}

bool ResultsPage::OpenValues(ProjectDocument& doc)
{
    const TDadosProjecto before = doc.ProjectData;
    int surface = LastPlane(0);
    if (!AskPlaneView(doc, false, surface))
        return false;
    LastPlane(0) = surface;
    BuildPlaneView(doc, false, surface);
    NoteSettings(before, doc.ProjectData);
    return HasView();
}

bool ResultsPage::OpenTones(ProjectDocument& doc)
{
    const TDadosProjecto before = doc.ProjectData;
    int surface = LastPlane(1);
    if (!AskPlaneView(doc, true, surface))
        return false;
    LastPlane(1) = surface;
    BuildPlaneView(doc, true, surface);
    NoteSettings(before, doc.ProjectData);
    return HasView();
}

void ResultsPage::BuildPlaneView(ProjectDocument& doc, bool tones, int surface)
{
    FreeViews();
    TDadosProjecto& data = doc.ProjectData;
    const TDadosProjecto before = data;
    TVistaResultados& settings = tones ? data.TonesView : data.ValuesView;
    if (data.WorkArea == 0)
        settings.WorkAreaOnly = 0;
    NoteSettings(before, data);
    if (settings.PointsX < 1 || settings.PointsY < 1)
        return;
    const int maxPoints = tones ? 999 : 99;
    const int pointsX = std::min<int>(settings.PointsX, maxPoints);
    const int pointsY = std::min<int>(settings.PointsY, maxPoints);

    auto inputs = std::make_shared<PlaneViewInputs>();
    inputs->Project = data;
    inputs->Luminaires = doc.Luminaires;
    auto* view = new PlaneViewWidget(tones ? TResPlanoGrf::TonesMode : TResPlanoGrf::ValuesMode, inputs);
    view->View().SetData(&view->Inputs()->Project, view->Inputs()->Luminaires, surface);
    m_button3D->hide();
    HostView(view, (tones ? kTonesSheet : kValuesSheet) + surface);
    const int kind = std::clamp<int>(settings.IlluminanceKind, 0, 2);
    SetTitle(KindTitle(kind) + QStringLiteral("  ") + SurfaceName(surface));
    const bool workAreaOnly = settings.WorkAreaOnly != 0;
    const bool showLuminaires = settings.ShowLuminaires != 0 && (surface == Ceiling || surface == WorkPlane);
    StartGrid(view, kind, pointsX, pointsY, showLuminaires, workAreaOnly);
    if (tones) {
        auto* legend = new LegendWidget;
        legend->Legend().SetStyle(1, 0, false, true);
        legend->Legend().Unit = tr("lx");
        legend->Legend().SetRange(0, 0, ToneMaximum(data, doc.Luminaires, surface));
        HostLegend(legend, 120);
    }
}

void ResultsPage::StartGrid(PlaneViewWidget* view, int kind, int pointsX, int pointsY, bool showLuminaires,
                            bool workAreaOnly)
{
    auto job = std::make_unique<PlaneGridJob>();
    job->Inputs = view->Inputs();
    job->Grid = view->View().PrepareGrid(kind, pointsX, pointsY, showLuminaires, workAreaOnly);
    job->View = view;
    if (!job->Grid)
        return;
    StartJob(std::move(job), pointsX);
}

void ResultsPage::StartJob(std::unique_ptr<PlaneGridJob> job, int progressRange)
{
    m_interrupted = false;
    m_job = std::move(job);
    PlaneGridJob* running = m_job.get();
    m_thread = QThread::create([running] { running->Run(); });
    connect(m_thread, &QThread::finished, this, &ResultsPage::GridDone);
    if (m_progressBar) {
        m_progressBar->setRange(0, progressRange);
        m_progressBar->setValue(0);
        m_progressBar->show();
    }
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_poll->start();
    m_thread->start();
}

void ResultsPage::PollGrid()
{
    if (!m_job)
        return;
    if (m_job->Cylindrical) {
        if (m_progressBar)
            m_progressBar->setValue(m_job->RowsDone);
        return;
    }
    if (m_progressBar)
        m_progressBar->setValue(m_job->Grid->ColumnsDone());
    if (PlaneViewWidget* view = m_job->View) {
        // Only the picture grows meanwhile: the numbers wait for the whole grid.
        (void)view->View().TakeColumns();
        view->update();
    }
}

void ResultsPage::CancelComputation()
{
    if (m_job)
        m_job->Cancel = true;
}

void ResultsPage::WaitForComputation()
{
    if (!m_thread)
        return;
    m_thread->wait();
    GridDone();
}

void ResultsPage::GridDone()
{
    if (!m_thread)
        return; // already taken
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    m_poll->stop();
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (m_progressBar) {
        m_progressBar->setValue(0);
        m_progressBar->hide();
    }
    const std::unique_ptr<PlaneGridJob> job = std::move(m_job);
    PlaneViewWidget* view = job->View;
    if (!view)
        return;
    if (job->Cylindrical) {
        if (job->Values && *job->Values) {
            ShowCylindrical(view, **job->Values, job->ShowLuminaires);
            return;
        }
        ClearStats();
        if (job->Cancel) {
            m_interrupted = true;
            SetTitle(Title() + QStringLiteral("  ") + tr("(interrompida)"));
            m_statsCaption->setText(
                tr("Imagem interrompida: %1 de %2 linhas").arg(job->RowsDone).arg(job->Cylindrical->PointsY));
        } else {
            m_statsCaption->setText(TranslateText(job->Values.Text()));
        }
        m_statsCaption->show();
        return;
    }
    const PlaneStats stats = view->View().TakeColumns();
    view->update();
    const PlaneGridSetup& setup = job->Grid->Setup();
    if (job->Grid->Complete()) {
        ShowStats(stats, GridCaption(setup.PointsX, setup.PointsY));
        return;
    }
    // Stopped: statistics of part of a grid would pass for the surface's; none are shown.
    m_interrupted = true;
    ClearStats();
    SetTitle(Title() + QStringLiteral("  ") + tr("(interrompida)"));
    m_statsCaption->setText(
        tr("Imagem interrompida: %1 de %2 colunas").arg(job->Grid->ColumnsDone()).arg(setup.PointsX));
    m_statsCaption->show();
}

// ---------------------------------------------------------------------------------------
// Sections

bool ResultsPage::OpenSections(ProjectDocument& doc)
{
    const TDadosProjecto before = doc.ProjectData;
    if (!AskSections(doc))
        return false;
    const bool built = BuildSections(doc);
    NoteSettings(before, doc.ProjectData);
    return built;
}

bool ResultsPage::BuildSections(ProjectDocument& doc)
{
    FreeViews();
    const TDadosProjecto before = doc.ProjectData;
    TOpcoesSeccoes& sections = doc.ProjectData.Sections;
    const bool any = std::any_of(sections.Positions.begin(), sections.Positions.end(), [](float p) { return p != 0; });
    if (!any)
        return false;
    auto inputs = std::make_shared<PlaneViewInputs>();
    inputs->Project = doc.ProjectData;
    inputs->Luminaires = doc.Luminaires;
    auto* view = new PlaneViewWidget(TResPlanoGrf::SectionsMode, inputs);
    view->View().SetSectionData(&view->Inputs()->Project, view->Inputs()->Luminaires, sections.Plane);
    m_button3D->hide();
    HostView(view, kSectionsSheet);
    SetTitle(tr("Secções de Iluminância"));
    const PlaneStats stats = view->View().ComputeSections(sections.Positions);
    const auto present =
        std::count_if(sections.Positions.begin(), sections.Positions.end(), [](float p) { return p != 0; });
    ShowStats(stats, tr("%1 × %2 pontos das secções").arg(present).arg(kSectionSamples));

    auto* plan = new KeyPlanWidget(20, 4, 12, 20);
    plan->Plan().SetRoom(doc.ProjectData.Length, doc.ProjectData.Width);
    plan->Plan().Luminaires = view->Inputs()->Luminaires;
    plan->Plan().Positions = sections.Positions;
    plan->Plan().Orientation = sections.Plane;
    HostKeyPlan(plan);
    NoteSettings(before, doc.ProjectData); // clamped positions
    return true;
}

// ---------------------------------------------------------------------------------------
// Cylindrical illuminance

bool& ResultsPage::CylindricalTones()
{
    static bool tones = false;
    return tones;
}

bool& ResultsPage::CylindricalLuminaires()
{
    static bool shown = true;
    return shown;
}

bool ResultsPage::OpenCylindrical(ProjectDocument& doc, const CylindricalGridPlan& plan)
{
    bool tones = CylindricalTones(), luminaires = CylindricalLuminaires();
    if (!AskCylindricalView(plan, tones, luminaires))
        return false;
    CylindricalTones() = tones;
    CylindricalLuminaires() = luminaires;
    BuildCylindricalView(doc, plan);
    return HasView();
}

void ResultsPage::BuildCylindricalView(ProjectDocument& doc, const CylindricalGridPlan& plan)
{
    FreeViews();
    const bool tones = CylindricalTones();
    auto inputs = std::make_shared<PlaneViewInputs>();
    inputs->Project = doc.ProjectData;
    inputs->Luminaires = doc.Luminaires;
    auto* view = new PlaneViewWidget(tones ? TResPlanoGrf::TonesMode : TResPlanoGrf::ValuesMode, inputs);
    view->setObjectName(QStringLiteral("CylindricalView"));
    view->View().SetData(&view->Inputs()->Project, view->Inputs()->Luminaires, WorkPlane);
    m_button3D->hide();
    HostView(view, kComplianceSheet);
    SetTitle(tr("Iluminância cilíndrica Ēz a %1 m").arg(FormatFixed(plan.Height, 2)));
    if (tones) {
        auto* legend = new LegendWidget;
        legend->Legend().SetStyle(1, 0, false, true);
        legend->Legend().Unit = tr("lx");
        HostLegend(legend, 120);
    }
    // Found at once when the calculation or the summary already computed it.
    if (const CylindricalGridPtr published =
            FindCylindricalGrid(view->Inputs()->Project, view->Inputs()->Luminaires, plan)) {
        ShowCylindrical(view, *published, CylindricalLuminaires());
        return;
    }
    auto job = std::make_unique<PlaneGridJob>();
    job->Inputs = view->Inputs();
    job->View = view;
    job->Cylindrical = plan;
    job->ShowLuminaires = CylindricalLuminaires();
    StartJob(std::move(job), std::max(plan.PointsY, 1));
}

void ResultsPage::ShowCylindrical(PlaneViewWidget* view, const CylindricalGrid& grid, bool showLuminaires)
{
    const PlaneStats stats = view->View().ShowCylindrical(grid, showLuminaires);
    view->update();
    if (auto* legend = qobject_cast<LegendWidget*>(m_legend.data())) {
        legend->Legend().SetRange(0, 0, 1.1 * grid.Maximum);
        legend->update();
    }
    ShowStats(stats, tr("Grelha %1 × %2 a %3 m, a da verificação de requisitos")
                         .arg(grid.PointsX)
                         .arg(grid.PointsY)
                         .arg(FormatFixed(grid.Height, 2)));
}

} // namespace lumivar
