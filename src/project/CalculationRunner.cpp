#include "project/CalculationRunner.h"

#include "calc/CalculationProgress.h"
#include "calc/DirectCalculation.h"
#include "calc/ReflectedLight.h"

#include <QApplication>
#include <QProgressBar>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace lumivar {

// The calculation in its worker: a copy of the inputs, the outcome, and the progress
// the worker reports and the runner polls.
struct CalculationJob : CalculationProgress {
    TDadosProjecto Data;
    std::vector<TObjectoLuminaria> Luminaires;
    InterReflectionMethod Method = InterReflectionMethod::Uniform;
    std::optional<CylindricalGridPlan> Cylindrical;
    bool Completion = false;
    bool DirectOk = false;
    UiText Message;
    std::atomic<bool> Cancel{false};
    std::atomic<std::int64_t> Done{0}, Total{0};

    bool Report(std::int64_t done, std::int64_t total) override
    {
        Done = done;
        Total = total;
        return !Cancel;
    }

    // One stage's progress as a share [from, to] of the whole bar.
    class Stage : public CalculationProgress {
    public:
        Stage(CalculationJob& job, double from, double to) : m_job(job), m_from(from), m_to(to) {}
        bool Report(std::int64_t done, std::int64_t total) override
        {
            const double part = total > 0 ? double(done) / double(total) : 1.0;
            return m_job.Report(std::int64_t(1000 * (m_from + (m_to - m_from) * part)), 1000);
        }

    private:
        CalculationJob& m_job;
        double m_from, m_to;
    };

    void Run()
    {
        if (Completion) {
            Complete();
            return;
        }
        // The cylindrical grid takes a small share of the bar after the calculation.
        const double calculated = Cylindrical ? 0.9 : 1.0;
        Stage calculation(*this, 0, calculated);
        CalculationOptions options;
        options.Progress = &calculation;
        if (Method == InterReflectionMethod::Patches) {
            // Direct light, the patch solution and the reflected light on the grids in
            // one; the solved field is published for the views.
            Data.Results.IndirectDone = 0;
            const Result<ReflectedLightPtr> field = CalculateWithPatches(Data, Luminaires, options);
            DirectOk = Data.Results.DirectDone != 0;
            if (!field.Ok()) {
                Message = field.Text();
                return;
            }
        } else {
            const Status direct = DirectCalculation(Data, Luminaires, options);
            DirectOk = direct.Ok() && Data.Results.DirectDone;
            if (!direct.Ok()) {
                Message = direct.Text();
                return;
            }
            const Status indirect = InterReflection(Data);
            if (!indirect.Ok()) {
                Message = indirect.Text();
                return;
            }
        }
        if (Cylindrical && !Cancel) {
            // A grid that cannot be had (a height outside the room) is the check's to
            // explain; only a cancel matters here.
            Stage cylindrical(*this, calculated, 1.0);
            (void)ObtainCylindricalGrid(Data, Luminaires, *Cylindrical, &cylindrical);
        }
    }

    void Complete()
    {
        const bool field = Method == InterReflectionMethod::Patches && !FindReflectedLight(Data, Luminaires);
        const bool grid = Cylindrical && !FindCylindricalGrid(Data, Luminaires, *Cylindrical);
        // The patch solution is most of the work when both are to be done.
        const double split = !grid ? 1.0 : field ? 0.85 : 0.0;
        if (field) {
            Stage solving(*this, 0, split);
            CalculationOptions options;
            options.Progress = &solving;
            if (const Status restored = RestoreReflectedLight(Data, Luminaires, options); !restored) {
                Message = restored.Text();
                return;
            }
        }
        if (grid && !Cancel) {
            Stage cylindrical(*this, split, 1.0);
            (void)ObtainCylindricalGrid(Data, Luminaires, *Cylindrical, &cylindrical);
        }
        DirectOk = true;
    }
};

CalculationRunner::CalculationRunner(QObject* parent) : QObject(parent)
{
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    connect(m_progressTimer, &QTimer::timeout, this, &CalculationRunner::PollProgress);
}

CalculationRunner::~CalculationRunner()
{
    if (m_job)
        m_job->Cancel = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
        QApplication::restoreOverrideCursor();
    }
}

bool CalculationRunner::Start(const TDadosProjecto& data, const std::vector<TObjectoLuminaria>& luminaires,
                              InterReflectionMethod method, std::optional<CylindricalGridPlan> cylindrical)
{
    if (IsRunning())
        return false;
    auto job = std::make_unique<CalculationJob>();
    job->Data = data;
    job->Luminaires = luminaires;
    job->Method = method;
    job->Cylindrical = cylindrical;
    return Launch(std::move(job));
}

bool CalculationRunner::StartCompletion(const TDadosProjecto& data, const std::vector<TObjectoLuminaria>& luminaires,
                                        InterReflectionMethod method, std::optional<CylindricalGridPlan> cylindrical)
{
    if (IsRunning())
        return false;
    auto job = std::make_unique<CalculationJob>();
    job->Data = data;
    job->Luminaires = luminaires;
    job->Method = method;
    job->Cylindrical = cylindrical;
    job->Completion = true;
    return Launch(std::move(job));
}

bool CalculationRunner::IsCompleting() const
{
    return m_job && m_job->Completion;
}

bool CalculationRunner::Launch(std::unique_ptr<CalculationJob> job)
{
    m_job = std::move(job);
    CalculationJob* running = m_job.get();
    m_thread = QThread::create([running] { running->Run(); });
    connect(m_thread, &QThread::finished, this, &CalculationRunner::WorkerEnded);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (m_progressBar) {
        m_progressBar->setRange(0, 1000);
        m_progressBar->setValue(0);
        m_progressBar->show();
    }
    m_progressTimer->start();
    m_thread->start();
    return true;
}

void CalculationRunner::Cancel()
{
    if (m_job)
        m_job->Cancel = true;
}

void CalculationRunner::Wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    WorkerEnded();
}

void CalculationRunner::PollProgress()
{
    if (!m_job)
        return;
    const std::int64_t total = m_job->Total;
    const int perMille = total > 0 ? int(m_job->Done * 1000 / total) : 0;
    if (m_progressBar)
        m_progressBar->setValue(perMille);
    emit Progressed(perMille);
}

void CalculationRunner::WorkerEnded()
{
    if (!m_thread)
        return; // already taken (Wait ran before the queued signal)
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    const std::unique_ptr<CalculationJob> job = std::move(m_job);
    m_progressTimer->stop();
    if (m_progressBar) {
        m_progressBar->setValue(0);
        m_progressBar->hide();
    }
    QApplication::restoreOverrideCursor();

    CalculationOutcome outcome;
    outcome.Cancelled = job->Cancel;
    outcome.Done = job->DirectOk && !job->Cancel;
    outcome.Message = job->Message;
    outcome.Completion = job->Completion;
    if (!job->Completion)
        outcome.Results = job->Data.Results;
    emit Finished(outcome);
}

} // namespace lumivar
