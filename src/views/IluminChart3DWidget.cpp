#include "views/IluminChart3DWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include <optional>
#include <vector>

namespace lumivar {

// What the worker owns: copies of the project and the luminaires, so editing the
// project meanwhile cannot pull the data from under it, and the result.
struct IluminChart3DWidget::Job : CalculationProgress {
    TDadosProjecto Project;
    std::vector<TObjectoLuminaria> Luminaires;
    int NX = 0, NY = 0;
    std::atomic<bool> Cancelled{false};
    QWidget* Receiver = nullptr;
    std::optional<Result<IlluminanceGrid3D>> Grid;

    bool Report(std::int64_t done, std::int64_t total) override
    {
        QMetaObject::invokeMethod(
            Receiver, [r = static_cast<IluminChart3DWidget*>(Receiver), done, total] { emit r->Progress(done, total); },
            Qt::QueuedConnection);
        return !Cancelled.load();
    }
    void Run() { Grid = ComputeIlluminanceGrid3D(Project, Luminaires, NX, NY, this); }
};

IluminChart3DWidget::IluminChart3DWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

IluminChart3DWidget::~IluminChart3DWidget()
{
    StopWorker();
    m_chart.SaveView();
}

void IluminChart3DWidget::Start(TDadosProjecto* project, std::span<const TObjectoLuminaria> luminaires, int nX, int nY,
                                bool surfaceMode)
{
    StopWorker();
    m_project = project;
    m_surfaceMode = surfaceMode;
    m_chart.SetData(project, luminaires);
    if (!m_chart.Prepare()) {
        m_chart.Build(surfaceMode);
        update();
        QMetaObject::invokeMethod(
            this, [this] { emit Built(true); }, Qt::QueuedConnection);
        return;
    }
    m_chart.Build(surfaceMode); // the camera at once; the grid follows
    m_job = std::make_shared<Job>();
    m_job->Project = *project;
    m_job->Luminaires.assign(luminaires.begin(), luminaires.end());
    m_job->NX = nX;
    m_job->NY = nY;
    m_job->Receiver = this;
    std::shared_ptr<Job> job = m_job;
    m_worker = QThread::create([job] { job->Run(); });
    connect(m_worker, &QThread::finished, this, &IluminChart3DWidget::Finish);
    m_worker->start();
    setCursor(Qt::WaitCursor);
}

void IluminChart3DWidget::Cancel()
{
    if (m_job) {
        m_job->Cancelled = true;
    }
}

void IluminChart3DWidget::StopWorker()
{
    if (m_worker == nullptr) {
        return;
    }
    m_job->Cancelled = true;
    m_worker->disconnect(this);
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    m_job.reset();
    unsetCursor();
}

void IluminChart3DWidget::Finish()
{
    if (m_worker == nullptr) {
        return;
    }
    std::shared_ptr<Job> job = std::move(m_job);
    m_worker->deleteLater();
    m_worker = nullptr;
    unsetCursor();
    const bool complete = job->Grid.has_value() && job->Grid->Ok();
    if (complete) {
        m_chart.SetGrid(std::move(job->Grid->Value()));
    }
    update();
    emit Built(complete);
}

void IluminChart3DWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_chart.Paint(painter, rect());
}

void IluminChart3DWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_chart.Command != TExCommand::ecNone) {
        m_lastMouse = event->position().toPoint();
        m_dragging = true;
    }
}

void IluminChart3DWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const QRect plot = m_chart.PlotRect(rect()).toRect();
    const Chart3DView::Consumed used =
        m_chart.View().Drag(m_chart.Command, m_lastMouse.x(), m_lastMouse.y(), at.x(), at.y(), width(), height(),
                            plot.width(), plot.height(), true);
    if (used.X) {
        m_lastMouse.setX(at.x());
    }
    if (used.Y) {
        m_lastMouse.setY(at.y());
    }
    update();
}

void IluminChart3DWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void IluminChart3DWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && Busy()) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lumivar
