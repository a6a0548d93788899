#pragma once
// Where the tool stands along its axis at a line of a finished program, read from the lines before
// it: the coordinate mode of an ISO program (G90/G91 stay in force until the other is given) and
// the height of the tool, counted from the height at which the program starts (the program zero
// of an ISO program, where "G43 H10 Z0" or "Z50." sets it; the starting height of a
// conversational one, which sets none before its first tool-axis move).
#include "transform/ProgramLines.h"

namespace zq {

struct ToolAxisState {
    bool absolute = true;  // ISO: G90 in force (the start of a program is absolute)
    double height = 0.0;   // along the tool axis, in program units
};

// The state after lines 0 to `last` of an ISO program. Comments in parentheses are skipped.
ToolAxisState IsoToolAxisAfter(const ProgramLineArray& lines, int last);
// The height after lines 0 to `last` of a conversational program: the "L" and "CP" lines move
// the tool along Y (horizontal spindle) or Z (vertical spindle), absolutely or, with "IY"/"IZ",
// incrementally.
double ConversationalToolHeightAfter(const ProgramLineArray& lines, int last, bool isVertical);

// Where the tool stands across its axis after lines 0 to `last`: X and Y of an ISO program (G90/G91
// as above; an arc ends at its X and Y words).
struct PlanePoint {
    double first = 0.0;   // ISO and vertical spindle: X; horizontal spindle: Z
    double second = 0.0;  // ISO and vertical spindle: Y; horizontal spindle: X
};
PlanePoint IsoPlaneAfter(const ProgramLineArray& lines, int last);
// The same for a conversational program: "L" lines set the plane's axes (or add to them with IX,
// IY, IZ), "CC" sets a centre from the tool's place, "CP IPA" turns the tool about it, positive
// from the plane's first axis towards its second (Z to X on a horizontal spindle, X to Y on a
// vertical one).
PlanePoint ConversationalPlaneAfter(const ProgramLineArray& lines, int last, bool isVertical);

// Reads the number of an address word ("X", "IX", "IPA") of a line; false when the line has none.
using AddressReader = bool (*)(const QString& line, QStringView address, double& value);

// Follows the tool line by line through a conversational program in one plane, as
// ConversationalPlaneAfter does; the plane's absolute and incremental address names and the
// reader of address words are the caller's.
struct ConversationalPlaneWalk {
    QStringView first;
    QStringView firstInc;
    QStringView second;
    QStringView secondInc;
    AddressReader read = nullptr;
    PlanePoint at;
    PlanePoint centre;

    void Step(const QString& line);
};

} // namespace zq
