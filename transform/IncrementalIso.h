#pragma once
// The ISO converters of the incremental conversion (every controller but the two Heidenhain ones).
#include <QString>

namespace zq {

// Internal thread: loop starts, compensation lines (numbers kept: they are relative to the thread
// axis where the tool stands), arcs and cancel lines.
void ConvertIsoInternal(QString& text);
// External thread: the same, with the compensation lines and the return moves between the loops
// made relative to the point the tool comes from. A compensation line that the adaptation for
// Siemens 810M and Sinumeric 840D wrote with "D10" is converted as a "D60" one.
void ConvertIsoExternal(QString& text);

} // namespace zq
