#pragma once
// The 32 conical-thread generators ("members"): one for each thread side, unit, hand, milling
// method and program language. Each takes the numeric arguments the taper dispatch prepares and
// writes one complete program, or refuses with a message and writes nothing.
//
// Members are grouped in six families that share their geometry (metric/inch x internal,
// external cut from the top down, external cut from the bottom up); within a family the hand and
// method twins differ only by the data of their row in the member table.
#include "core/JobEnums.h"

#include <QString>
#include <QStringView>

#include <span>

namespace zq::taper {

// The numeric arguments of a generator call, in the call's order. Lengths in program units
// (millimetres for metric members, inches for inch members); feeds and Zr as the operation
// record holds them.
struct TaperArgs {
    double t = 0.0;             // entry-arc radius (internal members only)
    double s = 0.0;             // start clearance, already fitted (internal members only)
    double Rmin = 0.0;          // minor radius
    double Rmaj = 0.0;          // major radius
    double pitch = 0.0;         // pitch
    double T = 0.0;             // taper: 1 / tan of the half cone angle
    double N = 0.0;             // spindle speed, its whole part (not bounded by any integer type)
    double approachFeed = 0.0;  // Fa
    double feed = 0.0;          // F
    double Rt = 0.0;            // tool radius
    qint16 Q = 0;               // block kind: 1 one turn, 2 two turns, 3 two loops of one turn
    qint16 teeth = 0;           // pitches between the two loops of block kind 3
    double Zr = 0.0;            // retraction height
    double cycles = 0.0;        // helix cycles (for the program-name line)
};

// The four job-state values that the conversational members leave for the incremental
// conversion. A member changes only those it writes; the others keep what they held.
struct TaperXValues {
    double TaperEntryX1 = 0.0;
    double TaperExitX1 = 0.0;
    double TaperEntryX2 = 0.0;
    double TaperExitX2 = 0.0;
};

// What one member call gives.
struct TaperOutcome {
    bool written = false;  // false: refused; `refusal` says why and `program` is empty
    QString program;       // lines joined with CR LF, none after the last
    QString refusal;       // the message for the user (current language) when refused
    // The program's own geometry, for the transformations (incremental conversion, merge):
    bool twoLoops = false;       // the program cuts two loops (block kind 3)
    double exitX1 = 0.0;         // signed X where loop 1's exit arc ends, as the program writes it
    double exitX2 = 0.0;         // the same for loop 2 (two loops only)
};

enum class TaperFamily {
    MetricInternal,
    MetricExternalTopDown,
    MetricExternalBottomUp,
    InchInternal,
    InchExternalTopDown,
    InchExternalBottomUp,
};

struct TaperMember;
using TaperWriter = TaperOutcome (*)(const TaperMember& member, const TaperArgs& args, TaperXValues& state);

// One row of the member table.
struct TaperMember {
    const char* name;  // e.g. "WriteTaperInternalRHClimbIsoMetric"
    ThreadSide side;
    UnitSystem units;
    ThreadHand hand;
    MillingMethod method;
    Dialect dialect;
    TaperFamily family;
    TaperWriter write;  // the family's writer
};

// All 32 members, in the order of the dispatch table (internal mm, internal inch, external mm,
// external inch; right hand climb, right conventional, left climb, left conventional; ISO then
// conversational).
std::span<const TaperMember> TaperMembers();

// The member of that name, or nullptr.
const TaperMember* FindTaperMember(QStringView name);

// The member for a thread, or nullptr.
const TaperMember* FindTaperMember(ThreadSide side, UnitSystem units, ThreadHand hand,
                                   MillingMethod method, Dialect dialect);

// Runs a member: its family writer, after the checks every member shares.
TaperOutcome RunTaperMember(const TaperMember& member, const TaperArgs& args, TaperXValues& state);

// A refusal with a message.
TaperOutcome Refused(const QString& message);

} // namespace zq::taper
