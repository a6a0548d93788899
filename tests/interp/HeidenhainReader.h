#pragma once
// A reader of the conversational subset our Heidenhain programs use, turning a program into the
// moves it commands, in the frame of the ISO programs (circles in X/Y, tool axis Z):
//   L  with X Y Z (absolute) and IX IY IZ (incremental), R0 / RL / RR (the moves' compensation
//      side, +1 left, -1 right, until the next L line that names one), FMAX or F
//   CC with X Y (absolute) or IX IY (incremental, from the last programmed position)
//   CP IPA (incremental polar angle, degrees) with the lead along the tool axis, DR+ / DR-
// A horizontal spindle has the tool axis Y and its circles in Z/X; its point (X, Y, Z) is
// (X, -Z, Y) in the ISO frame, a rotation, so DR+ stays counterclockwise.
// BEGIN PGM, END PGM, TOOL CALL and ";" comments move nothing.
#include "tests/interp/Moves.h"

#include <QString>

namespace zq::interp {

struct ConversationalResult {
    bool ok = true;
    QString error;  // the first line the reader does not understand, with its number
    std::vector<Move> moves;
};

ConversationalResult ReadHeidenhain(const QString& program, bool verticalSpindle);

} // namespace zq::interp
