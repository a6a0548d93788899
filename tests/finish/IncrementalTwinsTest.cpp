// Every taper member's program, converted to incremental coordinates for every controller of its
// dialect, replayed beside its absolute twin: the tool must reach the same point at the end of
// every line (the conversational programs' first positioning line excepted, which ends at the
// safety height). Both sides, units, hands and methods, block kinds 1 to 3, and the two-loop
// programs of a large thread, whose deep loop is left round the side before the upper loop.
#include "tests/transform/PositionSimulator.h"

#include "generate/straight/ControllerAdaptation.h"
#include "generate/straight/VerticalSpindle.h"
#include "generate/taper/TaperDispatch.h"
#include "transform/Incremental.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace zq::test {
namespace {

const char* const kControllerNames[] = {"Fanuc",      "Mazatrol",   "Siemens",      "Heidenhain",
                                        "Heidenhain-Vertical", "Mitsubishi", "Sinumeric840D"};

struct Case {
    ThreadSide side;
    bool inch;
    QString hand;
    QString method;
    bool heidenhain;
    int Q;
    qint16 teeth;
    bool large = false;  // 50 x 48 with a 10 mm cutter: the bottom-up programs go round between the loops
};

taper::TaperRecordValues ValuesOf(const Case& c)
{
    taper::TaperRecordValues v;
    v.side = c.side;
    v.MeasurementUnits = c.inch ? QStringLiteral("Inch") : QStringLiteral("Metric");
    v.RL = c.hand;
    v.Method = c.method;
    v.IsHeidenhain = c.heidenhain;
    v.MinorDia = c.large ? 48 : 19;
    v.MajorDia = c.large ? 50 : 21;
    v.PitchMM = c.inch || c.large ? 25.4 / 14 : 1.5;
    v.D2 = c.large ? 10 : 12;
    v.TaperValue = 32;
    v.N_SpindleSpeed = 2500.7;
    v.Q = c.Q;
    v.TEETH = c.teeth;
    v.CYCLES = 1;
    v.F2_FeedAtToolCentre = 180;
    v.F2_ApproachFeedAtToolCenter = 90;
    v.Zr_ZAxisRetraction = 50;
    return v;
}

std::string Name(const Case& c, int controller)
{
    std::ostringstream out;
    out << (c.side == ThreadSide::Internal ? "internal" : "external") << (c.inch ? " inch " : " metric ")
        << c.hand.toStdString() << " " << c.method.toStdString() << " Q" << c.Q << " teeth " << c.teeth
        << (c.large ? " 50 x 48 " : " ") << kControllerNames[controller];
    return out.str();
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (ThreadSide side : {ThreadSide::Internal, ThreadSide::External})
        for (bool inch : {false, true})
            for (const char* hand : {"R", "L"})
                for (const char* method : {"Climb", "Conventional"})
                    for (bool heidenhain : {false, true})
                        for (auto [Q, teeth] : {std::pair<int, qint16>{1, 0}, {2, 0}, {3, 12}, {3, 10}})
                            cases.push_back({side, inch, QString::fromLatin1(hand), QString::fromLatin1(method),
                                             heidenhain, Q, teeth});
    // Two loops three pitches apart on a large thread.
    for (ThreadSide side : {ThreadSide::Internal, ThreadSide::External})
        for (bool inch : {false, true})
            for (const char* hand : {"R", "L"})
                for (const char* method : {"Climb", "Conventional"})
                    for (bool heidenhain : {false, true})
                        cases.push_back({side, inch, QString::fromLatin1(hand), QString::fromLatin1(method),
                                         heidenhain, 3, 3, true});
    return cases;
}

// The program of one member as Finish hands it to the conversion: adapted to the controller,
// with "." as the decimal point.
struct Written {
    QString program;
    TaperLoops loops;
    taper::TaperXValues state;
};

bool Write(const Case& c, int controller, Written& written, std::string& why)
{
    const taper::TaperCall call = taper::PrepareTaperCall(ValuesOf(c));
    if (!call.refusal.isEmpty() || !call.member) {
        why = "not prepared: " + call.refusal.toStdString();
        return false;
    }
    taper::TaperXValues state;
    const taper::TaperOutcome outcome = taper::RunTaperCall(call, state);
    if (!outcome.written) {
        why = "refused: " + outcome.refusal.toStdString();
        return false;
    }
    written.program = outcome.program;
    ControllerAdaptationInputs inputs;
    inputs.ControllerName = QString::fromLatin1(kControllerNames[controller]);
    inputs.ControllerIndex = controller;
    inputs.MeasurementUnits = c.inch ? QStringLiteral("Inch") : QStringLiteral("Metric");
    inputs.Taper = true;
    inputs.D2 = 12;
    AdaptProgramText(written.program, inputs);
    written.program.replace(QLatin1Char(','), QLatin1Char('.'));
    written.loops = TaperLoops{outcome.twoLoops, outcome.exitX1, outcome.exitX2};
    written.state = state;
    return true;
}

std::vector<Point> Replay(const QString& program, int controller)
{
    if (controller == 3 || controller == 4) {
        QString text = program;
        if (controller == 4)
            ConvertToHeidenhainVertical(text);
        return SimulateConversational(text, controller == 4);
    }
    return SimulateIso(program);
}

// The first line at which the converted program leaves its absolute twin; -1 when none does.
int FirstMismatch(const Written& written, int controller, const IncrementalJob& job, std::string& detail)
{
    QString converted = written.program;
    ConvertToIncremental(converted, controller, job);
    const std::vector<Point> absolute = Replay(written.program, controller);
    const std::vector<Point> incremental = Replay(converted, controller);
    if (absolute.size() > incremental.size() || incremental.size() > absolute.size() + 1) {
        detail = "line counts differ";
        return 0;
    }
    const QStringList lines = converted.split(QStringLiteral("\r\n"));
    bool positioningSeen = false;
    for (size_t k = 0; k < absolute.size(); ++k) {
        const bool conversational = controller == 3 || controller == 4;
        if (conversational && !positioningSeen && lines.value(static_cast<int>(k)).contains(QLatin1String("M3"))) {
            positioningSeen = true;  // ends at the safety height
            continue;
        }
        if (!Near(absolute[k], incremental[k], 1e-3)) {
            detail = "line " + std::to_string(k) + " " + lines.value(static_cast<int>(k)).toStdString() + ": absolute "
                + ToString(absolute[k]) + ", incremental " + ToString(incremental[k]);
            return static_cast<int>(k);
        }
    }
    return -1;
}

std::vector<int> ControllersOf(const Case& c)
{
    return c.heidenhain ? std::vector<int>{3, 4} : std::vector<int>{0, 1, 2, 5, 6};
}

} // namespace

TEST(IncrementalTwins, EveryConvertedTaperProgramReachesTheSamePointsAsItsAbsoluteTwin)
{
    int checked = 0;
    int wentRound = 0;
    for (const Case& c : AllCases()) {
        for (int controller : ControllersOf(c)) {
            Written written;
            std::string why;
            ASSERT_TRUE(Write(c, controller, written, why)) << Name(c, controller) << ": " << why;
            const IncrementalJob job{c.side == ThreadSide::External, c.inch, written.loops};
            std::string detail;
            EXPECT_EQ(FirstMismatch(written, controller, job, detail), -1) << Name(c, controller) << "\n" << detail;
            ++checked;
            // Three rapids between the loops of an ISO program: out to the side, round, and in.
            if (c.large && controller == 0 && written.program.count(QStringLiteral("\r\nX")) == 3)
                ++wentRound;
        }
    }
    EXPECT_EQ(checked, 2 * 2 * 2 * 2 * (4 + 1) * (5 + 2));
    // Metric and inch, both hands of the bottom-up class.
    EXPECT_EQ(wentRound, 4);
}

// The exit arc of an external program ends on one side of the thread axis or on the other by hand
// and method, while the stored entry value is unsigned: the return line's Z cannot be taken from
// it (half the members would return 2S off). The conversion follows the program's own turns.
TEST(IncrementalTwins, ExternalExitArcsEndOnBothSidesOfTheAxis)
{
    int plus = 0;
    int minus = 0;
    for (const Case& c : AllCases()) {
        if (!c.heidenhain || c.side != ThreadSide::External)
            continue;
        Written written;
        std::string why;
        ASSERT_TRUE(Write(c, 3, written, why)) << Name(c, 3) << ": " << why;
        const QStringList lines = written.program.split(QStringLiteral("\r\n"));
        const std::vector<Point> points = SimulateConversational(written.program, false);
        int ret = -1;
        for (int k = 0; k < lines.size() && ret < 0; ++k) {
            if (lines[k].contains(QLatin1String("R0 FMAX")) && !lines[k].contains(QLatin1String("M3")))
                ret = k;
        }
        ASSERT_GT(ret, 0) << Name(c, 3);
        const Point exit = points[ret - 1];
        EXPECT_NEAR(exit.x, written.loops.exitX1, 1e-3) << Name(c, 3);
        const double S = written.state.TaperEntryX1;
        if (std::fabs(exit.z - S) < 1e-3)
            ++plus;
        else if (std::fabs(exit.z + S) < 1e-3)
            ++minus;
        else
            ADD_FAILURE() << Name(c, 3) << ": exit Z " << exit.z << ", entry X " << S;
    }
    EXPECT_GT(plus, 0);
    EXPECT_GT(minus, 0);
}

} // namespace zq::test
