#pragma once
// The chamfer path of a chamfering tool, inserted right after an internal thread program's first
// move down the tool axis: a plunge to the chamfer depth, a half circle out to the chamfer radius,
// a full circle about the thread axis, a half circle back and a rapid return to the height it
// started from, so that the program goes on from the same point.
#include "core/Notifier.h"
#include "core/SummarySink.h"
#include "model/JobValues.h"
#include "transform/ProgramLines.h"

#include <QString>

#include <vector>

namespace zq {

class MoveWriter;

// What the chamfer path is made of (lengths in mm, feed per tooth in mm).
struct ChamferJob {
    int controllerIndex = 0;
    bool inch = false;
    bool climb = true;           // Method "Climb"; anything else mills conventionally
    double D2 = 0.0;             // tool cutting diameter
    double Dc = 0.0;             // chamfer diameter
    double L1 = 0.0;             // tool reach
    double gap = 0.0;            // gap kept from the minor diameter
    double Di = 0.0;             // minor diameter
    double fz = 0.0;             // feed per tooth
    double z = 0.0;              // inserts that cut
    double spindleSpeed = 0.0;   // rpm, as the operation record gives it
    double approach = 0.0;       // percent
};

// The path's numbers: plunge and circle radius in mm, the two feeds in whole mm/min.
struct ChamferValues {
    double dz = 0.0;
    double l = 0.0;
    double fa = 0.0;
    double fc = 0.0;
    double N = 0.0;              // the spindle speed as a whole number
    double startZ = 0.0;         // the height the path starts from (program units)
};

// `startZ` is the tool's height at the insertion point, in program units.
ChamferValues ComputeChamferValues(const ChamferJob& job, double startZ);

// The path in the writer's dialect: five ISO lines (Head "G91"), or eight conversational ones (Heads
// "L", "CC", "CP", "CC", "CP", "CC", "CP", "L").
ProgramLineArray BuildChamferPath(const MoveWriter& writer, const ChamferJob& job, const ChamferValues& values);

// Inserts the path into the program of an internal thread. Returns true when it was inserted.
// A program without its marker line ("H10"; "D10" for Siemens 810M and Sinumeric 840D; the
// spindle line "... M3", with or without "R0", or else a line with "R0", for
// the conversational programs), or whose marker line is its last line, is refused with a message
// and left unchanged; so is a job whose numbers cannot be computed. `values`, when given, receives
// the numbers used. A refusal's message goes to `refusal` when given; nothing is shown.
bool AddIsoChamfer(QString& program, const ChamferJob& job, ChamferValues* values = nullptr,
                   Refusal* refusal = nullptr);
bool AddHeidenhainChamfer(QString& program, const ChamferJob& job, bool isVertical, ChamferValues* values = nullptr,
                          Refusal* refusal = nullptr);

// The job's chamfer, from its values (the catalogue facts read): nothing for an external thread or
// a controller index outside the controller table; otherwise the path of the controller's dialect
// and plane. Returns true when a path was inserted; `values`, when given, then receives the
// numbers used: the start height and the two feeds (fa, fc, mm/min)
// that Finish stores in the operation record. A chamfer circle with no room (see
// model/ChamferRoom.h) is refused; its message goes to `refusal` when given. The summary line the
// path's spindle speed refreshes goes to `summaryLines` when given, for Finish to write, whether
// the path was inserted or not; nothing is written here.
bool AddChamfer(QString& program, const JobValues& job, ChamferValues* values = nullptr, Refusal* refusal = nullptr,
                std::vector<SummaryLine>* summaryLines = nullptr);

} // namespace zq
