#include "generate/taper/metric/MetricExternalPlan.h"

#include "core/NumberText.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "generate/taper/ArcThroughPoints.h"
#include "generate/taper/ExternalLeadIn.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zq::taper::metric_ext {

double EntryAngle()
{
    return 90 * kPi / 360;
}

double HelixStep()
{
    return kAlfaDegrees * 2 * kPi / 360;
}

namespace {

enum class Helix { Descending, Climbing };

// The X distance, from the root circle, of the entry arc's centre line: positive when an entry
// arc exists.
double EntryRoom(double r, double M)
{
    return r - (M + 1) * std::cos(EntryAngle());
}

TaperLoop PlanLoop(double r, double M, double z0, int n, const TaperArgs& args, Helix helix)
{
    const double entryAngle = EntryAngle();
    const double step = HelixStep();
    const double pitch = args.pitch;
    const double T = args.T;

    TaperLoop loop;
    loop.r = r;
    loop.M = M;
    loop.z0 = z0;
    loop.n = n;

    // The circle through the entry start that touches the root circle at (r, 0).
    const double across = (M + 1) * std::sin(entryAngle);
    const double room = r - (M + 1) * std::cos(entryAngle);
    loop.entryRadius = (across * across + room * room) / (room * 2);
    loop.entryStart = (M + 1) * std::sin(entryAngle);
    loop.approach = loop.entryStart + (args.Rt + 5) * std::sin(entryAngle);
    loop.entryOffset = loop.entryRadius - (r - loop.entryStart);
    loop.startZ = helix == Helix::Descending ? pitch * 45 / 360 - z0 : -(pitch * 45 / 360) - z0;

    loop.points.resize(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const double a = (k - 1) * step;
        Position& p = loop.points[static_cast<std::size_t>(k - 1)];
        if (helix == Helix::Descending) {
            const double R = a * pitch / (T * 2 * kPi) + r;
            p.x = R * std::cos(a);
            p.y = -R * std::sin(a);
            p.z = -(a * pitch / kTwoPi + z0);
        } else {
            const double R = r - a * pitch / (T * 2 * kPi);
            p.x = R * std::cos(a);
            p.y = -R * std::sin(a);
            p.z = a * pitch / kTwoPi - z0;
        }
    }

    // Each helix arc is the circle through three consecutive points.
    loop.arcI.assign(static_cast<std::size_t>(n), 0.0);
    loop.arcJ.assign(static_cast<std::size_t>(n), 0.0);
    for (int i = 1; i <= n - 2; i += 2) {
        const Position& p0 = loop.point(i);
        const Position& p1 = loop.point(i + 1);
        const Position& p2 = loop.point(i + 2);
        const ThreePointArc arc = ArcThroughThreePoints(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y);
        loop.arcI[static_cast<std::size_t>(i - 1)] = arc.I;
        loop.arcJ[static_cast<std::size_t>(i - 1)] = arc.J;
    }

    const Position& last = loop.point(n);
    loop.exitEnd.x = last.x + loop.entryStart - r;
    loop.exitEnd.y = -loop.entryStart;
    loop.exitEnd.z = helix == Helix::Descending ? last.z - pitch * 45 / 360 : last.z + pitch * 45 / 360;
    loop.retractX = last.x + loop.approach - r;
    loop.retractY = -loop.approach;

    // The sweep of the entry arc about its centre, from the entry start to (r, 0).
    const double radicand = loop.entryRadius * loop.entryRadius
        - (M + 1) * std::sin(entryAngle) * (M + 1) * std::sin(entryAngle);
    loop.entryArcAngle = radicand > 0.0
        ? std::atan(across / std::sqrt(radicand)) * 180 / kPi
        : std::nan("");
    return loop;
}

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A loop whose entry arc runs the way the program writes it (positive radius, centre inside the
// entry start, a sweep that exists) and whose every value is a number.
bool LoopIsSound(const TaperLoop& loop)
{
    if (!(loop.entryRadius > 0.0) || !(loop.entryOffset > 0.0) || !std::isfinite(loop.entryArcAngle))
        return false;
    if (!AllFinite({loop.entryRadius, loop.entryStart, loop.approach, loop.entryOffset, loop.startZ,
                    loop.exitEnd.x, loop.exitEnd.z, loop.retractX}))
        return false;
    for (const Position& p : loop.points)
        if (!AllFinite({p.x, p.y, p.z}))
            return false;
    for (int i = 1; i <= loop.n - 2; i += 2)
        if (!AllFinite({loop.I(i), loop.J(i)}))
            return false;
    return true;
}

QString EntryTooSmall(double r, double M)
{
    return Message(Msg::ThreadTooSmallForEntryArc)
        .arg(FormatNumber(r, u"0.0000", u".") + QStringLiteral(" mm"),
             FormatNumber((M + 1) * std::cos(EntryAngle()), u"0.0000", u".") + QStringLiteral(" mm"));
}

QString NoSoundEntry()
{
    return Message(Msg::DiametersLeaveNoEntryArc);
}

QString MovesCutTheThread(int teeth)
{
    return Message(Msg::LoopsCutTheThread).arg(teeth);
}

// The checks of the arguments that both families share (the taper, the pitch and the block kind
// are checked before any member runs).
bool ArgumentsUsable(const TaperArgs& args, QString* refusal)
{
    if (!AllFinite({args.Rmin, args.Rmaj, args.Rt, args.approachFeed, args.feed, args.Zr, args.cycles})) {
        *refusal = Message(Msg::ValueNotNumber);
        return false;
    }
    if (!(args.Rmin > 0.0) || !(args.Rmaj > 0.0)) {
        *refusal = Message(Msg::DiametersNotPositive);
        return false;
    }
    if (args.Q == 3 && args.teeth < 0) {
        *refusal = Message(Msg::LoopsNegative)
                       .arg(args.teeth);
        return false;
    }
    return true;
}

// Checks and keeps one planned loop.
bool AddLoop(TaperPlan& plan, TaperLoop loop, QString* refusal)
{
    if (!LoopIsSound(loop)) {
        *refusal = NoSoundEntry();
        return false;
    }
    plan.loops.push_back(std::move(loop));
    return true;
}

// The lead-in of a loop whose compensated rapid starts at (fromX, fromY), at the loop's start
// height. False, with the reason, when even the rapid to a lead-in point would cross the stock.
bool PlanLeadIn(TaperLoop& loop, double fromX, double fromY, const TaperArgs& args, QString* refusal)
{
    ExternalEntry entry;
    entry.s = loop.entryStart;
    entry.centreX = loop.r - loop.entryRadius;
    entry.fromX = fromX;
    entry.fromY = fromY;
    entry.toolRadius = args.Rt;
    entry.stockRadius = ExternalStockRadius(args.Rmaj, args.T, loop.startZ);
    const ExternalLeadIn leadIn = PlanExternalLeadIn(entry);
    if (leadIn.throughStock) {
        *refusal = Message(Msg::EntryThroughStock);
        return false;
    }
    loop.leadIn = leadIn.needed;
    loop.leadInX = leadIn.x;
    loop.leadInY = leadIn.y;
    return true;
}

} // namespace

double ClosestDistanceToAxis(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0.0;
    if (lengthSquared > 0.0)
        t = std::clamp(-(x1 * dx + y1 * dy) / lengthSquared, 0.0, 1.0);
    const double x = x1 + t * dx;
    const double y = y1 + t * dy;
    return std::sqrt(x * x + y * y);
}

std::optional<TaperPlan> PlanTopDown(const TaperArgs& args, QString* refusal)
{
    if (!ArgumentsUsable(args, refusal))
        return std::nullopt;
    if (!(EntryRoom(args.Rmin, args.Rmaj) > 0.0)) {
        *refusal = EntryTooSmall(args.Rmin, args.Rmaj);
        return std::nullopt;
    }
    TaperPlan plan;
    const int n = args.Q == 2 ? 33 : 17;
    if (!AddLoop(plan, PlanLoop(args.Rmin, args.Rmaj, 0.0, n, args, Helix::Descending), refusal))
        return std::nullopt;
    if (args.Q == 3) {
        // The second loop lies TEETH pitches lower on the same cone.
        const double Rmin2 = args.Rmin + args.teeth * args.pitch / args.T;
        const double Rmaj2 = args.Rmaj + args.teeth * args.pitch / args.T;
        if (!AddLoop(plan, PlanLoop(Rmin2, Rmaj2, args.teeth * args.pitch, 17, args, Helix::Descending), refusal))
            return std::nullopt;
        plan.sideClearanceX = args.Rt + args.Rmaj + 5;
        // The tool drops to the second loop's start height beside its entry start, at the side
        // clearance: a cone that grows more than the clearance between the loops is in the way.
        const TaperLoop& second = plan.loops[1];
        if (!(std::hypot(plan.sideClearanceX, second.entryStart) - args.Rt > second.M)) {
            *refusal = MovesCutTheThread(args.teeth);
            return std::nullopt;
        }
    }
    // The first loop starts above the top face; the second comes in from the side clearance.
    for (std::size_t i = 0; i < plan.loops.size(); ++i) {
        TaperLoop& loop = plan.loops[i];
        const double fromX = i == 0 ? loop.approach : plan.sideClearanceX;
        const double fromY = i == 0 ? loop.approach : loop.entryStart;
        if (!PlanLeadIn(loop, fromX, fromY, args, refusal))
            return std::nullopt;
    }
    return plan;
}

std::optional<TaperPlan> PlanBottomUp(const TaperArgs& args, QString* refusal)
{
    if (!ArgumentsUsable(args, refusal))
        return std::nullopt;
    // A loop d pitches down starts on the cone's radii at that depth.
    const auto rootAt = [&](int d) { return 1 / args.T * args.pitch * d + args.Rmin; };
    const auto majorAt = [&](int d) { return 1 / args.T * args.pitch * d + args.Rmaj; };
    // The loop one pitch down has the least room for its entry arc; deeper loops have more.
    if (!(EntryRoom(rootAt(1), majorAt(1)) > 0.0)) {
        *refusal = EntryTooSmall(rootAt(1), majorAt(1));
        return std::nullopt;
    }
    const auto loopAt = [&](int d, int n) {
        return PlanLoop(rootAt(d), majorAt(d), d * args.pitch, n, args, Helix::Climbing);
    };
    TaperPlan plan;
    if (args.Q == 3) {
        // The deep loop first, then the upper loop one pitch down.
        if (!AddLoop(plan, loopAt(args.teeth + 1, 17), refusal) || !AddLoop(plan, loopAt(1, 17), refusal))
            return std::nullopt;
        plan.sideClearanceX = args.Rt + (args.Rmaj + args.pitch / args.T) + 5;
        // The rapid from the side clearance across to loop 2's approach point runs at loop 1's
        // exit height: the tool's edge must stay outside loop 1's major radius.
        const double a2 = plan.loops[1].approach;
        const double closest = ClosestDistanceToAxis(plan.sideClearanceX, -a2, a2, a2);
        plan.goRound = !(closest - args.Rt > plan.loops[0].M);
        // Round by the side clearance, the tool comes in to the approach point along Y = A2;
        // that must clear the deep loop too.
        if (plan.goRound
            && !(std::min(ClosestDistanceToAxis(plan.sideClearanceX, -a2, plan.sideClearanceX, a2),
                          ClosestDistanceToAxis(plan.sideClearanceX, a2, a2, a2))
                     - args.Rt
                 > plan.loops[0].M)) {
            *refusal = MovesCutTheThread(args.teeth);
            return std::nullopt;
        }
    } else {
        if (!AddLoop(plan, args.Q == 2 ? loopAt(2, 33) : loopAt(1, 17), refusal))
            return std::nullopt;
    }
    // Every loop comes in from its approach point.
    for (TaperLoop& loop : plan.loops) {
        if (!PlanLeadIn(loop, loop.approach, loop.approach, args, refusal))
            return std::nullopt;
    }
    return plan;
}

QString F4(double value)
{
    return FormatNumber(value, u"0.0000");
}

QString F1(double value)
{
    return FormatNumber(value, u"0.0");
}

QString F0(double value)
{
    return FormatNumber(value, u"0");
}

QString ShortF4(double value)
{
    QString text = F4(value);
    const QString separator = GetDecimalSeparator();
    const QString point = separator.isEmpty() ? QStringLiteral(".") : separator;
    const qsizetype at = text.lastIndexOf(point);
    if (at >= 0) {
        while (text.endsWith(QLatin1Char('0')) && text.size() > at + point.size())
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace zq::taper::metric_ext
