#include "generate/taper/metric/MetricInternalGeometry.h"

#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "generate/taper/ArcThroughPoints.h"
#include "generate/taper/EntryArcFit.h"

#include <cmath>
#include <limits>

namespace zq::taper {

namespace {

// The programs' own constants: pi as 3.141593 and a full turn as 6.283186.
constexpr double kPi = kPiSixDecimals;
constexpr double kTurn = kTwoPiSixDecimals;

double AngleStep()
{
    return kAngleStepDeg * 2 * kPi / 360;
}

// The fit steps 0.05 mm at a time: beyond this size it would not end in reasonable time, and no
// thread is that large.
constexpr double kLargestRadiusMM = kLargestDiameterMM / 2;

InternalGeometry Refusal(const QString& text)
{
    InternalGeometry g;
    g.refusal = text;
    return g;
}

QString HelixRefusal()
{
    return Message(Msg::HelixRadiusNotPositive);
}

// The centre of the arc through points i, i + 1 and i + 2, relative to point i. False when the
// three points lie on a line.
bool FillArcCentres(InternalLoop& loop)
{
    for (int i = 1; i <= loop.n - 2; i += 2) {
        const ThreePointArc arc = ArcThroughThreePoints(loop.X[i], loop.Y[i], loop.X[i + 1], loop.Y[i + 1],
                                                        loop.X[i + 2], loop.Y[i + 2]);
        if (arc.D == 0)
            return false;
        loop.I[i] = arc.I;
        loop.J[i] = arc.J;
        if (!std::isfinite(loop.I[i]) || !std::isfinite(loop.J[i]))
            return false;
    }
    return true;
}

// Top-down points: from radius R0 at height Zb the helix turns clockwise, falling by a pitch and
// shrinking by P / T each turn.
bool FillTopDownPoints(InternalLoop& loop, double Zb, const TaperArgs& a)
{
    const double dAlfa = AngleStep();
    for (int k = 1; k <= loop.n; ++k) {
        const double angle = -(k - 1) * dAlfa;
        const double R = loop.R0 + angle * a.pitch / (a.T * 2 * kPi);
        if (!(R > 0))
            return false;
        loop.X[k] = R * std::cos(angle);
        loop.Y[k] = R * std::sin(angle);
        loop.Z[k] = Zb + angle * a.pitch / kTurn;
    }
    return FillArcCentres(loop);
}

// Bottom-up points: from radius Rb, d pitches down, the helix turns clockwise, climbing by a
// pitch and growing by P / T each turn.
bool FillBottomUpPoints(InternalLoop& loop, int d, const TaperArgs& a)
{
    const double dAlfa = AngleStep();
    const double P = a.pitch;
    for (int k = 1; k <= loop.n; ++k) {
        const double angle = -(k - 1) * dAlfa;
        const double R = loop.R0 - angle * P / (a.T * 2 * kPi);
        if (!(R > 0))
            return false;
        loop.X[k] = R * std::cos(angle);
        loop.Y[k] = R * std::sin(angle);
        loop.Z[k] = -P * angle / kTurn - d * P;
    }
    return FillArcCentres(loop);
}

bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

InternalGeometry TopDownGeometry(const TaperArgs& a)
{
    if (!AllFinite({a.t, a.s, a.Rmin, a.Rmaj, a.pitch, a.T, a.approachFeed, a.feed, a.Rt, a.Zr, a.cycles}))
        return Refusal(Message(Msg::ValueNotNumber));
    const double t = a.t;
    const double P = a.pitch;
    if (!(t > 0))
        return Refusal(Message(Msg::EntryArcNoRadius));
    InternalGeometry g;
    if (a.Q == 1 || a.Q == 2) {
        InternalLoop loop;
        loop.n = 16 * a.Q + 1;
        loop.R0 = a.Rmaj;
        loop.startZ = 0;
        loop.t = t;
        loop.s = a.s;
        if (a.Rmaj - t == 0)
            return Refusal(Message(Msg::EntryArcNoAngle));
        loop.entryAngle = std::atan((t - a.Rt) / (a.Rmaj - t));
        loop.approachZ = loop.entryAngle * P / kTurn;
        if (!FillTopDownPoints(loop, 0, a))
            return Refusal(HelixRefusal());
        loop.exitX = loop.X[loop.n] - t;
        loop.exitZ = loop.Z[loop.n] - loop.entryAngle * P / kTurn;
        g.loops.push_back(loop);
        return g;
    }
    // Two loops of one turn, the second `teeth` pitches lower on the smaller radius there.
    const double R2 = a.Rmaj - a.teeth * P / a.T;
    const double Zb2 = -a.teeth * P;  // the whole number negated first: no teeth gives +0
    struct Start {
        double R0, Zb;
    };
    for (const Start start : {Start{a.Rmaj, 0.0}, Start{R2, Zb2}}) {
        InternalLoop loop;
        loop.n = 17;
        loop.R0 = start.R0;
        loop.startZ = start.Zb;
        loop.t = t;
        loop.s = a.s;
        if (start.R0 - t == 0)
            return Refusal(Message(Msg::EntryArcNoAngle));
        loop.entryAngle = std::atan(t / (start.R0 - t));
        loop.approachZ = g.loops.empty() ? loop.entryAngle * P / kTurn : loop.entryAngle * P / kTurn - a.teeth * P;
        if (!FillTopDownPoints(loop, start.Zb, a))
            return Refusal(HelixRefusal());
        loop.exitX = loop.X[loop.n] - t;
        loop.exitZ = loop.Z[loop.n] - loop.entryAngle * P / kTurn;
        g.loops.push_back(loop);
    }
    return g;
}

InternalGeometry BottomUpGeometry(const TaperArgs& a)
{
    if (!AllFinite({a.Rmin, a.Rmaj, a.pitch, a.T, a.approachFeed, a.feed, a.Rt, a.Zr, a.cycles}))
        return Refusal(Message(Msg::ValueNotNumber));
    if (std::fabs(a.Rmaj) > kLargestRadiusMM || std::fabs(a.Rmin) > kLargestRadiusMM
        || std::fabs(a.Rt) > kLargestRadiusMM)
        return Refusal(Message(Msg::DiameterTooLarge));
    const double P = a.pitch;
    const bool two = a.Q == 3;
    if (two && a.teeth == std::numeric_limits<qint16>::max())
        return Refusal(Message(Msg::LoopsTooFar).arg(a.teeth));

    // The deep loop, or the only one: its entry fitted again for the radii at its depth.
    const int d = two ? a.teeth + 1 : a.Q;
    const double Rb = two ? a.Rmaj - (1 / a.T * P) * (a.teeth + 1) : a.Rmaj - d * P / a.T;
    const double Rminb = two ? a.Rmin - (1 / a.T * P) * (a.teeth + 1) : a.Rmin - d * P / a.T;
    // A taper that is all but flat puts the bottom radii far beyond any thread, where the fit
    // below would step for hours: refused before it starts.
    if (!(std::fabs(Rb) <= kLargestRadiusMM) || !(std::fabs(Rminb) <= kLargestRadiusMM))
        return Refusal(Message(Msg::TaperTooSmall));
    double s = Rminb - a.Rt;
    double majorDia = 2 * Rb, minorDia = 2 * Rminb, toolDia = 2 * a.Rt;
    FitEntryArcClearance(majorDia, minorDia, toolDia, s, 1);
    const double e = Rminb - s;
    const double D = (Rb - 2 * e) * 2 * a.Rt + a.Rt * a.Rt - Rb * Rb + 2 * e * e;
    if (!(D > 0))
        return Refusal(Message(Msg::NoEntryArcAtBottom));
    const double t = (Rb + a.Rt - std::sqrt(D)) / 2;
    if (!(t > 0))
        return Refusal(Message(Msg::EntryArcNoRadius));

    InternalGeometry g;
    struct Start {
        int d;
        double Rb;
    };
    const Start deep{d, Rb};
    const Start upper{1, a.Rmaj - P / a.T};
    std::vector<Start> starts{deep};
    if (two)
        starts.push_back(upper);
    for (const Start start : starts) {
        InternalLoop loop;
        loop.n = two ? 17 : 16 * a.Q + 1;
        loop.R0 = start.Rb;
        loop.startZ = -start.d * P;
        loop.t = t;
        loop.s = s;
        if (start.Rb - t == 0)
            return Refusal(Message(Msg::EntryArcNoAngle));
        loop.entryAngle = std::atan(t / (start.Rb - t));
        loop.approachZ = -P * loop.entryAngle / kTurn - start.d * P;
        if (!FillBottomUpPoints(loop, start.d, a))
            return Refusal(HelixRefusal());
        loop.exitX = loop.X[loop.n] - t;
        loop.exitZ = loop.entryAngle * P / kTurn + loop.Z[loop.n];
        g.loops.push_back(loop);
    }
    return g;
}

} // namespace zq::taper
