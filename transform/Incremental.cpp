#include "transform/Incremental.h"

#include "core/Controllers.h"
#include "core/JobState.h"
#include "model/clsThread.h"
#include "transform/IncrementalHeidenhain.h"
#include "transform/IncrementalIso.h"

namespace zq {

void ConvertToIncremental(QString& text, int controllerIndex, const IncrementalJob& job)
{
    const ControllerRow* row = ControllerAt(controllerIndex);
    if (!row)
        return;
    if (row->dialect == Dialect::Iso) {
        if (job.external)
            ConvertIsoExternal(text);
        else
            ConvertIsoInternal(text);
    } else {
        if (job.external)
            ConvertHeidenhainExternal(text, job);
        else
            ConvertHeidenhainInternal(text, job);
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
