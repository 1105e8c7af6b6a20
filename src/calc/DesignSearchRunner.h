#pragma once
// Runs the design assistant's search in a worker thread on a copy of the project, polls
// its progress for the dialog's progress bar, and hands the ranked candidates back on
// the user-interface thread. A cancelled search hands back the best found so far.

#include "calc/DesignSearch.h"

#include <QObject>

#include <memory>

class QThread;
class QTimer;

namespace lumivar {

struct DesignSearchJob;

class DesignSearchRunner : public QObject {
    Q_OBJECT

public:
    explicit DesignSearchRunner(QObject* parent = nullptr);
    // Stops a running search and waits for its worker; Finished is not emitted.
    ~DesignSearchRunner() override;

    // Starts the search of a copy of the document (references, luminaires, data and
    // extensions) with the options; false when one is running already.
    bool Start(const ProjectDocument& document, DesignSearchOptions options);
    // Asks the worker to stop; Finished follows with the best so far and Cancelled set.
    void Cancel();
    bool IsRunning() const { return m_thread != nullptr; }
    // Blocks until a running search ended and Finished was emitted.
    void Wait();

signals:
    // Per mille of the running search.
    void Progressed(int perMille);
    void Finished(const lumivar::DesignSearchResult& result);

private:
    void PollProgress();
    void WorkerEnded();

    std::unique_ptr<DesignSearchJob> m_job;
    QThread* m_thread = nullptr;
    QTimer* m_progressTimer = nullptr;
};

} // namespace lumivar
