#include "tests/support/JobReset.h"

#include "core/JobState.h"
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

} // namespace zq::test
