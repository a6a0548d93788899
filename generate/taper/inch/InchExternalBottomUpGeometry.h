#pragma once
// Geometry of the inch external taper programs that climb from the bottom of the thread up.
//
// Z = 0 is the top of the thread, where it has the radii Rmin and Rmaj; below it both radii grow by
// pitch / T per pitch. A loop starts its helix n pitches below Z = 0 on the root radius of that
// depth, enters it along a tangential arc that starts outside the thread on the 45-degree line,
// climbs one or two turns of eight 45-degree arcs (the radius shrinking by pitch / T per turn) and
// leaves along the entry arc turned over, an eighth of a pitch higher.
//
// Every quantity is computed in the order the programs have always computed it: a changed order
// changes last digits of the written values. Pi is the constant 3.141593 (2 pi 6.283186), a little
// larger than pi, so the points at multiples of 90 degrees lie just past the axes.
#include "generate/taper/TaperMember.h"

#include "core/ProgramConstants.h"

#include <QString>

#include <array>
#include <optional>

namespace zq::taper::inch_bottom_up {

inline constexpr double kPi = kPiSixDecimals;
inline constexpr double kTwoPi = kTwoPiSixDecimals;
inline constexpr double kStepDegrees = 22.5;        // helix point spacing, shown as dAlfa
inline constexpr double kStartClearance = 0.03937;  // start circle beyond the major radius (1 mm)
inline constexpr double kApproachClearance = 0.19685;  // added to the tool radius (5 mm)

// The helix point spacing in radians, as the programs compute it.
double AngleStep();

// One loop of the helix, with the points it needs (index 0 unused, as the points are numbered
// from 1).
struct BottomUpLoop {
    double n = 0.0;            // pitches below Z = 0 at which the helix starts
    int turns = 1;             // 1 or 2
    int points = 17;           // 16 * turns + 1
    double M = 0.0;            // major radius at the helix start
    double r = 0.0;            // root radius at the helix start: the first point's radius
    double K = 0.0;            // entry direction, 45 degrees
    double sinK = 0.0, cosK = 0.0;
    double rho = 0.0;          // radius of the entry and of the exit arc
    double S = 0.0;            // start point (S, +-S)
    double A = 0.0;            // approach point (A, +-A)
    double E = 0.0;            // entry-arc centre lies E towards -X from the start point
    double entryHeight = 0.0;  // an eighth of a pitch below the helix start
    double bottomZ = 0.0;      // height of the first helix point, -n * pitch
    std::array<double, 34> X{}, Y{}, Z{};  // helix points 1 .. points (Y unsigned)
    std::array<double, 34> I{}, J{};       // arc centres of the arcs from point i, i odd
    double exitX = 0.0;        // where the exit arc ends (with +-S and exitZ)
    double exitZ = 0.0;
    double leaveX = 0.0;       // where the tool leaves to, with +-A
    double theta = 0.0;        // degrees swept by the entry and exit arcs (conversational only)
    // A cutter whose compensated rapid to the start point would reach into the stock stops at
    // the lead-in point (leadInX, +-leadInY, on the side of the start point) and goes on to the
    // start point by a feed line.
    bool leadIn = false;
    double leadInX = 0.0;
    double leadInY = 0.0;
};

// Computes a loop n pitches deep, of one or two turns. Returns the reason when the loop cannot be
// milled (no tangential entry arc, three helix points on a line, a value that is no number);
// `withTheta` also computes the swept angle of the polar arcs and refuses when it has none.
std::optional<QString> ComputeLoop(const TaperArgs& args, double n, int turns, double angleStep,
                                   bool withTheta, BottomUpLoop& loop);

// Whether the loop's compensated rapid, from its approach point, needs a lead-in, and where it
// lies. Returns the reason when even the rapid to a lead-in point would cross the stock.
std::optional<QString> PlanLeadIn(const TaperArgs& args, BottomUpLoop& loop);

// The X of the rapid that leads the tool round the thread from the deep loop to the top loop:
// the top loop's major radius plus the tool radius plus the approach clearance.
double TransferX(const BottomUpLoop& topLoop, const TaperArgs& args);

// Distance from the thread axis of the nearest point of the straight move from (x1, y1) to
// (x2, y2).
double AxisDistanceOfMove(double x1, double y1, double x2, double y2);

// The rapids between the two loops of a two-loop program, in the plane of the right-hand
// conventional ISO program (the left-hand member mirrors them, at the same distances).
struct TransferPath {
    double transferX = 0.0;
    bool goesRound = false;  // a move at X = transferX takes the tool round before the approach
};

// Plans the transfer from the deep loop to the top loop: when the straight rapid to the top loop's
// approach point, less the tool radius, would come no farther from the axis than the deep loop's
// major radius, the tool first goes round at X = transferX. Refuses when even that path would
// touch the thread.
std::optional<QString> PlanTransfer(const BottomUpLoop& deep, const BottomUpLoop& top,
                                    const TaperArgs& args, TransferPath& path);

// Checks the arguments every bottom-up program needs (radii, tool, loop distance).
std::optional<QString> CheckInputs(const TaperArgs& args);

} // namespace zq::taper::inch_bottom_up
