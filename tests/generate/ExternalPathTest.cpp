// Follows the external programs move by move: every arc must be one that a control can run (its
// end as far from its centre as its start), the entry arc must meet the helix tangentially, every
// helix turn must lead by one pitch, and the ISO and conversational programs of the same job must
// describe the same moves (conversational Z is minus ISO Y, conversational Y is ISO Z).
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"

#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace zq;

namespace {

struct Point {
    double x = 0, y = 0, z = 0;  // ISO axes: the thread circle lies in XY, the tool axis is Z
};

enum class MoveKind { Rapid, Arc, Helix };

struct Move {
    MoveKind kind;
    Point end;
    int turn = 0;          // +1 counterclockwise in XY, -1 clockwise, 0 straight
    Point centre;          // arcs and helices
};

std::optional<double> Word(const QString& line, const QString& address)
{
    const QRegularExpression re(QStringLiteral("(?:^| )") + address + QStringLiteral("(-?[0-9]+(?:\\.[0-9]*)?)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble();
}

// The centre of the arc from a to b with radius r turning as given, the shorter arc.
Point ArcCentre(const Point& a, const Point& b, double r, int turn)
{
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double half = std::hypot(dx, dy) / 2;
    EXPECT_LE(half, r + 1e-3) << "chord longer than the diameter";
    const double h = std::sqrt(std::max(r * r - half * half, 0.0));
    // left of the chord for a counterclockwise shorter arc
    const double ux = -dy / (2 * half), uy = dx / (2 * half);
    return Point{mx + turn * h * ux, my + turn * h * uy, 0};
}

// The moves of an ISO program, in millimetres.
std::vector<Move> FollowIso(const QString& program, double scale)
{
    std::vector<Move> moves;
    Point at;
    bool absolute = true;
    for (const QString& line : program.split(QStringLiteral("\r\n"))) {
        if (line.contains(QStringLiteral("G90")))
            absolute = true;
        if (line.contains(QStringLiteral("G91")))
            absolute = false;
        const auto x = Word(line, QStringLiteral("X")), y = Word(line, QStringLiteral("Y"));
        const auto z = Word(line, QStringLiteral("Z"));
        if (!x && !y && !z)
            continue;
        Point end = at;
        if (absolute) {
            if (x) end.x = *x * scale;
            if (y) end.y = *y * scale;
            if (z) end.z = *z * scale;
        } else {
            if (x) end.x += *x * scale;
            if (y) end.y += *y * scale;
            if (z) end.z += *z * scale;
        }
        Move move{MoveKind::Rapid, end, 0, Point{}};
        const int turn = line.contains(QStringLiteral("G03")) ? 1 : line.contains(QStringLiteral("G02")) ? -1 : 0;
        if (turn != 0) {
            move.turn = turn;
            if (const auto i = Word(line, QStringLiteral("I"))) {
                move.kind = MoveKind::Helix;
                move.centre = Point{at.x + *i * scale, at.y + *Word(line, QStringLiteral("J")) * scale, 0};
            } else {
                move.kind = MoveKind::Arc;
                move.centre = ArcCentre(at, end, *Word(line, QStringLiteral("R")) * scale, turn);
            }
            // a control runs an arc only when its end is as far from its centre as its start
            EXPECT_NEAR(std::hypot(at.x - move.centre.x, at.y - move.centre.y),
                        std::hypot(end.x - move.centre.x, end.y - move.centre.y), 2e-3 * scale)
                << line.toStdString();
        }
        moves.push_back(move);
        at = end;
    }
    return moves;
}

// The moves of a conversational program, turned into ISO axes.
std::vector<Move> FollowConversational(const QString& program, double scale)
{
    std::vector<Move> moves;
    Point at;           // in ISO axes
    Point centre;
    for (const QString& line : program.split(QStringLiteral("\r\n"))) {
        const auto x = Word(line, QStringLiteral("X")), y = Word(line, QStringLiteral("Y"));
        const auto z = Word(line, QStringLiteral("Z"));
        const auto ix = Word(line, QStringLiteral("IX")), iy = Word(line, QStringLiteral("IY"));
        const auto iz = Word(line, QStringLiteral("IZ"));
        if (line.startsWith(QStringLiteral("CC "))) {
            centre = Point{at.x + *ix * scale, at.y - *iz * scale, 0};
            continue;
        }
        const int turn = line.contains(QStringLiteral("DR+")) ? 1 : line.contains(QStringLiteral("DR-")) ? -1 : 0;
        if (line.startsWith(QStringLiteral("CP "))) {
            const double angle = *Word(line, QStringLiteral("IPA"));
            EXPECT_EQ(angle > 0 ? 1 : -1, turn) << "the angle turns the way of DR: " << line.toStdString();
            const double a = angle * 3.14159265358979323846 / 180;
            const double rx = at.x - centre.x, ry = at.y - centre.y;
            Point end{centre.x + rx * std::cos(a) - ry * std::sin(a), centre.y + rx * std::sin(a) + ry * std::cos(a),
                      at.z + *iy * scale};
            Move move{std::abs(angle) == 360.0 ? MoveKind::Helix : MoveKind::Arc, end, turn, centre};
            moves.push_back(move);
            at = end;
            continue;
        }
        if (line.startsWith(QStringLiteral("CR "))) {
            const Point end{*x * scale, -*z * scale, at.z};
            moves.push_back(Move{MoveKind::Arc, end, turn, ArcCentre(at, end, *Word(line, QStringLiteral("R")) * scale, turn)});
            at = end;
            continue;
        }
        if (!line.startsWith(QStringLiteral("L ")))
            continue;
        Point end = at;
        if (x) end.x = *x * scale;
        if (z) end.y = -*z * scale;
        if (y) end.z = *y * scale;
        if (ix) end.x += *ix * scale;
        if (iz) end.y -= *iz * scale;
        if (iy) end.z += *iy * scale;
        moves.push_back(Move{MoveKind::Rapid, end, 0, Point{}});
        at = end;
    }
    return moves;
}

struct ThreadJob {
    double majorDia, minorDia, pitch, length, d2, le, clearance;
    qint32 cycles;
};

StraightInputs InputsOf(const ThreadJob& job, const char* method, const char* rl, const QString& path, bool inch)
{
    StraightInputs in;
    in.EI = QStringLiteral("E");
    in.MajorDia = job.majorDia;
    in.MinorDia = job.minorDia;
    in.PitchMM = job.pitch;
    in.Length = job.length;
    in.D2 = job.d2;
    in.Le = job.le;
    in.CL_Clearance = job.clearance;
    in.Method = QString::fromLatin1(method);
    in.RL = QString::fromLatin1(rl);
    in.CYCLES = job.cycles;
    in.N_SpindleSpeed = 1591.7;
    in.F2_FeedAtToolCentre = inch ? 5.6 : 143;
    in.F2_ApproachFeedAtToolCenter = inch ? 1.2 : 29;
    in.Zr_ZAxisRetraction = inch ? 0.2 : 5;
    in.PathType = path;
    in.Inch = inch;
    return in;
}

QString Program(StraightInputs in, const StraightGeometry& g, bool conversational)
{
    in.IsHeidenhain = conversational;
    ProgramLines lines;
    EXPECT_TRUE(WriteStraightBlock(in, g, lines));
    return lines.Take();
}

const ThreadJob kJobs[] = {
    {20, 18.16, 1.5, 15, 12, 10, 0.5, 2},   // the worked job
    {12, 9.853, 1.75, 20, 8, 9, 0.3, 3},    // a deep thread: the radial depth is capped at 1
    {30, 29.2, 1.0, 12, 16, 2.5, 0.8, 4},   // a short cutting length: one pitch per cycle
};

} // namespace

class ExternalPath : public ::testing::TestWithParam<std::tuple<int, const char*, const char*, bool, bool>> {};

TEST_P(ExternalPath, ArcsAreRunnableAndBothDialectsDescribeTheSameMoves)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    const auto& [jobIndex, method, rl, continuous, inch] = GetParam();
    const ThreadJob& job = kJobs[jobIndex];
    const StraightInputs in = InputsOf(job, method, rl, continuous ? kPathContinues : kPathInterrupted, inch);
    const StraightGeometry g = ComputeStraightGeometry(in);
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    const double scale = inch ? 25.4 : 1.0;
    const double tolerance = inch ? 0.01 : 2e-3;
    const bool downward = IsDownwardMember(in.EI, [&] {
        StraightMember m;
        SelectStraightMember(in.Method, in.RL, &m);
        return m;
    }());
    const double lead = downward ? -job.pitch : job.pitch;

    const std::vector<Move> iso = FollowIso(Program(in, g, false), scale);
    const std::vector<Move> conversational = FollowConversational(Program(in, g, true), scale);

    Point helixStart;
    int helices = 0;
    for (size_t k = 0; k < iso.size(); ++k) {
        const Move& m = iso[k];
        if (m.kind == MoveKind::Helix) {
            ++helices;
            // one pitch per turn, about the thread axis, on the minor radius
            EXPECT_NEAR(m.end.z - iso[k - 1].end.z, lead, tolerance);
            EXPECT_NEAR(m.centre.x, 0, tolerance);
            EXPECT_NEAR(m.centre.y, 0, tolerance);
            EXPECT_NEAR(std::hypot(m.end.x, m.end.y), job.minorDia / 2, tolerance);
            helixStart = m.end;
        }
        if (m.kind == MoveKind::Arc && k + 1 < iso.size() && iso[k + 1].kind == MoveKind::Helix) {
            // the entry arc meets the helix circle tangentially: its centre lies on the radius
            // through the helix start
            const double sine = (m.centre.x * m.end.y - m.centre.y * m.end.x)
                                / (std::hypot(m.centre.x, m.centre.y) * std::hypot(m.end.x, m.end.y));
            EXPECT_NEAR(sine, 0, 1e-3);
            EXPECT_EQ(m.turn, iso[k + 1].turn) << "entry arc and helix turn the same way";
        }
    }
    EXPECT_EQ(helices, job.cycles);
    EXPECT_NEAR(helixStart.y, 0, tolerance);

    // The same moves after the start: the ISO program has one more opening move (Z0 of the
    // length offset) that the conversational start line makes together with its X and Z. An inch
    // conversational program writes three decimals of an inch (0.0127 mm) where the ISO program
    // writes four, and its incremental tool-axis moves add up their rounding.
    const double planeTolerance = inch ? 0.03 : 2e-3;
    const double axisStep = inch ? 0.015 : 2e-3;
    ASSERT_EQ(iso.size(), conversational.size() + 1);
    for (size_t k = 0; k < conversational.size(); ++k) {
        const Move& a = iso[k + 1];
        const Move& b = conversational[k];
        EXPECT_EQ(a.kind, b.kind) << "move " << k;
        EXPECT_EQ(a.turn, b.turn) << "move " << k;
        EXPECT_NEAR(a.end.x, b.end.x, planeTolerance) << "move " << k;
        EXPECT_NEAR(a.end.y, b.end.y, planeTolerance) << "move " << k;
        if (k > 0) {  // the conversational start line leaves Y (the tool axis) where it is
            EXPECT_NEAR(a.end.z, b.end.z, axisStep * k) << "move " << k;
        }
        if (a.kind != MoveKind::Rapid) {
            EXPECT_NEAR(a.centre.x, b.centre.x, planeTolerance * 10) << "move " << k;
            EXPECT_NEAR(a.centre.y, b.centre.y, planeTolerance * 10) << "move " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMember, ExternalPath,
    ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values("Conventional", "Climb"),
                       ::testing::Values("R", "L"), ::testing::Bool(), ::testing::Bool()),
    [](const ::testing::TestParamInfo<ExternalPath::ParamType>& info) {
        const auto& p = info.param;
        return "Job" + std::to_string(std::get<0>(p)) + std::get<1>(p) + std::get<2>(p)
               + (std::get<3>(p) ? "Continuous" : "Interrupted") + (std::get<4>(p) ? "Inch" : "Metric");
    });
