/*
 * Computes the numbers of the inch external bottom-up taper programs. The code checks the inputs,
 * then builds the radii, start, approach and exit points and the 45-degree arc centres of one
 * helix loop. It also plans the lead-in before the compensated rapid and the rapid path between
 * two loops. Each step either returns a refusal message or fills a struct the caller owns.
 * ComputeLoop must run before PlanLeadIn, and before PlanTransfer on both loops, because those
 * steps read the start, approach and radius fields it writes.
 */
#include "generate/taper/inch/InchExternalBottomUpGeometry.h"

#include "core/ProgramMessages.h"
#include "generate/taper/ArcThroughPoints.h"
#include "generate/taper/ExternalLeadIn.h"
#include "generate/taper/TaperNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zq::taper::inch_bottom_up {

namespace {

// Only the slots ComputeLoop fills are tested: points 1 .. points and arc centres at odd i up to
// points - 2. Slot 0 and any slot beyond the last point are ignored.
bool AllFinite(const BottomUpLoop& loop)
{
    const double singles[] = {loop.M, loop.r, loop.rho, loop.S, loop.A, loop.E, loop.entryHeight,
                              loop.bottomZ, loop.exitX, loop.exitZ, loop.leaveX, loop.theta};
    for (double v : singles)
        if (!std::isfinite(v))
            return false;
    for (int k = 1; k <= loop.points; ++k)
        if (!std::isfinite(loop.X[k]) || !std::isfinite(loop.Y[k]) || !std::isfinite(loop.Z[k]))
            return false;
    for (int i = 1; i <= loop.points - 2; i += 2)
        if (!std::isfinite(loop.I[i]) || !std::isfinite(loop.J[i]))
            return false;
    return true;
}

QString Unmillable()
{
    return Message(Msg::HelixNotComputable);
}

} // namespace

// 22.5 x 2 x kPi / 360 with the six-decimal pi comes out slightly larger than pi / 8. The order of
// the products is kept so the last digits match the programs.
double AngleStep()
{
    return kStepDegrees * 2 * kPi / 360;
}

// The negated comparisons also refuse NaN. Rmaj must be strictly above Rmin. Teeth is checked only
// for block kind 3, where it is the loop distance: negative values and the qint16 maximum are
// refused.
std::optional<QString> CheckInputs(const TaperArgs& args)
{
    if (!(args.T > 0.0) || !std::isfinite(args.T))
        return Message(Msg::TaperNotPositive);
    if (!(args.pitch > 0.0) || !std::isfinite(args.pitch))
        return Message(Msg::PitchNotPositive);
    if (!(args.Rmin > 0.0) || !std::isfinite(args.Rmin))
        return Message(Msg::RootRadiusNotPositive);
    if (!(args.Rmaj > args.Rmin) || !std::isfinite(args.Rmaj))
        return Message(Msg::MajorNotAboveRoot);
    if (!(args.Rt > 0.0) || !std::isfinite(args.Rt))
        return Message(Msg::ToolRadiusNotPositive);
    if (args.Q == 3) {
        if (args.teeth < 0)
            return Message(Msg::LoopsNegative)
                .arg(args.teeth);
        if (args.teeth == std::numeric_limits<qint16>::max())
            return Message(Msg::LoopsTooFar)
                .arg(args.teeth);
    }
    return std::nullopt;
}

// The struct is reset first, so nothing from an earlier call survives. One turn gives 17 points
// and two turns give 33, both within the 34-slot arrays.
std::optional<QString> ComputeLoop(const TaperArgs& args, double n, int turns, double angleStep,
                                   bool withTheta, BottomUpLoop& loop)
{
    const double P = args.pitch;
    const double T = args.T;
    loop = BottomUpLoop{};
    loop.n = n;
    loop.turns = turns;
    loop.points = 16 * turns + 1;

    // Radii at the helix start: (1 / T) x pitch x n, then the radius at the top.
    loop.M = 1 / T * P * n + args.Rmaj;
    loop.r = 1 / T * P * n + args.Rmin;
    loop.K = 90 * kPi / 360;
    loop.sinK = std::sin(loop.K);
    loop.cosK = std::cos(loop.K);

    // With the example above, (0.5078125 + 0.03937) x cos K is about 0.38692, so offAxis is about
    // 0.4578125 - 0.38692 = 0.07089. This is positive, so an entry arc exists.
    const double offAxis = loop.r - (loop.M + kStartClearance) * loop.cosK;
    if (!(offAxis > 0.0)) {
        // The start circle at 45 degrees reaches the root circle: no tangential entry arc.
        return Message(Msg::ThreadTooSmallForEntryArc)
            .arg(MessageLength(loop.r) + QStringLiteral(" in"), MessageLength((loop.M + kStartClearance) * loop.cosK) + QStringLiteral(" in"));
    }
    const double sx = (loop.M + kStartClearance) * loop.sinK;
    // rho is the radius of the circle centred on the X axis at (r - rho, 0) that passes through
    // the first helix point (r, 0) and the start point. Because its centre lies on the X axis, the
    // arc meets the helix tangentially. In the example, (0.38692^2 + 0.07089^2) / 0.14178 gives
    // about 1.0914.
    loop.rho = (sx * sx + offAxis * offAxis) / (offAxis * 2);
    loop.entryHeight = -(P * 45 / 360) - n * P;
    loop.S = (loop.M + kStartClearance) * loop.sinK;
    loop.A = (args.Rt + kApproachClearance) * loop.sinK + loop.S;
    // E is the start point's X minus the centre's X. In the example, 1.0914 - 0.07089 gives about
    // 1.0205. A NaN value also fails the test below.
    loop.E = loop.rho - (loop.r - loop.S);
    if (!(loop.E >= 0.0)) {
        // The entry-arc centre would lie beyond the start point: the arc would not run round the
        // thread from outside.
        return Message(Msg::RootTooLargeForMajor)
            .arg(MessageLength(loop.r) + QStringLiteral(" in"), MessageLength(loop.M) + QStringLiteral(" in"));
    }
    loop.bottomZ = -(n * P);

    if (withTheta) {
        // This is the angle of the start point seen from the entry-arc centre. In the example,
        // atan(0.38692 / sqrt(1.19115 - 0.14971)) is about 20.8 degrees.
        const double underRoot = loop.rho * loop.rho - loop.S * loop.S;
        if (!(underRoot > 0.0))
            return Message(Msg::EntryArcNoAngle);
        loop.theta = std::atan(loop.S / std::sqrt(underRoot)) * 180 / kPi;
    }

    // Each 2 x pi of angle shrinks the radius by pitch / T and raises Z by one pitch. In the
    // example the radius shrinks by 0.0039 inch per turn. Point 17 lies at 16 steps, just past one
    // full turn.
    for (int k = 1; k <= loop.points; ++k) {
        const double a = (k - 1) * angleStep;
        const double R = loop.r - (a * P) / (T * 2 * kPi);
        loop.X[k] = R * std::cos(a);
        loop.Y[k] = R * std::sin(a);
        loop.Z[k] = (a * P) / kTwoPi - n * P;
    }
    // Odd point i, i + 1 and i + 2 define one arc, so each turn has eight arcs. A zero D means the
    // three points lie on a line.
    for (int i = 1; i <= loop.points - 2; i += 2) {
        const ThreePointArc arc = ArcThroughThreePoints(loop.X[i], loop.Y[i], loop.X[i + 1], loop.Y[i + 1],
                                                        loop.X[i + 2], loop.Y[i + 2]);
        if (arc.D == 0.0 || !std::isfinite(arc.D))
            return Unmillable();
        loop.I[i] = arc.I;
        loop.J[i] = arc.J;
    }
    const int last = loop.points;
    // The exit and leave points are the last helix point shifted along X by S - r and A - r. The
    // exit Z rises an eighth of a pitch, mirroring the entry height.
    loop.exitX = loop.X[last] + loop.S - loop.r;
    loop.exitZ = P * 45 / 360 + loop.Z[last];
    loop.leaveX = loop.X[last] + loop.A - loop.r;

    if (!AllFinite(loop))
        return Unmillable();
    return std::nullopt;
}

std::optional<QString> PlanLeadIn(const TaperArgs& args, BottomUpLoop& loop)
{
    // In the frame of the left-hand climb member: start point (S, S), the entry arc clockwise
    // about (r - rho, 0), the approach point (A, A).
    ExternalEntry entry;
    entry.s = loop.S;
    entry.centreX = loop.r - loop.rho;
    entry.fromX = loop.A;
    entry.fromY = loop.A;
    entry.toolRadius = args.Rt;
    entry.stockRadius = ExternalStockRadius(args.Rmaj, args.T, loop.entryHeight);
    // Refused when even the rapid to the lead-in point would cross the stock. Otherwise the plan's
    // need flag and point are copied into the loop.
    const ExternalLeadIn leadIn = PlanExternalLeadIn(entry);
    if (leadIn.throughStock)
        return Message(Msg::EntryThroughStock);
    loop.leadIn = leadIn.needed;
    loop.leadInX = leadIn.x;
    loop.leadInY = leadIn.y;
    return std::nullopt;
}

double TransferX(const BottomUpLoop& topLoop, const TaperArgs& args)
{
    return topLoop.M + args.Rt + kApproachClearance;
}

// The origin is projected onto the segment, with t clamped to the segment's ends. A zero-length
// move keeps t = 0, which gives the start point's distance. Example: from (1, -1) to (1, 1), t = 2
// / 4 = 0.5, the nearest point is (1, 0) and the distance is 1.
double AxisDistanceOfMove(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(-(x1 * dx + y1 * dy) / length2, 0.0, 1.0);
    return std::hypot(x1 + t * dx, y1 + t * dy);
}

std::optional<QString> PlanTransfer(const BottomUpLoop& deep, const BottomUpLoop& top,
                                    const TaperArgs& args, TransferPath& path)
{
    path.transferX = TransferX(top, args);
    // The moves as the right-hand conventional ISO program writes them: out from the deep loop's
    // leave point (leaveX, A1) to (transferX, A2), then to the top loop's approach point (A2, -A2).
    const double tx = path.transferX;
    // A move counts as touching when its closest approach to the axis, less the tool radius,
    // reaches no farther out than the deep loop's major radius.
    const auto touches = [&](double x1, double y1, double x2, double y2) {
        return AxisDistanceOfMove(x1, y1, x2, y2) - args.Rt <= deep.M;
    };
    path.goesRound = touches(tx, top.A, top.A, -top.A);

    // The rapid out of the deep loop is always tested. The two moves round at X = transferX are
    // tested only when the direct line has touched.
    bool clear = !touches(deep.leaveX, deep.A, tx, top.A);
    if (path.goesRound)
        clear = clear && !touches(tx, top.A, tx, -top.A) && !touches(tx, -top.A, top.A, -top.A);
    if (!clear) {
        return Message(Msg::LoopsCutTheThread).arg(args.teeth);
    }
    return std::nullopt;
}

} // namespace zq::taper::inch_bottom_up
