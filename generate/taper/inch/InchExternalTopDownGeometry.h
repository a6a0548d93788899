#pragma once
// The tool path of the external inch taper programs cut from the top down (right-hand climb and
// left-hand conventional): one or two loops of a conical helix, each entered and left along a
// tangential arc. The path is computed completely before a line is written, so that a thread
// whose entry arc cannot be built is refused with nothing written.
//
// Coordinates are those of the left-hand conventional path: the start point lies at (S, -S), the
// helix turns counter-clockwise seen from +Z and Z_k is the depth below the loop's top. The
// right-hand climb programs write the same numbers mirrored across the XZ plane.
#include "generate/taper/TaperMember.h"

#include "core/ProgramConstants.h"

#include <array>
#include <optional>

namespace zq::taper::inchtd {

// The program constants: pi and 2 pi as the programs write them, the step of the helix in
// degrees, the radial clearance of the start circle beyond the major radius (1 mm) and the
// clearance added to the tool radius for the approach point (5 mm).
inline constexpr double kPi = kPiSixDecimals;
inline constexpr double kTwoPi = kTwoPiSixDecimals;
inline constexpr double kStepDegrees = 22.5;
inline constexpr double kStartClearance = 0.03937;
inline constexpr double kApproachClearance = 0.19685;

// How the square under the root of the entry angle is taken: the right-hand climb program
// spells out (M + c) sin K (M + c) sin K left to right, the left-hand conventional program uses
// the start coordinate times itself.
enum class EntryAngleSquare { SpelledOut, StartTimesStart };

// The entry of one loop, from its root radius r and major radius M.
struct LoopEntry {
    double sinK = 0.0;
    double cosK = 0.0;
    double S = 0.0;      // start point coordinate (M + c) sin K; the start point is (S, -S)
    double rho = 0.0;    // radius of the entry arc and of the exit arc
    double E = 0.0;      // rho - (r - S): the entry centre lies E towards -X from the start point
    double A = 0.0;      // approach point coordinate
    double theta = 0.0;  // degrees swept by the entry and the exit arc (conversational programs)
};

inline constexpr int kMaxPoints = 33;

// One loop of the helix.
struct HelixLoop {
    double r = 0.0;      // root radius at the loop's first point
    double M = 0.0;      // major radius at the loop's first point
    double depth = 0.0;  // depth of the loop's first point below the thread's top
    LoopEntry entry;
    int n = 0;  // helix points 1 .. n (17 or 33)
    std::array<double, kMaxPoints + 1> X{}, Y{}, Z{};  // index 0 unused; Z as depth below the top
    std::array<double, kMaxPoints + 1> I{}, J{};       // arc h = 1, 3, .. n - 2: centre offset from point h
    double exitX = 0.0;      // X where the exit arc ends: X_n + S - r
    double exitHeight = 0.0; // height where it ends: -(P 45 / 360 + Z_n)
    double leaveX = 0.0;     // X_n + A - r
    // A cutter whose compensated rapid to the start point would reach into the stock stops at
    // the lead-in point (leadInX, leadInY) and goes on to the start point by a feed line.
    bool leadIn = false;
    double leadInX = 0.0;
    double leadInY = 0.0;
};

struct TopDownPath {
    double stepRadians = 0.0;
    double entryHeight = 0.0;  // P 45 / 360, above the first loop's top
    HelixLoop first;
    bool twoLoops = false;
    // Two loops only:
    double transferX = 0.0;           // Rt + Rmaj + C5 with the first loop's major radius
    double secondEntryHeight = 0.0;   // one eighth of a pitch above the second loop's top
    double secondTopHeight = 0.0;     // height of the second loop's first point
    HelixLoop second;
};

// The path of block kind Q (1, 2 or 3) for the arguments, or nullopt with the reason in *refusal.
// withEntryAngle: compute theta as well (and refuse when it cannot be computed).
std::optional<TopDownPath> PlanTopDownPath(const TaperArgs& args, bool withEntryAngle,
                                           EntryAngleSquare square, QString* refusal);

} // namespace zq::taper::inchtd
