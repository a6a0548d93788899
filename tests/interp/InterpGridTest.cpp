// Every program of the job grid, proven by LinuxCNC's rs274 interpreter: it reads the ISO program
// of each of the five controllers without an error; its arcs are round, its helix turns advance
// one pitch (a taper helix also opens by its taper), and no rapid move puts the tool's edge into
// material. Each Heidenhain program, read by our own reader, makes the moves of its ISO twin.
#include "tests/interp/HeidenhainReader.h"
#include "tests/interp/InterpGrid.h"
#include "tests/interp/Rs274.h"

#include "generate/finish/FinishRoad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zq::interp {
namespace {

std::string Text(const QString& s)
{
    return s.toStdString();
}

// The whole program with its line numbers, for a failure's report.
std::string Listing(const QString& program)
{
    std::string text;
    const QStringList lines = QString(program).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += std::to_string(i + 1) + ": " + Text(lines[i]) + "\n";
    return text;
}

// What the interpreter and the checks find wrong with one ISO program; empty when it is sound.
std::string IsoFaults(const GeneratedJob& generated, Precision precision)
{
    const QString normalised = NormaliseForRs274(generated.program);
    const Rs274Result contour = RunRs274(normalised, 0.0);
    if (!contour.ok)
        return "rs274 refuses the program: " + Text(contour.error) + "\n";
    std::string faults;
    if (contour.moves.empty())
        faults += "rs274 found no move\n";
    faults += ToString(CheckArcRadii(contour.moves, precision));
    faults += ToString(CheckHelixTurns(contour.moves, generated.thread.pitch, precision));
    faults += ToString(CheckTaperTurns(contour.moves, generated.thread, precision));
    // The tool's centre as the ISO controllers compensate (start-up type A); rs274's own
    // compensation starts differently (see the README's note on the interpreter tests).
    std::vector<Fault> compensation;
    const std::vector<Move> centre = ToolCentrePath(contour.moves, generated.thread.toolRadius, &compensation);
    faults += ToString(compensation);
    faults += ToString(CheckRapids(centre, generated.thread, precision));
    return faults;
}

Precision ProgramPrecision(const QString& program)
{
    Precision p;
    p.decimals = WrittenDecimals(program.toStdString());
    return p;
}

class IsoGridTest : public ::testing::TestWithParam<GridJob> {
protected:
    void SetUp() override { ASSERT_FALSE(Rs274Program().isEmpty()) << "rs274 (Debian package linuxcnc-uspace) is missing"; }
};

TEST_P(IsoGridTest, InterpreterAcceptsAndChecksHold)
{
    const GridJob& job = GetParam();
    const GeneratedJob generated = Generate(job);
    ASSERT_TRUE(generated.shown) << "Finish stopped (tool " << Text(generated.tool)
                                 << "): " << Text(generated.messages.join(" | "));
    const std::string faults = IsoFaults(generated, ProgramPrecision(generated.program));
    EXPECT_TRUE(faults.empty()) << "tool " << Text(generated.tool) << "\n" << faults << "program:\n"
                                << Listing(generated.program);
}

// The cutting moves of a Heidenhain program and of its ISO twin agree one by one: kind, travel,
// and for arcs the centre, direction and sweep. Rapid moves are left out of both: the two dialects
// merge two passes with different positioning moves.
std::string CompareMoves(const std::vector<Move>& conversational, const std::vector<Move>& iso, double tolerance)
{
    auto moving = [&](const std::vector<Move>& moves) {
        std::vector<Move> kept;
        for (const Move& m : moves) {
            const double travel = std::hypot(m.end.x - m.start.x, m.end.y - m.start.y, m.end.z - m.start.z);
            if (m.kind == MoveKind::Arc || (m.kind == MoveKind::Feed && travel > tolerance))
                kept.push_back(m);
        }
        return kept;
    };
    const std::vector<Move> a = moving(conversational);
    const std::vector<Move> b = moving(iso);
    std::string faults;
    if (a.size() != b.size())
        faults += "the Heidenhain program makes " + std::to_string(a.size()) + " moves, its ISO twin "
                  + std::to_string(b.size()) + "\n";
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const Move& h = a[i];
        const Move& o = b[i];
        bool same = h.kind == o.kind;
        double slack = tolerance;
        if (same && h.kind == MoveKind::Arc) {
            const double r = std::hypot(h.start.x - h.cx, h.start.y - h.cy);
            // The conversational angle is written with one decimal.
            slack += r * 0.05 * 3.141592653589793 / 180.0;
            // A centre found from a radius and a short chord moves by the rounding of the end
            // points times the radius over half the chord.
            const double halfChord = std::max(std::hypot(o.end.x - o.start.x, o.end.y - o.start.y) / 2, 1e-9);
            const double centreSlack = tolerance * (1.0 + std::min(r / halfChord, 1000.0));
            // The sweep: the angle's own last place, or what the rounded ends and centre turn it by.
            const double sweepSlack = 0.05 + 2 * centreSlack / std::max(r, 1e-9) * 180.0 / 3.141592653589793;
            same = h.clockwise == o.clockwise && std::fabs(h.sweepDegrees - o.sweepDegrees) <= sweepSlack
                   && std::fabs((h.cx - h.start.x) - (o.cx - o.start.x)) <= centreSlack
                   && std::fabs((h.cy - h.start.y) - (o.cy - o.start.y)) <= centreSlack;
        }
        same = same && std::fabs((h.end.x - h.start.x) - (o.end.x - o.start.x)) <= slack
               && std::fabs((h.end.y - h.start.y) - (o.end.y - o.start.y)) <= slack
               && std::fabs((h.end.z - h.start.z) - (o.end.z - o.start.z)) <= slack;
        if (!same) {
            faults += "move " + std::to_string(i + 1) + " differs:\n  Heidenhain " + Describe(h) + "\n  ISO        "
                      + Describe(o) + "\n";
            break;
        }
    }
    return faults;
}

class HeidenhainGridTest : public ::testing::TestWithParam<GridJob> {
protected:
    void SetUp() override { ASSERT_FALSE(Rs274Program().isEmpty()) << "rs274 (Debian package linuxcnc-uspace) is missing"; }
};

TEST_P(HeidenhainGridTest, ReaderMovesMatchIsoTwin)
{
    const GridJob& job = GetParam();
    const GeneratedJob heidenhain = Generate(job);
    ASSERT_TRUE(heidenhain.shown) << Text(heidenhain.messages.join(" | "));
    const GeneratedJob twin = Generate(job.IsoTwin());
    ASSERT_TRUE(twin.shown) << Text(twin.messages.join(" | "));

    const ConversationalResult read = ReadHeidenhain(heidenhain.program, job.controller.endsWith(QLatin1String("Vertical")));
    ASSERT_TRUE(read.ok) << Text(read.error) << "\n" << Listing(heidenhain.program);
    const Rs274Result iso = RunRs274(NormaliseForRs274(twin.program), 0.0);
    ASSERT_TRUE(iso.ok) << Text(iso.error);

    Precision precision = ProgramPrecision(heidenhain.program);
    precision.decimals = std::min(precision.decimals, WrittenDecimals(twin.program.toStdString()));
    double tolerance = 2 * precision.written() + 2 * precision.reported();
    // An inch program writes every length with four decimals in both dialects, the same rounded
    // increments: a move's travel differs from its twin's by no more than rs274's rounding of the
    // two ends it reports, 0.0001 in (three decimals wrote a 1/16 in lead as 0.063).
    if (job.units == QLatin1String("Inch")) {
        EXPECT_EQ(WrittenDecimals(heidenhain.program.toStdString()), 4) << Listing(heidenhain.program);
        tolerance = 0.0001 + 1e-9;
    }
    const std::string faults = CompareMoves(read.moves, iso.moves, tolerance);
    EXPECT_TRUE(faults.empty()) << faults << "Heidenhain:\n" << Listing(heidenhain.program) << "ISO twin:\n"
                                << Listing(twin.program);
}

std::string JobName(const ::testing::TestParamInfo<GridJob>& info)
{
    return info.param.Name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Grid, IsoGridTest, ::testing::ValuesIn(IsoGrid()), JobName);
INSTANTIATE_TEST_SUITE_P(Grid, HeidenhainGridTest, ::testing::ValuesIn(HeidenhainGrid()), JobName);

} // namespace
} // namespace zq::interp
