#include "calc/DesignSearchRunner.h"

#include <QThread>
#include <QTimer>

#include <atomic>

namespace lumivar {

// The search in its worker: its own copy of the project, so that nothing the window
// does meanwhile (live results arriving, say) races with it.
struct DesignSearchJob : CalculationProgress {
    ProjectDocument Document;
    DesignSearchOptions Options;
    DesignSearchResult Result;
    std::atomic<bool> Cancel{false};
    std::atomic<std::int64_t> Done{0}, Total{0};

    bool Report(std::int64_t done, std::int64_t total) override
    {
        Done = done;
        Total = total;
        return !Cancel;
    }

    void Run() { Result = SearchDesigns(Document, Options, this); }
};

DesignSearchRunner::DesignSearchRunner(QObject* parent) : QObject(parent)
{
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    connect(m_progressTimer, &QTimer::timeout, this, &DesignSearchRunner::PollProgress);
}

DesignSearchRunner::~DesignSearchRunner()
{
    if (m_job)
        m_job->Cancel = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
}

bool DesignSearchRunner::Start(const ProjectDocument& document, DesignSearchOptions options)
{
    if (IsRunning())
        return false;
    m_job = std::make_unique<DesignSearchJob>();
    m_job->Document = CalculationCopy(document);
    m_job->Options = std::move(options);
    DesignSearchJob* job = m_job.get();
    m_thread = QThread::create([job] { job->Run(); });
    connect(m_thread, &QThread::finished, this, &DesignSearchRunner::WorkerEnded);
    m_progressTimer->start();
    m_thread->start();
    return true;
}

void DesignSearchRunner::Cancel()
{
    if (m_job)
        m_job->Cancel = true;
}

void DesignSearchRunner::Wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    WorkerEnded();
}

void DesignSearchRunner::PollProgress()
{
    if (!m_job)
        return;
    const std::int64_t total = m_job->Total;
    emit Progressed(total > 0 ? int(m_job->Done * 1000 / total) : 0);
}

void DesignSearchRunner::WorkerEnded()
{
    if (!m_thread)
        return; // already taken (Wait ran before the queued signal)
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    m_progressTimer->stop();
    const std::unique_ptr<DesignSearchJob> job = std::move(m_job);
    emit Finished(job->Result);
}

} // namespace lumivar
