/*
 * Checks the moves an interpreter made from a thread-milling program, and turns a programmed path
 * into the path of the tool's centre. Precision converts decimal places into the rounding
 * tolerances every check uses, and WrittenDecimals picks the places from the program text.
 * CheckArcRadii and CheckHelixTurns judge each arc on its own. CheckTaperTurns samples runs of
 * arcs about the axis and compares each full turn with the one before. CheckRapids walks the moves
 * in order and records how far cutting has reached, so a feed move only frees the rapids that come
 * after it.
 */
#include "tests/interp/ProgramChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace zq::interp {

namespace {

constexpr double kSqrt2 = std::numbers::sqrt2;
constexpr double kDegrees = 180.0 / std::numbers::pi;

// Every conversion in `pattern` must take a double, so callers pass counts and line numbers as
// doubles and print them with %.0f. Text beyond 239 characters is cut off.
std::string Format(const char* pattern, double a, double b = 0.0, double c = 0.0, double d = 0.0)
{
    char text[240];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

double PlaneRadius(const Vec3& p)
{
    // The distance from the thread's axis at X0 Y0; Z plays no part.
    return std::hypot(p.x, p.y);
}

} // namespace

double Precision::written() const
{
    // For 3 decimals this is 0.0005.
    return 0.5 * std::pow(10.0, -decimals);
}

double Precision::reported() const
{
    return 0.5 * std::pow(10.0, -reportDecimals);
}

int WrittenDecimals(const std::string& program)
{
    // counts[n] is how many coordinates have n places after the point; 15 or more share the last
    // slot.
    int counts[16] = {};
    for (size_t i = 0; i < program.size(); ++i) {
        const char c = program[i];
        const bool word = c == 'X' || c == 'Y' || c == 'Z' || c == 'I' || c == 'J' || c == 'R' || c == 'U' || c == '=';
        // A word letter counts at the start of the text, after a non-letter, or after I (so IX and
        // IZ count). After any other letter it is part of a longer word and is skipped.
        if (!word || (i > 0 && std::isalpha(static_cast<unsigned char>(program[i - 1])) && program[i - 1] != 'I'))
            continue;
        size_t j = i + 1;
        if (j < program.size() && (program[j] == '-' || program[j] == '+'))
            ++j;
        while (j < program.size() && std::isdigit(static_cast<unsigned char>(program[j])))
            ++j;
        // A number with no point, such as F143, adds nothing.
        if (j >= program.size() || program[j] != '.')
            continue;
        int n = 0;
        while (j + 1 + n < program.size() && std::isdigit(static_cast<unsigned char>(program[j + 1 + n])))
            ++n;
        // "X5." has zero places and is counted under 0.
        ++counts[std::min(n, 15)];
    }
    int best = 0;
    // Ties keep the smaller count because the comparison is strict. If no coordinate has a point,
    // every count is zero and the result is 0. For "X7.753 Y-7.753 Z-0.513 R7.753 … IZ13.5260",
    // four numbers have 3 places and one has 4, so the result is 3.
    for (int n = 1; n < 16; ++n)
        if (counts[n] > counts[best])
            best = n;
    return best;
}

std::vector<Fault> CheckArcRadii(const std::vector<Move>& moves, const Precision& precision)
{
    // The block writes the end and the centre relative to the start: the start's radius carries
    // one rounded offset pair, the end's two; the report rounds start, end and centre once more.
    const double tolerance = 3 * kSqrt2 * precision.written() + 4 * kSqrt2 * precision.reported();
    std::vector<Fault> faults;
    for (const Move& m : moves) {
        if (m.kind != MoveKind::Arc)
            continue;
        // Radii are measured in XY only, so a helix's Z travel does not affect them.
        const double r0 = std::hypot(m.start.x - m.cx, m.start.y - m.cy);
        const double r1 = std::hypot(m.end.x - m.cx, m.end.y - m.cy);
        if (std::fabs(r0 - r1) > tolerance)
            faults.push_back({m.line, Describe(m) + Format(": start radius %.5f, end radius %.5f (tolerance %.5f)", r0, r1,
                                                           tolerance)});
    }
    return faults;
}

std::vector<Fault> CheckHelixTurns(const std::vector<Move>& moves, double pitch, const Precision& precision)
{
    // For millimetres this is 2·0.0005 + 2·0.00005 = 0.0011.
    const double tolerance = 2 * precision.written() + 2 * precision.reported();
    std::vector<Fault> faults;
    for (const Move& m : moves) {
        if (m.kind != MoveKind::Arc)
            continue;
        const double turns = m.sweepDegrees / 360.0;
        const double dz = std::fabs(m.end.z - m.start.z);
        // The sweep must be within 1e-6 of a whole number of turns.
        if (std::fabs(turns - std::round(turns)) > 1e-6 || dz <= tolerance)
            continue;  // a part of a turn, or a flat circle
        const double expected = std::round(turns) * pitch;
        // The allowance grows with the turn count. Example: one turn with dz 2.45 against pitch
        // 2.5 is 0.05 off, which is more than 0.0011, so it is a fault.
        if (std::fabs(dz - expected) > tolerance * std::round(turns))
            faults.push_back({m.line, Describe(m) + Format(": %.0f turn(s) advance %.5f, expected %.5f", std::round(turns),
                                                           dz, expected)});
    }
    return faults;
}

std::vector<Fault> CheckTaperTurns(const std::vector<Move>& moves, const ThreadSetting& thread,
                                   const Precision& precision)
{
    std::vector<Fault> faults;
    // A taper of zero or less means a cylindrical thread, which this check leaves alone.
    if (thread.taper <= 0.0)
        return faults;
    // The radial opening per turn. For pitch 1.814 and taper 16 it is 1.814 / 32 ≈ 0.0567.
    const double opening = thread.pitch / (2 * thread.taper);
    const double tolerance = 4 * (precision.written() + precision.reported());
    // Arcs whose centre lies within one opening plus 5% of a pitch plus the tolerance of the axis
    // are treated as turning about it.
    const double nearAxis = opening + thread.pitch * 0.05 + tolerance;

    struct Sample {
        double angle;  // unwrapped, degrees
        double r;
        double z;
    };
    size_t i = 0;
    while (i < moves.size()) {
        // A run of arcs about the axis.
        if (moves[i].kind != MoveKind::Arc || std::hypot(moves[i].cx, moves[i].cy) > nearAxis) {
            ++i;
            continue;
        }
        std::vector<Sample> samples;
        const int firstLine = moves[i].line;
        // The angle about the axis is unwrapped across the whole run so that it can exceed ±180
        // degrees.
        double unwrapped = std::atan2(moves[i].start.y, moves[i].start.x) * kDegrees;
        double last = unwrapped;
        samples.push_back({unwrapped, PlaneRadius(moves[i].start), moves[i].start.z});
        for (; i < moves.size() && moves[i].kind == MoveKind::Arc && std::hypot(moves[i].cx, moves[i].cy) <= nearAxis;
             ++i) {
            // Each arc gets at least 8 samples, or one per 5 degrees of sweep if that is more.
            // Consecutive samples therefore stay well under 180 degrees apart, which the wrapping
            // below relies on.
            const int steps = std::max(8, static_cast<int>(moves[i].sweepDegrees / 5.0));
            for (int s = 1; s <= steps; ++s) {
                const Vec3 p = PointOnMove(moves[i], static_cast<double>(s) / steps);
                const double a = std::atan2(p.y, p.x) * kDegrees;
                double d = a - last;
                while (d > 180.0)
                    d -= 360.0;
                while (d < -180.0)
                    d += 360.0;
                unwrapped += d;
                last = a;
                samples.push_back({unwrapped, PlaneRadius(p), p.z});
            }
        }
        // Compare each full turn about the axis with the one before.
        double turnStartR = samples.front().r;
        double turnStartZ = samples.front().z;
        int turn = 1;
        for (size_t s = 1; s < samples.size(); ++s) {
            // The angle swept is measured from the run's first sample and taken as a magnitude, so
            // clockwise and counterclockwise runs count alike.
            const double swept0 = std::fabs(samples[s - 1].angle - samples.front().angle);
            const double swept1 = std::fabs(samples[s].angle - samples.front().angle);
            if (swept1 + 1e-9 < 360.0 * turn)
                continue;
            // t is the fraction between the two samples at which exactly 360·turn degrees is
            // reached. Radius and Z are interpolated at that point.
            const double t = swept1 == swept0 ? 1.0 : (360.0 * turn - swept0) / (swept1 - swept0);
            const double r = samples[s - 1].r + (samples[s].r - samples[s - 1].r) * t;
            const double z = samples[s - 1].z + (samples[s].z - samples[s - 1].z) * t;
            const double dz = z - turnStartZ;
            // Going down, an internal taper narrows and an external one widens.
            const double down = dz < 0 ? 1.0 : -1.0;
            const double expected = (thread.internal ? -opening : opening) * down;
            const double dr = r - turnStartR;
            if (std::fabs(dr - expected) > tolerance)
                faults.push_back({firstLine, Format("taper turn %.0f from line %.0f opens %.5f, expected %.5f", turn,
                                                    firstLine, dr, expected)});
            if (std::fabs(std::fabs(dz) - thread.pitch) > tolerance)
                faults.push_back({firstLine, Format("taper turn %.0f from line %.0f advances %.5f, expected %.5f", turn,
                                                    firstLine, std::fabs(dz), thread.pitch)});
            // The interpolated point where this turn closes becomes the start of the next turn.
            turnStartR = r;
            turnStartZ = z;
            ++turn;
            // The loop's ++s undoes this, so the same sample is tested against the next multiple
            // of 360 until it falls short.
            --s;  // a sample may close more than one turn
        }
    }
    return faults;
}

std::vector<Fault> CheckRapids(const std::vector<Move>& moves, const ThreadSetting& thread,
                               const Precision& precision)
{
    std::vector<Fault> faults;
    // With no thread length there are no bands to check.
    if (thread.length <= 0.0)
        return faults;
    const double tolerance = 4 * (precision.written() + precision.reported());
    const int bands = 2000;
    // The thread is split into 2000 horizontal bands; a length of 20 gives dz 0.01.
    const double dz = thread.length / bands;
    // overlap keeps the cutting part from claiming a band it only touches at its boundary. In
    // millimetres with dz 0.01 it is min(0.0025, 0.0022).
    const double overlap = std::min(dz / 4, tolerance);
    // The cutting part is at least one band tall.
    const double height = std::max(thread.toolCuttingLength, dz);
    // Internal: the largest radius the edge has reached in each band; external: the smallest.
    // Before any cut it is the stock's: a conical thread's stock is a cone that grows by 1 / taper
    // of the depth below the top on the diameter (an external thread's stock widens downwards, an
    // internal thread's bore narrows).
    std::vector<double> cut(bands, thread.materialRadius);
    if (thread.taper > 0.0) {
        for (int b = 0; b < bands; ++b) {
            const double depth = thread.length - (b + 0.5) * dz;
            const double change = depth / (2 * thread.taper);
            // Example: external stock, top radius 10, taper 16. The band at Z -16 has depth 16, so
            // the change is 0.5 and its radius is 10.5.
            cut[b] = thread.internal ? thread.materialRadius - change : thread.materialRadius + change;
        }
    }

    // The bands (0 at the bottom of the thread) the tool's cutting part covers with its tip at z.
    auto covered = [&](double z, int* first, int* last) {
        // The cutting part spans z to z + height, clipped to the thread's Z range of -length to 0.
        // A tip at Z 5 gives an empty span, so a tool above the top is free.
        const double bottom = std::max(z, -thread.length);
        const double top = std::min(z + height, 0.0);
        if (top - bottom <= overlap)
            return false;
        *first = std::clamp(static_cast<int>(std::floor((bottom + thread.length + overlap) / dz)), 0, bands - 1);
        *last = std::clamp(static_cast<int>(std::ceil((top + thread.length - overlap) / dz)) - 1, 0, bands - 1);
        return *first <= *last;
    };
    // The edge's farthest (internal) or nearest (external) distance from the axis.
    auto edge = [&](const Vec3& p) {
        const double r = PlaneRadius(p);
        // An external edge is clamped to 0 when the tool covers the axis.
        return thread.internal ? r + thread.toolRadius : std::max(0.0, r - thread.toolRadius);
    };
    auto samplesOf = [&](const Move& m) {
        const double planeStep = std::max(thread.toolRadius * 0.01, tolerance);
        // Sampling is dense enough that neighbouring samples are no farther apart than the
        // in-plane step or half a band. Arcs also get at least one sample per 2 degrees. The count
        // is limited to 1 to 200000.
        const double steps = std::max(ApproximateLength(m) / std::min(planeStep, dz / 2),
                                      m.kind == MoveKind::Arc ? m.sweepDegrees / 2.0 : 1.0);
        return std::clamp(static_cast<int>(std::ceil(steps)), 1, 200000);
    };

    for (const Move& m : moves) {
        const int steps = samplesOf(m);
        if (m.kind == MoveKind::Rapid) {
            // The deepest point of the move into material, if any.
            double deepest = 0.0;
            Vec3 where;
            double edgeThere = 0.0, materialThere = 0.0, zThere = 0.0;
            for (int s = 0; s <= steps; ++s) {
                const Vec3 p = PointOnMove(m, static_cast<double>(s) / steps);
                int first = 0, last = -1;
                if (!covered(p.z, &first, &last))
                    continue;
                const double e = edge(p);
                for (int b = first; b <= last; ++b) {
                    const double into = thread.internal ? e - cut[b] : cut[b] - e;
                    // Only the deepest intrusion beyond the tolerance is kept, so each rapid gives
                    // at most one fault. Example: tip at X3 with tool radius 6 puts the edge at 9,
                    // which is 0.35 past a bore of radius 8.65.
                    if (into > tolerance && into > deepest) {
                        deepest = into;
                        where = p;
                        edgeThere = e;
                        materialThere = cut[b];
                        zThere = -thread.length + (b + 0.5) * dz;
                    }
                }
            }
            if (deepest > 0.0)
                faults.push_back({m.line, Describe(m) + Format(": at (%.4f %.4f %.4f) the edge reaches %.4f", where.x, where.y, where.z, edgeThere)
                                              + Format(" from the axis where the material begins at %.4f (Z %.4f): %.4f into it",
                                                       materialThere, zThere, deepest)});
            // Rapids never change the cut record; only feeds and arcs below do.
            continue;
        }
        for (int s = 0; s <= steps; ++s) {
            const Vec3 p = PointOnMove(m, static_cast<double>(s) / steps);
            int first = 0, last = -1;
            if (!covered(p.z, &first, &last))
                continue;
            const double e = edge(p);
            for (int b = first; b <= last; ++b)
                cut[b] = thread.internal ? std::max(cut[b], e) : std::min(cut[b], e);
        }
    }
    return faults;
}

namespace {

// The offset of the tool's centre from a point of a compensated move, square to the move there.
Vec3 OffsetAt(const Move& m, const Vec3& p, double radius, Vec3 previous)
{
    if (m.kind == MoveKind::Arc) {
        const double ux = p.x - m.cx, uy = p.y - m.cy;
        const double r = std::hypot(ux, uy);
        if (r == 0.0)
            return previous;
        // The left of a counterclockwise arc is its centre.
        const double k = m.side * radius * (m.clockwise ? 1.0 : -1.0);
        // k is negative on the left of a counterclockwise arc, which moves the centre towards the
        // arc's centre. Radius 10 with tool 4 gives 6. A point at the centre keeps the previous
        // offset.
        return {ux / r * k, uy / r * k, 0.0};
    }
    const double dx = m.end.x - m.start.x, dy = m.end.y - m.start.y;
    const double d = std::hypot(dx, dy);
    if (d < 1e-9)
        return previous;  // straight along the tool's axis: the offset stays
    // (-dy, dx) / d is the left normal, scaled by side, so side 1 is left and -1 is right. A move
    // along +X on the left gets an offset of +Y.
    return {-dy / d * m.side * radius, dx / d * m.side * radius, 0.0};
}

Vec3 Plus(const Vec3& a, const Vec3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

} // namespace

std::vector<Move> ToolCentrePath(const std::vector<Move>& programmed, double toolRadius, std::vector<Fault>* faults)
{
    std::vector<Move> path;
    Vec3 offset;  // the offset at the end of the last move
    Vec3 at;      // the centre's position
    bool first = true;
    for (size_t i = 0; i < programmed.size(); ++i) {
        const Move& m = programmed[i];
        Move c = m;
        // Each centre move starts where the previous one ended, which keeps the path continuous.
        c.start = first ? m.start : at;
        first = false;
        const bool on = m.side != 0;
        // Compensation starts up on the first move or when the move before had side 0.
        const bool startUp = on && (i == 0 || programmed[i - 1].side == 0);
        if (!on) {
            c.end = m.end;  // off, or switched off on this move: to the programmed point
            offset = {};
            if (c.kind == MoveKind::Arc)
                c.sweepDegrees = SweepDegrees(c.start, c.end, c.cx, c.cy, c.clockwise, 1e-9);
        } else if (startUp) {
            // Square to the next compensated move's start; a lone move uses its own end.
            const Move& next = (i + 1 < programmed.size() && programmed[i + 1].side == m.side) ? programmed[i + 1] : m;
            // Example: a start-up line to (10, 0) followed by a left counterclockwise arc about
            // the origin gives o = (-4, 0) and an end at (6, 0).
            const Vec3 o = &next == &m ? OffsetAt(m, m.end, toolRadius, {}) : OffsetAt(next, next.start, toolRadius, {});
            c.end = Plus(m.end, o);
            offset = o;
            if (c.kind == MoveKind::Arc) {
                // A start-up on an arc: the arc's own radial offset at both ends.
                c.start = at;
                c.end = Plus(m.end, OffsetAt(m, m.end, toolRadius, o));
                c.sweepDegrees = SweepDegrees(c.start, c.end, c.cx, c.cy, c.clockwise, 1e-9);
            }
        } else {
            const Vec3 o1 = OffsetAt(m, m.end, toolRadius, offset);
            if (m.kind == MoveKind::Arc) {
                const double r = std::hypot(m.start.x - m.cx, m.start.y - m.cy);
                const double k = m.side * toolRadius * (m.clockwise ? 1.0 : -1.0);
                // r + k ≤ 0 means the tool's radius is not below the arc's on its inner side; a 12
                // tool left of a radius 10 counterclockwise arc gives -2. A fault is recorded only
                // when `faults` is given, and the path is built anyway.
                if (r + k <= 0.0 && faults)
                    faults->push_back({m.line, Describe(m) + Format(": the tool (radius %.4f) cannot follow an arc of radius %.4f on that side",
                                                                    toolRadius, r)});
                const Vec3 o0 = OffsetAt(m, m.start, toolRadius, offset);
                // A corner before the arc: the centre first goes straight to the arc's offset start.
                const Vec3 s = Plus(m.start, o0);
                if (std::hypot(s.x - at.x, s.y - at.y) > 1e-9) {
                    Move corner;
                    corner.kind = MoveKind::Feed;
                    corner.start = at;
                    corner.end = s;
                    corner.line = m.line;
                    corner.side = m.side;
                    // The extra feed move means the path can have more moves than the programmed
                    // list.
                    path.push_back(corner);
                }
                c.start = s;
            }
            // An arc's centre and sweep are kept: a radial offset changes the radius, not the
            // angles.
            c.end = Plus(m.end, o1);
            offset = o1;
        }
        at = c.end;
        path.push_back(c);
    }
    return path;
}

std::string ToString(const std::vector<Fault>& faults)
{
    std::string text;
    for (const Fault& f : faults)
        text += "  " + f.text + "\n";
    return text;
}

} // namespace zq::interp
