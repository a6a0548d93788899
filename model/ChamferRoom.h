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

// The tool family with a chamfering edge: the chamfering coolant-through cutter.
inline const QString kChamferingFamily = QStringLiteral("WPK");
// Whether the chamfer path is offered: on a thread that is not external ("E"), milled by a tool of
// the chamfering family. Any other tool would be driven out to the chamfer diameter without an
// edge to cut it, and an external thread has no bore mouth to chamfer. The chamfer step offers
// the path by this rule; Finish refuses a job that asks for it otherwise.
bool ChamferPathOffered(const QString& ei, const QString& family);
// The refusal of a chamfer path that is not offered.
QString ChamferNotOfferedText();

} // namespace zq
