#include "core/JobState.h"

namespace zq {

JobState& Job()
{
    static JobState state;
    return state;
}

void SetController(const QString& name, int index)
{
    JobState& job = Job();
    job.ControllerName = name;
    job.ControllerIndex = index;
    job.IsHeidenhain = false;
    if (index == 3 || index == 4)
        job.IsHeidenhain = true;
}

} // namespace zq
