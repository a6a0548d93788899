/*
 * Keeps the single job state as a static created on the first Job call, and sets the controller
 * fields together.
 */
#include "core/JobState.h"

#include "core/Controllers.h"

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
    job.IsHeidenhain = IsConversationalController(index);
}

} // namespace zq
