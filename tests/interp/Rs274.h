#pragma once
// LinuxCNC's stand-alone rs274 interpreter as an independent judge of our ISO programs: the
// controller-only words are turned into rs274 ones, the program is run in batch mode with a tool
// table, and its canonical machining calls become moves.
#include "tests/interp/Moves.h"

#include <QString>

namespace zq::interp {

// The rs274 executable (ZQ_RS274 overrides the path); empty when it is not installed.
QString Rs274Program();

// Turns the words only a controller knows into rs274 ones, and numbers every block with its line
// number (N1, N2 ...) so the interpreter's report names the program line:
//   "%MPF100" (Siemens) -> "%"             "O0001 (..)" / "O10 (..)" -> the comment alone
//   MSG ("text") -> (MSG,text)             "M99" at the end (Mazatrol) -> "M30"
//   "D10 ..." without G41/G42 -> "G43 H10 ..."; "D0" -> "G49" (Siemens tool offsets)
//   "U-" (Siemens 810M radius) and "CR=" (Sinumeric 840D radius) -> "R"
QString NormaliseForRs274(const QString& program);

struct Rs274Result {
    bool ok = false;          // the interpreter read the whole program without an error
    QString error;            // its message and the line it stopped at
    std::vector<Move> moves;  // every motion, in the program's length unit
};

// Runs the (normalised) program. `toolDiameter` goes into the tool table for every tool number
// the program names (H and D words, lengths 0), in the program's unit: 0 gives the programmed
// contour, the tool's diameter gives the path of the tool's centre under cutter compensation.
// Moves come in the program's unit too: a program without G20 is read as written.
Rs274Result RunRs274(const QString& normalisedProgram, double toolDiameter);

// Reads rs274's canonical calls (STRAIGHT_TRAVERSE, STRAIGHT_FEED, ARC_FEED in the X/Y plane),
// each move with the cutter compensation the interpreter's notes announce. With a tool of
// diameter 0 the moves come out in program order, so the notes fall between the right moves.
std::vector<Move> ParseCanonicalCalls(const QString& output);

} // namespace zq::interp
