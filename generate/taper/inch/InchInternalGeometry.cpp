#include "generate/taper/inch/InchInternalGeometry.h"

#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "generate/taper/ArcThroughPoints.h"
#include "generate/taper/EntryArcFit.h"

#include <cmath>

namespace zq::taper {

namespace {

// One millimetre in inches: the cap of the fitted start clearance.
constexpr double kOneMillimetre = 1.0 / kMmPerInch;

InchInternalPlan Refuse(const QString& message)
{
    InchInternalPlan plan;
    plan.refusal = message;
    return plan;
}

QString NoEntryArcMessage()
{
    return Message(Msg::ToolTooLargeForBore);
}

QString OutOfRangeMessage()
{
    return Message(Msg::HelixNotComputable);
}

double PointAngle(int k)
{
    return -((k - 1) * InchTaperStepRadians());
}

// Top-down helix: the radius and the height fall along the cone from point 1 (Rb, Zs).
void SampleDescending(InchHelixLoop& loop, double P, double T, double Zs)
{
    for (int k = 1; k <= loop.n; ++k) {
        const double a = PointAngle(k);
        const double R = a * P / (T * 2 * kInchTaperPi) + loop.Rb;
        loop.Z[k] = a * P / kInchTaperTwoPi + Zs;
        loop.X[k] = R * std::cos(a);
        loop.Y[k] = R * std::sin(a);
    }
}

// Bottom-up helix: point 1 lies m pitches below the top at radius Rb; radius and height rise.
void SampleAscending(InchHelixLoop& loop, double P, double T, int m)
{
    for (int k = 1; k <= loop.n; ++k) {
        const double a = PointAngle(k);
        const double R = loop.Rb - a * P / (T * 2 * kInchTaperPi);
        loop.Z[k] = -P * a / kInchTaperTwoPi - m * P;
        loop.X[k] = R * std::cos(a);
        loop.Y[k] = R * std::sin(a);
    }
}

// The circle through points e, e + 1, e + 2 for every arc e = 1, 3, .., n - 2, its centre stored
// as an offset from point e. False when three points lie on one line.
bool FitArcs(InchHelixLoop& loop)
{
    for (int e = 1; e <= loop.n - 2; e += 2) {
        const ThreePointArc arc = ArcThroughThreePoints(loop.X[e], loop.Y[e], loop.X[e + 1], loop.Y[e + 1],
                                                        loop.X[e + 2], loop.Y[e + 2]);
        if (arc.D == 0.0)
            return false;
        loop.I[e] = arc.I;
        loop.J[e] = arc.J;
    }
    return true;
}

bool IsFinite(const InchHelixLoop& loop)
{
    for (double v : {loop.Rb, loop.startZ, loop.entryEndZ, loop.entryX, loop.exitX, loop.exitZ})
        if (!std::isfinite(v))
            return false;
    for (int k = 1; k <= loop.n; ++k)
        if (!std::isfinite(loop.X[k]) || !std::isfinite(loop.Y[k]) || !std::isfinite(loop.Z[k])
            || !std::isfinite(loop.I[k]) || !std::isfinite(loop.J[k]))
            return false;
    return true;
}

// The checks both classes share before any geometry: numbers that can be divided by and
// printed, and a second loop that lies below the first.
std::optional<QString> CheckArguments(const TaperArgs& args)
{
    for (double v : {args.t, args.s, args.Rmin, args.Rmaj, args.pitch, args.T, args.approachFeed,
                     args.feed, args.Rt, args.Zr, args.cycles})
        if (!std::isfinite(v))
            return OutOfRangeMessage();
    if (args.pitch == 0.0)
        return Message(Msg::PitchNotPositive);
    if (args.Q >= 1 && args.Q <= 3 && args.T == 0.0)
        return Message(Msg::TaperNotPositive);
    if (args.Q == 3 && args.teeth < 0)
        return Message(Msg::LoopsNegative).arg(args.teeth);
    return std::nullopt;
}

InchInternalPlan Finish(InchInternalPath&& path)
{
    for (int i = 0; i < path.loopCount; ++i)
        if (!IsFinite(path.loops[static_cast<size_t>(i)]))
            return Refuse(OutOfRangeMessage());
    InchInternalPlan plan;
    plan.path = std::move(path);
    return plan;
}

} // namespace

double InchTaperStepRadians()
{
    return (22.5 + 22.5) * kInchTaperPi / 360;
}

InchInternalPlan PlanInchInternalTopDown(const TaperArgs& args)
{
    if (auto problem = CheckArguments(args))
        return Refuse(*problem);
    const double t = args.t, Rmaj = args.Rmaj, Rt = args.Rt, P = args.pitch, T = args.T;
    InchInternalPath path;
    path.topDown = true;
    path.t = t;
    path.rapidApproach = !(args.s < kOneMillimetre);
    if (args.Q < 1 || args.Q > 3)
        return Finish(std::move(path));
    // The entry and exit arcs are written as a literal "-" and the radius: it must be positive.
    if (!(t > 0.0))
        return Refuse(Message(Msg::EntryArcNoRadius));
    if (Rmaj - t == 0.0)
        return Refuse(Message(Msg::EntryArcNoAngle));

    InchHelixLoop& first = path.loops[0];
    first.Rb = Rmaj;
    first.entryX = Rmaj - t;
    first.entryEndZ = 0.0;
    double d = 0.0;
    if (args.Q == 1 || args.Q == 2) {
        // One loop; its entry and exit arcs turn from the tool's own radius.
        d = std::atan((t - Rt) / (Rmaj - t)) * P / kInchTaperTwoPi;
        first.n = 16 * args.Q + 1;
        path.loopCount = 1;
    } else {
        d = std::atan(t / (Rmaj - t)) * P / kInchTaperTwoPi;
        first.n = 17;
        path.loopCount = 2;
    }
    first.startZ = d;
    SampleDescending(first, P, T, 0.0);
    if (!FitArcs(first))
        return Refuse(OutOfRangeMessage());
    first.exitX = first.X[first.n] - t;
    first.exitZ = first.Z[first.n] - d;

    if (path.loopCount == 2) {
        // The second loop lies TEETH pitches below the first, on the cone.
        InchHelixLoop& second = path.loops[1];
        const double Rmaj2 = Rmaj - args.teeth * P / T;
        if (Rmaj2 - t == 0.0)
            return Refuse(Message(Msg::EntryArcNoAngle));
        const double d2 = std::atan(t / (Rmaj2 - t)) * P / kInchTaperTwoPi;
        const double Zs = -args.teeth * P;
        second.n = 17;
        second.Rb = Rmaj2;
        second.entryX = Rmaj2 - t;
        second.startZ = d2 - args.teeth * P;
        second.entryEndZ = Zs;
        SampleDescending(second, P, T, Zs);
        if (!FitArcs(second))
            return Refuse(OutOfRangeMessage());
        second.exitX = second.X[17] - t;
        second.exitZ = second.Z[17] - d2;
    }
    return Finish(std::move(path));
}

InchInternalPlan PlanInchInternalBottomUp(const TaperArgs& args)
{
    if (auto problem = CheckArguments(args))
        return Refuse(*problem);
    const double Rmaj = args.Rmaj, Rmin = args.Rmin, Rt = args.Rt, P = args.pitch, T = args.T;
    InchInternalPath path;
    path.topDown = false;
    if (args.Q < 1 || args.Q > 3)
        return Finish(std::move(path));

    // The first loop: m pitches below the top, at the cone's radii there.
    InchHelixLoop& first = path.loops[0];
    int m = 0;
    double Rs = 0.0;
    if (args.Q == 1 || args.Q == 2) {
        m = args.Q;
        first.n = 16 * args.Q + 1;
        first.Rb = Rmaj - args.Q * P / T;
        Rs = Rmin - args.Q * P / T;
        first.entryEndZ = -P * args.Q;
        path.loopCount = 1;
    } else {
        m = args.teeth + 1;
        first.n = 17;
        first.Rb = Rmaj - (1 / T) * P * (args.teeth + 1);
        Rs = Rmin - (1 / T) * P * (args.teeth + 1);
        first.entryEndZ = -P * (args.teeth + 1);
        path.loopCount = 2;
    }
    const double Rb = first.Rb;
    // The fitting lowers the clearance in steps of 0.05 mm from where the tool touches the minor
    // radius: about |Rb - Rt| / 0.07 mm steps. Radii beyond any thread (1000 in) would keep it
    // going for ever, or make a step too small to change the clearance at all.
    constexpr double kLargestRadius = 1000.0;
    if (!(std::abs(Rb) <= kLargestRadius) || !(std::abs(Rs) <= kLargestRadius)
        || !(std::abs(Rt) <= kLargestRadius))
        return Refuse(OutOfRangeMessage());

    // Start clearance and entry-arc radius fitted at the bottom of the first loop.
    double majorDiameter = 2 * Rb, minorDiameter = 2 * Rs, toolDiameter = 2 * Rt;
    double sf = Rs - Rt;
    FitEntryArcClearance(majorDiameter, minorDiameter, toolDiameter, sf, 2);
    const double w = Rs - sf;
    const double v = (Rb - 2 * w) * (2 * Rt) + Rt * Rt - Rb * Rb + (2 * w) * w;
    if (!(v > 0.0))
        return Refuse(NoEntryArcMessage());
    const double t = (Rb + Rt - std::sqrt(v)) / 2;
    if (!(t > 0.0))
        return Refuse(Message(Msg::EntryArcNoRadius));
    if (Rb - t == 0.0)
        return Refuse(NoEntryArcMessage());
    path.t = t;
    path.rapidApproach = !(sf < kOneMillimetre);

    const double A = std::atan(t / (Rb - t));
    first.startZ = -P * A / kInchTaperTwoPi - m * P;
    first.entryX = Rb - t;
    SampleAscending(first, P, T, m);
    if (!FitArcs(first))
        return Refuse(OutOfRangeMessage());
    first.exitX = first.X[first.n] - t;
    first.exitZ = A * P / kInchTaperTwoPi + first.Z[first.n];

    if (path.loopCount == 2) {
        // The second loop: one pitch below the top, with the first loop's t and clearance.
        InchHelixLoop& second = path.loops[1];
        const double Rb2 = Rmaj - P / T;
        if (Rb2 - t == 0.0)
            return Refuse(NoEntryArcMessage());
        const double A2 = std::atan(t / (Rb2 - t));
        second.n = 17;
        second.Rb = Rb2;
        second.startZ = -P * A2 / kInchTaperTwoPi - P;
        second.entryEndZ = -P;
        second.entryX = Rb2 - t;
        SampleAscending(second, P, T, 1);
        if (!FitArcs(second))
            return Refuse(OutOfRangeMessage());
        second.exitX = second.X[17] - t;
        second.exitZ = A2 * P / kInchTaperTwoPi + second.Z[17];
    }
    return Finish(std::move(path));
}

} // namespace zq::taper
