#include "transform/Incremental.h"

#include "core/JobState.h"
#include "model/clsThread.h"
#include "transform/IncrementalHeidenhain.h"
#include "transform/IncrementalIso.h"

namespace zq {

void ConvertToIncremental(QString& text, int controllerIndex, const IncrementalJob& job)
{
    switch (controllerIndex) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        if (job.external)
            ConvertIsoExternal(text);
        else
            ConvertIsoInternal(text);
        break;
    case 3:
    case 4:
        if (job.external)
            ConvertHeidenhainExternal(text, job);
        else
            ConvertHeidenhainInternal(text, job);
        break;
    default:
        break;
    }
}

IncrementalJob CurrentIncrementalJob(const TaperLoops& loops)
{
    IncrementalJob job;
    job.external = ThreadData().EI() == QLatin1String("E");
    job.inch = Job().MeasurementUnits == kInch;
    job.loops = loops;
    return job;
}

} // namespace zq
