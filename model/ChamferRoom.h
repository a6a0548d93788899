#pragma once
// Whether a chamfer path fits the bore. The path circles the thread axis with the tool centre at
// Di / 2 - gap - D2 / 2: the tool must fit between the axis and the bore with the gap kept, so
// D2 + 2 x gap must stay below the minor diameter Di. Checked by the chamfer step of the wizard and
// again by Finish, so that no program gets a chamfer circle of zero or negative radius.
#include <QString>

namespace zq {

// Lengths in millimetres.
bool ChamferHasRoom(double D2, double gap, double Di);
// The refusal, with the minor diameter in millimetres.
QString ChamferNoRoomText(double Di);

} // namespace zq
