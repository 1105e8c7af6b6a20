#pragma once
// Runs a project's illuminance calculation (direct light, then the reflections, then
// the cylindrical illuminance its task asks for) in a worker thread on a copy of its
// inputs, shows its progress on a progress bar and under the busy cursor, and hands the
// outcome back on the user-interface thread. It also computes, the same way, what
// stored results need to be shown (a file just opened): the patch field and the
// cylindrical grid, published for whoever shows those results.

#include "base/UiText.h"
#include "calc/CylindricalIlluminance.h"
#include "project/DadosProjecto.h"
#include "project/InterReflectionSetting.h"
#include "project/ObjectoLuminaria.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QProgressBar;
class QThread;
class QTimer;

namespace lumivar {

struct CalculationJob;

// How a calculation ended.
struct CalculationOutcome {
    bool Done = false; // the direct results stand (they are in Results)
    bool Cancelled = false;
    UiText Message; // why it failed, or why the reflected light is missing; may be empty
    TResultadosCalculo Results;
    // Stored results were completed (StartCompletion): Results is not set, and
    // Done tells that everything asked for was published.
    bool Completion = false;
};

class CalculationRunner : public QObject {
    Q_OBJECT

public:
    explicit CalculationRunner(QObject* parent = nullptr);
    // Stops a running calculation and waits for its worker; Finished is not emitted.
    ~CalculationRunner() override;

    // Starts the calculation of a copy of data and luminaires, with the reflected light
    // by the given method, then the cylindrical grid of the plan when one is given
    // (published under the new results); the luminaires' references are read while it
    // runs and must stay. False when one is running already.
    bool Start(const TDadosProjecto& data, const std::vector<TObjectoLuminaria>& luminaires,
               InterReflectionMethod method = InterReflectionMethod::Uniform,
               std::optional<CylindricalGridPlan> cylindrical = std::nullopt);
    // Starts completing the stored results of data: the patch field when the method
    // is the patch method, and the cylindrical grid of the plan when one is given, each
    // unless already published. Nothing in data changes. False when one is running.
    bool StartCompletion(const TDadosProjecto& data, const std::vector<TObjectoLuminaria>& luminaires,
                         InterReflectionMethod method, std::optional<CylindricalGridPlan> cylindrical);
    // The running work is a completion, not a calculation.
    bool IsCompleting() const;
    // Asks the worker to stop; Finished follows with Cancelled set.
    void Cancel();
    bool IsRunning() const { return m_thread != nullptr; }
    // Blocks until a running calculation ended and Finished was emitted.
    void Wait();
    // A progress bar (the frame's) that shows the calculation; not owned.
    void SetProgressBar(QProgressBar* bar) { m_progressBar = bar; }

signals:
    // Per mille of the running calculation.
    void Progressed(int perMille);
    void Finished(const lumivar::CalculationOutcome& outcome);

private:
    bool Launch(std::unique_ptr<CalculationJob> job);
    void PollProgress();
    void WorkerEnded();

    std::unique_ptr<CalculationJob> m_job;
    QThread* m_thread = nullptr;
    QTimer* m_progressTimer = nullptr;
    QPointer<QProgressBar> m_progressBar; // not owned
};

} // namespace lumivar
