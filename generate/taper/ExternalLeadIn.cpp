#include "generate/taper/ExternalLeadIn.h"

#include <algorithm>
#include <cmath>

namespace zq::taper {

namespace {

// The distance from the thread axis of the nearest point of the straight move from (x1, y1) to
// (x2, y2).
double NearestToAxis(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double span = dx * dx + dy * dy;
    const double u = span > 0.0 ? std::clamp(-(x1 * dx + y1 * dy) / span, 0.0, 1.0) : 0.0;
    return std::hypot(x1 + u * dx, y1 + u * dy);
}

} // namespace

ExternalLeadIn PlanExternalLeadIn(const ExternalEntry& entry)
{
    ExternalLeadIn leadIn;
    if (!(entry.stockRadius > 0.0))
        return leadIn;  // the rapid runs above the stock
    const double s = entry.s;
    const double rt = entry.toolRadius;
    // The outward normal n of the entry arc at the entry start E = (s, s); the tool stands at
    // P = E + rt n. The arc turns clockwise, so its direction there is t = (n.y, -n.x).
    const double rho = std::hypot(s - entry.centreX, s);
    const double nx = (s - entry.centreX) / rho;
    const double ny = s / rho;
    const double tx = ny;
    const double ty = -nx;
    const double px = s + rt * nx;
    const double py = s + rt * ny;
    const auto clears = [&](double x, double y) {
        return NearestToAxis(entry.fromX, entry.fromY, x, y) - rt >= entry.stockRadius;
    };
    if (clears(px, py))
        return leadIn;
    leadIn.needed = true;
    // Back from E along the tangent by L, the tool stands at P - L t; L puts it at the start
    // circle's radius plus the tool's: |P - L t| = |E| + rt, the larger root of
    // L^2 - 2 a L + |P|^2 - c^2 = 0 with a = P . t and c = |E| + rt.
    const double c = std::hypot(s, s) + rt;
    const double a = px * tx + py * ty;
    const double radicand = a * a + c * c - (px * px + py * py);
    const double length = radicand >= 0.0 ? a + std::sqrt(radicand) : std::nan("");
    leadIn.x = s - length * tx;
    leadIn.y = s - length * ty;
    leadIn.throughStock = !(length > 0.0) || !std::isfinite(leadIn.x) || !std::isfinite(leadIn.y)
        || !clears(px - length * tx, py - length * ty);
    return leadIn;
}

double ExternalStockRadius(double majorRadius, double T, double z)
{
    return z < 0.0 ? majorRadius + -z / T : 0.0;
}

} // namespace zq::taper
