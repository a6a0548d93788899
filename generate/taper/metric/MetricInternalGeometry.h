#pragma once
// The geometry of a metric internal conical thread: the helix loops of one program, as points on
// a conical helix joined by 45-degree arcs, with their entry and exit.
#include "generate/taper/TaperMember.h"

#include <QString>

#include <array>
#include <vector>

namespace zq::taper {

enum class InternalDirection {
    TopDown,   // starts at the top of the thread and descends; the radius shrinks
    BottomUp,  // starts at the bottom and climbs; the radius grows
};

// The angle between two helix points, in degrees: 16 points a turn.
inline constexpr double kAngleStepDeg = 22.5;

// One helix loop. Tables are indexed from 1, as the points are numbered.
struct InternalLoop {
    int n = 0;               // points: 16 q + 1 for q turns
    double R0 = 0.0;         // contour radius at point 1
    double startZ = 0.0;     // height of point 1, where the entry arc ends
    double t = 0.0;          // radius of the entry and exit arcs
    double s = 0.0;          // start clearance: 1 or more gives a rapid approach
    double entryAngle = 0.0; // angle of the approach point seen from the thread axis (radians)
    double approachZ = 0.0;  // height of the approach point
    double exitX = 0.0;      // X where the exit arc ends
    double exitZ = 0.0;      // height where the exit arc ends
    std::array<double, 41> X{}, Y{}, Z{};  // helix points
    std::array<double, 41> I{}, J{};      // centre of the arc from point i through i + 1 to i + 2, from point i
};

struct InternalGeometry {
    QString refusal;                 // not empty: no program can be written
    std::vector<InternalLoop> loops; // one loop (block kind 1 or 2) or two (kind 3)
};

// The loops of a program cut from the top down: kind 1 and 2 at the top, kind 3 a second loop
// `teeth` pitches lower. Uses the dispatch's t and s.
InternalGeometry TopDownGeometry(const TaperArgs& args);

// The loops of a program cut from the bottom up: the entry is fitted again for the radii at the
// loop's start depth (kind 1 and 2: `Q` pitches down; kind 3: `teeth` + 1 pitches down, then one
// pitch down with the same entry).
InternalGeometry BottomUpGeometry(const TaperArgs& args);

} // namespace zq::taper
