#pragma once
// The tool path of an internal conical thread in inches, before it is written in either language:
// the loops of helix points, the circle through every three of them, and the entry and exit arcs
// that lead the compensated tool onto and off the helix.
//
// Two helix classes share this geometry. Top-down loops start at the top of the thread and
// descend; they use the entry-arc radius and start clearance that the dispatch fitted at the top.
// Bottom-up loops start some pitches below the top and climb; they fit their own clearance and
// entry-arc radius at the bottom of their first loop.
//
// Every formula is evaluated in the order the path is defined by, each named value stored as a
// double before it is used, so that the printed fourth decimals are reproducible.
#include "generate/taper/TaperMember.h"

#include "core/ProgramConstants.h"

#include <array>
#include <optional>

namespace zq::taper {

// The generators' own constants for pi and 2 pi, and the sampling step (22.5 degrees) in radians.
inline constexpr double kInchTaperPi = kPiSixDecimals;
inline constexpr double kInchTaperTwoPi = kTwoPiSixDecimals;
double InchTaperStepRadians();

// One run of helix points with its entry and exit arcs.
struct InchHelixLoop {
    static constexpr int kTableSize = 41;  // indices 0 .. 40; a loop uses 1 .. n
    int n = 0;                  // points: 17 (one turn) or 33 (two turns)
    double Rb = 0.0;            // radius at point 1
    double startZ = 0.0;        // height of the start-height line, where the entry arc begins
    double entryEndZ = 0.0;     // height of point 1, where the entry arc ends
    double entryX = 0.0;        // Rb - t: X of the compensated entry point
    double exitX = 0.0;         // X_n - t: X where the exit arc ends
    double exitZ = 0.0;         // height where the exit arc ends
    std::array<double, kTableSize> X{}, Y{}, Z{};  // helix points
    std::array<double, kTableSize> I{}, J{};       // centre of arc e (odd e) from point e
};

// The path of one call.
struct InchInternalPath {
    bool topDown = true;
    int loopCount = 0;          // 0 (no block), 1 or 2
    double t = 0.0;             // entry-arc radius, the same in both loops
    bool rapidApproach = false; // the clearance reached its cap of 1 / 25.4: rapid approach
    std::array<InchHelixLoop, 2> loops{};
};

// The path, or the reason why none can be written (a division by zero, the root of a negative
// number, a value that is not finite, an entry arc without radius).
struct InchInternalPlan {
    std::optional<InchInternalPath> path;
    QString refusal;
};

InchInternalPlan PlanInchInternalTopDown(const TaperArgs& args);
InchInternalPlan PlanInchInternalBottomUp(const TaperArgs& args);

} // namespace zq::taper
