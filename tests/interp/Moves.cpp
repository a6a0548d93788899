/*
 * Geometry over single moves: the sweep of an arc, a point part way along a move, an approximate
 * length, and a text line for reports. An arc turns about its centre in X/Y while Z and the radius
 * change linearly with the fraction swept.
 */
#include "tests/interp/Moves.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace zq::interp {

namespace {
// Turns radians from atan2 into degrees.
constexpr double kDegrees = 180.0 / std::numbers::pi;
}

double SweepDegrees(const Vec3& start, const Vec3& end, double cx, double cy, bool clockwise,
                    double closeTolerance)
{
    // Ends that meet within the tolerance count as a full turn instead of a zero sweep.
    if (std::hypot(end.x - start.x, end.y - start.y) <= closeTolerance)
        return 360.0;
    const double a0 = std::atan2(start.y - cy, start.x - cx);
    const double a1 = std::atan2(end.y - cy, end.x - cx);
    // The difference lies in (-360, 360) and the loops bring it into (0, 360]: counterclockwise
    // from 90 to 0 degrees is -90, so 270.
    double sweep = (clockwise ? a0 - a1 : a1 - a0) * kDegrees;
    while (sweep <= 0.0)
        sweep += 360.0;
    while (sweep > 360.0)
        sweep -= 360.0;
    return sweep;
}

Vec3 PointOnMove(const Move& move, double fraction)
{
    if (move.kind != MoveKind::Arc) {
        return {move.start.x + (move.end.x - move.start.x) * fraction,
                move.start.y + (move.end.y - move.start.y) * fraction,
                move.start.z + (move.end.z - move.start.z) * fraction};
    }
    const double r = std::hypot(move.start.x - move.cx, move.start.y - move.cy);
    const double a0 = std::atan2(move.start.y - move.cy, move.start.x - move.cx);
    // The angle advances by the given fraction of the sweep, subtracted for clockwise.
    const double turn = move.sweepDegrees / kDegrees * fraction;
    const double a = move.clockwise ? a0 - turn : a0 + turn;
    // The radius is shared out from the start's to the end's, so a spiral's end is met exactly.
    const double r1 = std::hypot(move.end.x - move.cx, move.end.y - move.cy);
    // For example a radius of 5 at the start and 4 at the end gives 4.5 halfway.
    const double rr = r + (r1 - r) * fraction;
    return {move.cx + rr * std::cos(a), move.cy + rr * std::sin(a),
            move.start.z + (move.end.z - move.start.z) * fraction};
}

double ApproximateLength(const Move& move)
{
    const double dz = std::fabs(move.end.z - move.start.z);
    // Plane distance and Z travel are added, not combined by hypot, so the result is never below
    // the straight 3D distance; an arc uses its start radius.
    if (move.kind != MoveKind::Arc)
        return std::hypot(move.end.x - move.start.x, move.end.y - move.start.y) + dz;
    const double r = std::hypot(move.start.x - move.cx, move.start.y - move.cy);
    return r * move.sweepDegrees / kDegrees + dz;
}

std::string Describe(const Move& move)
{
    char text[256];
    const char* kind = move.kind == MoveKind::Rapid ? "rapid" : move.kind == MoveKind::Feed ? "feed" : "arc";
    if (move.kind == MoveKind::Arc) {
        std::snprintf(text, sizeof text, "line %d %s %s (%.4f %.4f %.4f) -> (%.4f %.4f %.4f) centre (%.4f %.4f) %.3f deg",
                      move.line, kind, move.clockwise ? "cw" : "ccw", move.start.x, move.start.y, move.start.z,
                      move.end.x, move.end.y, move.end.z, move.cx, move.cy, move.sweepDegrees);
    } else {
        std::snprintf(text, sizeof text, "line %d %s (%.4f %.4f %.4f) -> (%.4f %.4f %.4f)", move.line, kind,
                      move.start.x, move.start.y, move.start.z, move.end.x, move.end.y, move.end.z);
    }
    return text;
}

} // namespace zq::interp
