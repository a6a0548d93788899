#pragma once
// A program as a list of tool moves, as an interpreter executes it: rapid and feed lines, and arcs
// in the X/Y plane with a lead along Z. Positions are in the program's own length unit.
#include <string>
#include <vector>

namespace zq::interp {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

enum class MoveKind { Rapid, Feed, Arc };

struct Move {
    MoveKind kind = MoveKind::Feed;
    Vec3 start;
    Vec3 end;
    // Arcs only: the centre in the X/Y plane, the direction (true clockwise) and the swept angle
    // in degrees (360 for a full turn, more when the arc winds several times).
    double cx = 0.0;
    double cy = 0.0;
    bool clockwise = false;
    double sweepDegrees = 0.0;
    int line = 0;  // the source line (1-based) the move came from, 0 when unknown
    // Cutter compensation while the move runs: 0 off, +1 left (G41), -1 right (G42).
    int side = 0;
};

// The swept angle, in degrees, from `start` to `end` about (cx, cy) in the given direction; a
// closed arc (start and end closer than `closeTolerance` in the plane) is one full turn.
double SweepDegrees(const Vec3& start, const Vec3& end, double cx, double cy, bool clockwise,
                    double closeTolerance);

// The point of an arc move after `fraction` (0..1) of its sweep, the lead shared out evenly.
Vec3 PointOnMove(const Move& move, double fraction);

// A move's length in the plane (for an arc: its arc length) plus its Z travel.
double ApproximateLength(const Move& move);

std::string Describe(const Move& move);

} // namespace zq::interp
