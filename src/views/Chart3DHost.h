#pragma once
// Puts the 3D illuminance chart (surface or isolux lines) on the results page: the
// chart in the client panel, its legend and statistics in the right panel, and the
// "Opções 3D" toolbar wired to whichever chart is shown.

#include "views/IluminChart3DWidget.h"
#include "views/ResultWidgets.h"

#include <QObject>
#include <QPointer>
#include <QProgressBar>

#include <functional>

class QAction;

namespace lumivar {

class ProjectDocument;
class ResultsPage;
class TLinIsoluxDlg;

class Chart3DHost : public QObject {
    Q_OBJECT

public:
    // Lives as long as the page (its child).
    explicit Chart3DHost(ResultsPage* page);

    // The frame's progress bar; not owned.
    void SetProgressBar(QProgressBar* bar) { m_progressBar = bar; }

    // Replaces the page's views by the surface (surfaceMode) or isolux chart of the
    // document over a grid of nX x nY intervals; the grid computes on a worker. The
    // document must outlive the page's views.
    void Open(ProjectDocument& doc, bool surfaceMode, int nX, int nY);
    IluminChart3DWidget* Chart() const { return m_chart; }
    LegendWidget* Legend() const { return m_legend; }

    // The isolux lines dialog, replaceable (tests); returns whether it was confirmed.
    std::function<bool(TLinIsoluxDlg& dialog)> AskIsolux;

    QAction* Action(const char* name) const;

signals:
    // The chart's grid is in and the chart drawn (or the computation was stopped).
    void ChartBuilt(bool complete);

private:
    void ChartReady(bool complete);
    void MouseModeChanged();
    void Toggle2D(bool on);
    void EditIsolux();
    void ApplySurface(bool surface);
    void RefreshLegend();

    ResultsPage* m_page;
    ProjectDocument* m_doc = nullptr;
    QPointer<IluminChart3DWidget> m_chart;
    QPointer<LegendWidget> m_legend;
    QPointer<QProgressBar> m_progressBar;
};

} // namespace lumivar
