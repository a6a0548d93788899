/*
 * Puts the shared job globals into one known start and takes down what a fixture registered.
 * ResetJob overwrites the three records and the job state with fresh ones and then sets the start
 * values; ReleaseJob clears the global hooks and job pointers before closing the catalogue.
 */
#include "tests/support/JobReset.h"

#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/NumberText.h"
#include "core/SummarySink.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

namespace zq::test {

void ResetJob()
{
    ThreadData() = clsThread();
    ToolingData() = clsTooling();
    OperationData() = clsOperation();
    JobState& job = Job();
    job = JobState();
    job.MeasurementUnits = kMetric;
    job.ToolingUnits = kMetric;
    job.PathType = kPathInterrupted;
}

void ReleaseJob(std::unique_ptr<CatalogueConnection>& catalogue)
{
    SetSummarySink(nullptr);
    SetNotifier(nullptr);
    SetDecimalSeparatorOverride(std::nullopt);
    Job().LanguageManager = nullptr;
    Job().CatalogueDatabase = nullptr;
    // A null catalogue is allowed here and is only reset.
    if (catalogue)
        catalogue->Close();
    catalogue.reset();
}

} // namespace zq::test
