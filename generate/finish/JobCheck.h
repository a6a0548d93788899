#pragma once
// The job as Finish reads it, once, before any pass: the job state and the three records, whatever
// road they came by (the wizard, stored settings, the job runner). Every value a pass uses must be
// a finite number in its range or a known choice; otherwise Finish refuses with the message of the
// wizard page where the value is entered, and writes nothing.
#include "core/Notifier.h"
#include "model/JobValues.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace zq {

// The first value that no page would have let through, as the page's message; nothing for a job
// whose values can all be used. Pure: the same values give the same answer.
std::optional<Refusal> CheckJobValues(const JobValues& job);

} // namespace zq
