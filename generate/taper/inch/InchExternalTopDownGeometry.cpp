#include "generate/taper/inch/InchExternalTopDownGeometry.h"

#include "core/ProgramMessages.h"
#include "generate/taper/ArcThroughPoints.h"
#include "generate/taper/ExternalLeadIn.h"
#include "generate/taper/TaperNumbers.h"

#include <cmath>

namespace zq::taper::inchtd {

namespace {

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The entry of a loop whose first point has root radius r and major radius M. Every formula is
// evaluated in the order the programs have always used.
std::optional<LoopEntry> PlanEntry(double r, double M, double Rt, bool withEntryAngle,
                                   EntryAngleSquare square, const QString& loopName, QString* refusal)
{
    LoopEntry e;
    const double K = 90.0 * kPi / 360.0;
    e.sinK = std::sin(K);
    e.cosK = std::cos(K);
    const double Mc = M + kStartClearance;
    const double Sc = Mc * e.cosK;
    e.S = Mc * e.sinK;
    const double Ds = r - Sc;
    const double divisor = Ds * 2.0;
    if (divisor == 0.0 || !std::isfinite(divisor)) {
        *refusal = Message(Msg::LoopNoEntryArc)
                       .arg(loopName, MessageLength(r));
        return std::nullopt;
    }
    e.rho = (e.S * e.S + Ds * Ds) / divisor;
    if (!(e.rho > 0.0) || !std::isfinite(e.rho)) {
        *refusal = Message(Msg::LoopEntryArcInside)
                       .arg(loopName, MessageLength(r), MessageLength(Sc));
        return std::nullopt;
    }
    e.E = e.rho - (r - e.S);
    if (e.E < 0.0) {
        // The centre of the entry arc would lie beyond the start point: the arc would turn more
        // than a quarter and its centre offset would be written with a second minus.
        *refusal = Message(Msg::LoopRootTooLarge)
                       .arg(loopName, MessageLength(r), MessageLength(M));
        return std::nullopt;
    }
    e.A = (Rt + kApproachClearance) * e.sinK + e.S;
    if (withEntryAngle) {
        const double squareOfStart = square == EntryAngleSquare::SpelledOut
            ? Mc * e.sinK * Mc * e.sinK
            : e.S * e.S;
        const double underRoot = e.rho * e.rho - squareOfStart;
        if (!(underRoot > 0.0)) {
            *refusal = Message(Msg::LoopNoEntryAngle)
                           .arg(loopName, MessageLength(r));
            return std::nullopt;
        }
        const double numerator = Mc * e.sinK;
        e.theta = std::atan(numerator / std::sqrt(underRoot)) * 180.0 / kPi;
    }
    if (!AllFinite({e.S, e.rho, e.E, e.A, e.theta})) {
        *refusal = Message(Msg::LoopEntryNotComputable)
                       .arg(loopName);
        return std::nullopt;
    }
    return e;
}

// The loop's helix points, arc centres, exit and leave point.
bool PlanHelix(HelixLoop& loop, const TaperArgs& args, double step, const QString& loopName, QString* refusal)
{
    const double P = args.pitch;
    const double T = args.T;
    for (int k = 1; k <= loop.n; ++k) {
        const double a = static_cast<double>(k - 1) * step;
        const double R = a * P / (T * 2.0 * kPi) + loop.r;
        loop.X[k] = R * std::cos(a);
        loop.Y[k] = R * std::sin(a);
        loop.Z[k] = a * P / kTwoPi + loop.depth;
    }
    for (int h = 1; h <= loop.n - 2; h += 2) {
        const ThreePointArc arc = ArcThroughThreePoints(loop.X[h], loop.Y[h], loop.X[h + 1], loop.Y[h + 1],
                                                        loop.X[h + 2], loop.Y[h + 2]);
        if (arc.D == 0.0 || !std::isfinite(arc.D)) {
            *refusal = Message(Msg::LoopHelixOnALine)
                           .arg(loopName);
            return false;
        }
        loop.I[h] = arc.I;
        loop.J[h] = arc.J;
    }
    const int n = loop.n;
    loop.exitX = loop.X[n] + loop.entry.S - loop.r;
    loop.exitHeight = -(P * 45.0 / 360.0 + loop.Z[n]);
    loop.leaveX = loop.X[n] + loop.entry.A - loop.r;
    for (int k = 1; k <= n; ++k) {
        if (!AllFinite({loop.X[k], loop.Y[k], loop.Z[k], loop.I[k], loop.J[k]})) {
            *refusal = Message(Msg::LoopHelixNotComputable)
                           .arg(loopName);
            return false;
        }
    }
    if (!AllFinite({loop.exitX, loop.exitHeight, loop.leaveX})) {
        *refusal = Message(Msg::LoopExitNotComputable)
                       .arg(loopName);
        return false;
    }
    return true;
}

// Whether the loop's compensated rapid, from (fromX, fromY) at `height`, needs a lead-in, and
// where it lies. False, with the reason, when even the rapid to a lead-in point would cross the
// stock.
bool PlanLeadIn(HelixLoop& loop, double fromX, double fromY, double height, const TaperArgs& args, QString* refusal)
{
    // The path turns counter-clockwise with the tool on the right; its mirror across the X axis
    // is the frame of the lead-in: start point (S, S), the entry arc clockwise about (r - rho, 0).
    ExternalEntry entry;
    entry.s = loop.entry.S;
    entry.centreX = loop.r - loop.entry.rho;
    entry.fromX = fromX;
    entry.fromY = -fromY;
    entry.toolRadius = args.Rt;
    entry.stockRadius = ExternalStockRadius(args.Rmaj, args.T, height);
    const ExternalLeadIn leadIn = PlanExternalLeadIn(entry);
    if (leadIn.throughStock) {
        *refusal = Message(Msg::EntryThroughStock);
        return false;
    }
    loop.leadIn = leadIn.needed;
    loop.leadInX = leadIn.x;
    loop.leadInY = -leadIn.y;
    return true;
}

} // namespace

std::optional<TopDownPath> PlanTopDownPath(const TaperArgs& args, bool withEntryAngle,
                                           EntryAngleSquare square, QString* refusal)
{
    if (!(args.Rmin > 0.0) || !(args.Rmaj > 0.0) || !std::isfinite(args.Rmin) || !std::isfinite(args.Rmaj)) {
        *refusal = Message(Msg::DiametersNotPositive);
        return std::nullopt;
    }
    if (!AllFinite({args.pitch, args.T, args.Rt, args.approachFeed, args.feed, args.Zr, args.cycles})) {
        *refusal = Message(Msg::ValueNotNumber);
        return std::nullopt;
    }
    if (args.Q < 1 || args.Q > 3) {
        *refusal = Message(Msg::HelixBlockKind)
                       .arg(args.Q);
        return std::nullopt;
    }

    TopDownPath path;
    path.stepRadians = kStepDegrees * 2.0 * kPi / 360.0;
    path.entryHeight = args.pitch * 45.0 / 360.0;
    path.twoLoops = args.Q == 3;

    const QString firstName = Message(path.twoLoops ? Msg::LoopFirst : Msg::LoopHelix);
    HelixLoop& first = path.first;
    first.r = args.Rmin;
    first.M = args.Rmaj;
    first.depth = 0.0;
    first.n = args.Q == 2 ? 33 : 17;
    const auto firstEntry = PlanEntry(first.r, first.M, args.Rt, withEntryAngle, square, firstName, refusal);
    if (!firstEntry)
        return std::nullopt;
    first.entry = *firstEntry;
    if (!PlanHelix(first, args, path.stepRadians, firstName, refusal))
        return std::nullopt;

    if (path.twoLoops) {
        const double P = args.pitch;
        const double teeth = static_cast<double>(args.teeth);
        path.transferX = args.Rt + args.Rmaj + kApproachClearance;
        HelixLoop& second = path.second;
        second.M = teeth * P / args.T + args.Rmaj;
        second.r = teeth * P / args.T + args.Rmin;
        second.depth = teeth * P;
        second.n = 17;
        // -(-P 45 / 360 + TEETH P) and P 45 / 360 - TEETH P, and -P TEETH and -(TEETH P), are the
        // same numbers to the last bit: negation is exact and rounding is symmetric.
        path.secondEntryHeight = -(-P * 45.0 / 360.0 + teeth * P);
        path.secondTopHeight = -P * teeth;
        const QString secondName = Message(Msg::LoopSecond);
        if (!(second.r > 0.0) || !(second.M > 0.0)) {
            *refusal = Message(Msg::SecondLoopAboveTop)
                           .arg(args.teeth);
            return std::nullopt;
        }
        const auto secondEntry = PlanEntry(second.r, second.M, args.Rt, withEntryAngle, square, secondName, refusal);
        if (!secondEntry)
            return std::nullopt;
        second.entry = *secondEntry;
        if (!PlanHelix(second, args, path.stepRadians, secondName, refusal))
            return std::nullopt;
        if (!AllFinite({path.transferX, path.secondEntryHeight, path.secondTopHeight})) {
            *refusal = Message(Msg::SecondLoopMoveNotComputable);
            return std::nullopt;
        }
    }
    // The first loop comes in from its approach point above the top face, the second from the
    // transfer X beside its start point.
    if (!PlanLeadIn(first, first.entry.A, -first.entry.A, path.entryHeight, args, refusal))
        return std::nullopt;
    if (path.twoLoops
        && !PlanLeadIn(path.second, path.transferX, -path.second.entry.S, path.secondEntryHeight, args, refusal))
        return std::nullopt;
    return path;
}

} // namespace zq::taper::inchtd
