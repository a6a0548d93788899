#pragma once
// The seven controllers a program can be written for: the one table that the operation page, the
// controller adaptation, the merge of two passes, the chamfer path, the incremental conversion,
// Finish and the job runner read.
#include "core/JobEnums.h"

#include <QString>

#include <array>

namespace zq {

// The plane of a program's thread circles; the tool axis stands square to it.
enum class ProgramPlane {
    XY,  // tool axis Z: the ISO programs and the vertical spindle
    ZX,  // tool axis Y: the horizontal spindle, whose circles turn from Z towards X
};

struct ControllerRow {
    const char* caption;          // the operation page's caption (fixed, not translated)
    const char* name;             // ControllerName
    Dialect dialect;              // ISO G-code or conversational
    const char* commentOpen;      // the tool comment line is commentOpen + "Tool cutting diameter = ..."
    const char* commentClose;     //   + commentClose
    const char* lengthOffsetWord; // the word of the tool line in an ISO program ("H10"; "D10" on Siemens)
    const char* radiusWord;       // the arc radius word the adapted program carries
    ProgramPlane plane;           // the plane of the finished program
    const char* compensationWord; // the radius-compensation word of an adapted ISO program ("D60"; the
                                  //   tool line's "D10" on Siemens); none in conversational code
    int toolLine;                 // the tool line's number (from 1) in an adapted cylindrical program
};
inline constexpr int kControllerCount = 7;
// Index order: Fanuc 11M, Mazatrol, Siemens 810M, Heidenhain Hor., Heidenhain Vert., Mitsubishi,
// Sinumeric 840D.
const std::array<ControllerRow, kControllerCount>& ControllerTable();

// The row at an index; nullptr for an index outside the table.
const ControllerRow* ControllerAt(int index);
// The row of a ControllerName; -1 for a name the table does not hold.
int ControllerIndexOf(const QString& name);
// The conversational controllers (Heidenhain Hor. and Vert.); false for an index outside the table.
bool IsConversationalController(int index);
// The word of the tool line in an ISO program: the row's word, "H10" for an index outside the table.
QString LengthOffsetWord(int index);
// The controller that turns every program for a vertical spindle.
bool IsVerticalSpindleController(const QString& name);

} // namespace zq
