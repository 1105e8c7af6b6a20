#pragma once
// Widget shell of the 3D illuminance chart: computes the chart's grid on a worker
// thread (Escape or Cancel stops it), paints the chart, and lets the mouse rotate,
// move, zoom or deepen it by the chart's command. When destroyed it saves its view
// into the project.

#include "views/IluminChart3D.h"

#include <QPoint>
#include <QWidget>

#include <atomic>
#include <memory>
#include <span>

class QThread;

namespace lumivar {

class IluminChart3DWidget : public QWidget {
    Q_OBJECT

public:
    explicit IluminChart3DWidget(QWidget* parent = nullptr);
    ~IluminChart3DWidget() override;

    TIluminChart3D& Chart() { return m_chart; }
    const TIluminChart3D& Chart() const { return m_chart; }

    // Starts building the chart for the project (not owned; it must outlive the widget,
    // which writes its view back into it): the grid of nX x nY intervals on a worker
    // thread, then the surface or the isolux lines. Built follows when the grid is in
    // (at once for a plane without light); the chart's statistics are then its grid's.
    void Start(TDadosProjecto* project, std::span<const TObjectoLuminaria> luminaires, int nX, int nY,
               bool surfaceMode);
    bool Busy() const { return m_worker != nullptr; }
    // Stops a running computation; the chart stays empty and Built(false) follows.
    void Cancel();

    QSize sizeHint() const override { return {640, 480}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

signals:
    // done of total units of the grid are computed.
    void Progress(qint64 done, qint64 total);
    // The chart is built (true) or the computation was cancelled (false).
    void Built(bool complete);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Job;
    void Finish();
    void StopWorker();

    TIluminChart3D m_chart;
    TDadosProjecto* m_project = nullptr;
    bool m_surfaceMode = true;
    QThread* m_worker = nullptr;
    std::shared_ptr<Job> m_job;
    bool m_dragging = false;
    QPoint m_lastMouse;
};

} // namespace lumivar
