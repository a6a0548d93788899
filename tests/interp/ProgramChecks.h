#pragma once
// What every thread-milling program must satisfy once an interpreter has turned it into moves:
// round arcs, one pitch of lead per helix turn, the taper's opening per turn, and no rapid move
// that puts the tool's edge into material the program has not cut yet.
#include "tests/interp/Moves.h"

#include <string>
#include <vector>

namespace zq::interp {

// How finely a program writes its numbers: `decimals` places (3 for millimetres, 4 for inches)
// and the interpreter's own report, rounded to 4 places.
struct Precision {
    int decimals = 3;
    int reportDecimals = 4;
    double written() const;   // half a unit of the last written place
    double reported() const;  // half a unit of the last reported place
};

// How many places after the point the program writes its coordinates (X Y Z I J R U and their
// incremental forms): the count most of them have.
int WrittenDecimals(const std::string& program);

// The thread and the tool, in the program's length unit, the thread's axis at X0 Y0 and its top at Z0.
struct ThreadSetting {
    bool internal = true;
    double pitch = 0.0;
    double taper = 0.0;             // 0 for a cylindrical thread, else the taper ratio (16 for 1:16)
    double materialRadius = 0.0;    // internal: the bore's radius; external: the stock's
    double length = 0.0;            // the thread's length below the top
    double toolRadius = 0.0;
    double toolCuttingLength = 0.0; // the cutting part's length above the tool's tip
};

struct Fault {
    int line = 0;
    std::string text;
};

// Every arc's start and end lie at one distance from its centre, within what the written and the
// reported decimals can hold.
std::vector<Fault> CheckArcRadii(const std::vector<Move>& moves, const Precision& precision);

// Every full helix turn (a closed arc that moves along Z) advances one pitch per turn.
std::vector<Fault> CheckHelixTurns(const std::vector<Move>& moves, double pitch, const Precision& precision);

// A taper helix (a run of arcs about the axis) opens by pitch / (2 x taper) in radius per full
// turn: outwards going down for an internal thread, inwards for an external one when the tool
// goes up, and so on (the sign is that of the run's own Z travel and side).
std::vector<Fault> CheckTaperTurns(const std::vector<Move>& moves, const ThreadSetting& thread,
                                   const Precision& precision);

// No rapid move puts the tool's edge into material: for an internal thread, farther from the axis
// than the bore or than what earlier feed moves have cut; for an external one, nearer than the
// stock or what earlier moves have cut; checked within the thread's length and below its top. The
// stock of a conical thread is a cone: `materialRadius` at the top, and 1 / (2 x taper) of the
// depth more (external) or less (internal) below it.
// `moves` is the path of the tool's centre.
std::vector<Fault> CheckRapids(const std::vector<Move>& moves, const ThreadSetting& thread,
                               const Precision& precision);

// The path of the tool's centre from the programmed path (moves with their compensation side),
// as the ISO controllers compensate by default (start-up type A): a compensated move keeps the
// tool `toolRadius` off its left or right side; the move that switches compensation on ends where
// the next move starts, offset square to that move's start; the move that switches it off starts
// where the last compensated move ended. Compensated arcs keep their centre. A compensated arc
// the tool cannot follow (radius not above the tool's) is a fault.
std::vector<Move> ToolCentrePath(const std::vector<Move>& programmed, double toolRadius, std::vector<Fault>* faults);

std::string ToString(const std::vector<Fault>& faults);

} // namespace zq::interp
