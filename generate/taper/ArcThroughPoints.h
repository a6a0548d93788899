#pragma once
// The helix of a conical program is written as arcs, each the circle through three consecutive
// points of the helix. Every taper family computes that circle the same way, here.

namespace zq::taper {

struct ThreePointArc {
    double D;  // twice the cross product of the two chords: 0 when the points lie on a line
    double I;  // the centre relative to the first point (not finite when D is 0)
    double J;
};

inline ThreePointArc ArcThroughThreePoints(double x0, double y0, double x1, double y1, double x2, double y2)
{
    const double dx1 = x1 - x0;
    const double dy1 = y1 - y0;
    const double dx2 = x2 - x0;
    const double dy2 = y2 - y0;
    const double D = 2 * (dy1 * dx2 - dy2 * dx1);
    return {D, ((dx2 * dx2 + dy2 * dy2) * dy1 - (dx1 * dx1 + dy1 * dy1) * dy2) / D,
            ((dx1 * dx1 + dy1 * dy1) * dx2 - (dx2 * dx2 + dy2 * dy2) * dx1) / D};
}

} // namespace zq::taper
