#pragma once
// The toolpath of an external metric taper thread, as positions in the program frame: the thread
// axis at X = 0, Y = 0, Z = 0 at the top of the thread and negative downwards. Positions are those
// of the unmirrored members (right-hand climb from the top down, left-hand climb from the bottom
// up); the mirrored twins write every Y and J with the opposite sign.
//
// A loop is one entry arc, its helix arcs and one exit arc. It enters on a tangential arc from
// the point on the 45-degree line one millimetre outside its major radius and leaves on the mirror
// image of that arc.
#include "generate/taper/TaperMember.h"

#include "core/ProgramConstants.h"

#include <QString>

#include <optional>
#include <vector>

namespace zq::taper::metric_ext {

// The constants of the taper programs: pi and 2 pi to six decimals, as every program has used.
inline constexpr double kPi = kPiSixDecimals;
inline constexpr double kTwoPi = kTwoPiSixDecimals;
inline constexpr double kAlfaDegrees = 22.5;  // one helix step, printed as dAlfa

// The angle of the entry start line (a hair above 45 degrees) and one helix step, in radians.
double EntryAngle();
double HelixStep();

struct Position {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One loop, computed from its root radius r, major radius M and depth offset z0.
struct TaperLoop {
    double r = 0.0;             // root radius at the loop's first helix point
    double M = 0.0;             // major radius at the same height
    double z0 = 0.0;            // the first helix point lies at Z = -z0
    int n = 0;                  // helix points: 17 for one turn, 33 for two
    double entryRadius = 0.0;   // radius of the entry arc (and of the exit arc)
    double entryStart = 0.0;    // X and Y of the entry start, on the 45-degree line
    double approach = 0.0;      // X and Y of the approach point, further out on that line
    double entryOffset = 0.0;   // X distance from the entry start to the entry arc's centre
    double startZ = 0.0;        // Z of the rapid before the entry
    // A cutter whose compensated rapid to the entry start would reach into the stock stops at
    // the lead-in point instead and goes on to the entry start by a feed line.
    bool leadIn = false;
    double leadInX = 0.0;
    double leadInY = 0.0;
    std::vector<Position> points;  // helix points 1..n at [0..n-1]
    // Centre offset (I, J) of the helix arc that starts at point i (1-based), at [i - 1]; only
    // odd i up to n - 2 are used.
    std::vector<double> arcI;
    std::vector<double> arcJ;
    Position exitEnd;           // where the exit arc ends
    double retractX = 0.0;      // the retract point; its Z is exitEnd.z
    double retractY = 0.0;
    double entryArcAngle = 0.0; // degrees the entry (and exit) arc turns about its centre

    const Position& point(int k) const { return points[static_cast<std::size_t>(k - 1)]; }
    double I(int i) const { return arcI[static_cast<std::size_t>(i - 1)]; }
    double J(int i) const { return arcJ[static_cast<std::size_t>(i - 1)]; }
};

// The plan of one program.
struct TaperPlan {
    std::vector<TaperLoop> loops;  // one loop, or two for block kind 3 (in the order cut)
    double sideClearanceX = 0.0;   // block kind 3: X of the moves between the loops
    // Block kind 3 from the bottom up: the straight rapid to loop 2's approach point would pass
    // through loop 1's thread, so the program goes round at sideClearanceX first.
    bool goRound = false;
};

// Plans the program of the top-down family (right-hand climb, left-hand conventional), or says
// why no program can be written.
std::optional<TaperPlan> PlanTopDown(const TaperArgs& args, QString* refusal);
// The same for the bottom-up family (left-hand climb, right-hand conventional).
std::optional<TaperPlan> PlanBottomUp(const TaperArgs& args, QString* refusal);

// The closest distance to the thread axis of the straight move from (x1, y1) to (x2, y2).
double ClosestDistanceToAxis(double x1, double y1, double x2, double y2);

// Number words of the programs: "0.0000", "0.0" and "0" in the user's decimal separator.
QString F4(double value);
QString F1(double value);
QString F0(double value);
// The value rounded to four decimals and written without trailing zeros or a trailing decimal
// point; a value that rounds to zero is "0".
QString ShortF4(double value);

} // namespace zq::taper::metric_ext
