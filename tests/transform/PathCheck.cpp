/*
 * Replays a finished program into one tool end point and one motion/compensation mode per line,
 * then samples each rapid along its straight path to see whether the tool's edge leaves the
 * allowed region. Points and modes come from the same CR LF split, so entry k of each belongs to
 * line k. The walk carries the previous point, the previous mode and a depth bound that only moves
 * down, so the lines must be visited in program order.
 */
#include "tests/transform/PathCheck.h"

#include "tests/transform/PositionSimulator.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace zq::test {

namespace {

constexpr double kTolerance = 1e-3;  // the programs' own rounding
constexpr int kSamples = 200;

QStringList Lines(const QString& program)
{
    QStringList lines = program.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString WithoutComments(const QString& line)
{
    // Strips each parenthesised comment; an opening bracket with no closing one takes the rest of
    // the line with it, so "G00 (X1" keeps only "G00 ".
    static const QRegularExpression comment(QStringLiteral("\\([^)]*\\)?"));
    QString kept = line;
    kept.remove(comment);
    return kept;
}

// Motion and compensation after each line.
struct LineMode {
    bool rapid = false;
    bool compensated = false;
};

// The mode starts as rapid, so a move before any G word counts as a rapid. Every G word on a line
// is applied in order and the mode after the line is stored; blanks and leading zeros are skipped,
// so "G 01" and "G001" both read as 1.
std::vector<LineMode> IsoModes(const QStringList& lines)
{
    static const QRegularExpression gWord(QStringLiteral("G *0*([0-9]+)"));
    std::vector<LineMode> modes;
    LineMode mode;
    mode.rapid = true;
    for (const QString& raw : lines) {
        const QString line = WithoutComments(raw).toUpper();
        for (const QRegularExpressionMatch& m : gWord.globalMatch(line)) {
            const int g = m.captured(1).toInt();
            if (g == 0)
                mode.rapid = true;
            else if (g == 1 || g == 2 || g == 3)
                mode.rapid = false;
            else if (g == 41 || g == 42)
                mode.compensated = true;
            else if (g == 40)
                mode.compensated = false;
        }
        modes.push_back(mode);
    }
    return modes;
}

// Motion is judged per line: only an "L " line with FMAX is rapid, and CC and CP lines count as
// feeds. Compensation is modal and changes only on an "L " line carrying R0, RL or RR as a whole
// word; R0 turns it off.
std::vector<LineMode> ConversationalModes(const QStringList& lines)
{
    static const QRegularExpression radiusWord(QStringLiteral("(?:^| )(R0|RL|RR)(?: |$)"));
    std::vector<LineMode> modes;
    LineMode mode;
    for (const QString& line : lines) {
        const bool straight = line.startsWith(QLatin1String("L "));
        mode.rapid = straight && line.contains(QLatin1String("FMAX"));
        if (straight) {
            const QRegularExpressionMatch m = radiusWord.match(line);
            if (m.hasMatch())
                mode.compensated = m.captured(1) != QLatin1String("R0");
        }
        modes.push_back(mode);
    }
    return modes;
}

struct Place {
    double radius;  // distance of the programmed point from the thread axis
    double depth;   // along the tool axis, up positive
};

Place PlaceOf(const Point& p, PathDialect dialect)
{
    switch (dialect) {
    case PathDialect::Horizontal:
        return {std::hypot(p.x, p.z), p.y};
    case PathDialect::Iso:
    case PathDialect::Vertical:
        break;
    }
    return {std::hypot(p.x, p.y), p.z};
}

Point Between(const Point& a, const Point& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace

std::vector<std::string> RapidsIntoMaterial(const QString& program, PathDialect dialect, const PathPart& part)
{
    const QStringList lines = Lines(program);
    const std::vector<Point> points =
        dialect == PathDialect::Iso ? SimulateIso(program) : SimulateConversational(program, dialect == PathDialect::Vertical);
    const std::vector<LineMode> modes = dialect == PathDialect::Iso ? IsoModes(lines) : ConversationalModes(lines);
    const double toolRadius = part.toolDia / 2;
    const double majorRadius = part.majorDia / 2;
    const double boreRadius = part.minorDia / 2;
    // An internal thread's bottom: its length and a pitch of run-out, or deeper where a feed move
    // has already gone (the chamfer path plunges the chamfering edge's reach below it).
    double bottom = -(part.length + part.pitch);

    std::vector<std::string> faults;
    // The tool starts at the origin with compensation off, so the first line's move is measured
    // from (0, 0, 0).
    Point from;
    LineMode before;
    for (qsizetype k = 0; k < lines.size() && k < static_cast<qsizetype>(points.size()); ++k) {
        const Point to = points[k];
        const LineMode mode = modes[k];
        if (mode.rapid && !Near(from, to, 1e-9)) {
            for (int i = 0; i <= kSamples; ++i) {
                const double t = static_cast<double>(i) / kSamples;
                const Place at = PlaceOf(Between(from, to, t), dialect);
                if (at.depth >= -kTolerance)
                    continue;  // above the top face
                // How much of the tool lies beyond the programmed point, towards the stock.
                const double centreShare = (before.compensated ? 0.0 : 1.0 - t) + (mode.compensated ? 0.0 : t);
                const double reach = toolRadius * centreShare;
                bool into = false;
                if (part.internal)
                    into = at.radius + reach > boreRadius + kTolerance || at.depth < bottom - kTolerance;
                else
                    into = at.radius - reach < majorRadius - kTolerance;
                if (into) {
                    std::ostringstream out;
                    out << "line " << k + 1 << ": " << lines[k].toStdString() << " reaches "
                        << ToString(Between(from, to, t));
                    faults.push_back(out.str());
                    break;
                }
            }
        }
        // Feed moves, arcs counted by their end point only, can lower the bound but never raise
        // it, so later rapids may follow down to where cutting has already been.
        if (!mode.rapid)
            bottom = std::min(bottom, PlaceOf(to, dialect).depth);
        from = to;
        before = mode;
    }
    return faults;
}

} // namespace zq::test
