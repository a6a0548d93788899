#pragma once
// The conversational converters of the incremental conversion. The program is in the
// horizontal-spindle form (tool axis Y, circles in the Z-X plane); the circle centres are already
// incremental and stay as written.
#include "transform/Incremental.h"

#include <QString>

namespace zq {

// `job.inch` picks the safety height of the first positioning line (50 mm or 2 in); the loops give
// the X at which each exit arc ends, for the X of the loop-return lines. The Z of a loop-return
// line is the increment from where the exit arc really ends, followed through the program's
// centres and turns.
void ConvertHeidenhainInternal(QString& text, const IncrementalJob& job);
void ConvertHeidenhainExternal(QString& text, const IncrementalJob& job);

} // namespace zq
