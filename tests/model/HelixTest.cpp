// Helix cycles, the helix block kind, the teeth of the second loop, the start clearance and the
// rounding of the cutting length to whole pitches.
#include "core/JobState.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

class HelixTest : public test::ModelTest {
protected:
    void SetHelix(const QString& path, double length, double le, const QString& pitchMM)
    {
        Job().PathType = path;
        SetSpecialThread(QStringLiteral("I"), 20, 17.3, pitchMM);
        ThreadData().SetLength(length);
        ToolingData().SetLe(le);
        OperationData().SetMethod(QStringLiteral("Climb"));
        sink.clear();
    }
};

struct CycleCase {
    const char* path;
    double length;
    double le;
    const char* pitch;
    int cycles;
    double q;
    int teeth;
};

} // namespace

TEST_F(HelixTest, CyclesBlockKindAndTeeth)
{
    const CycleCase cases[] = {
        {"PathInterrrupted", 20, 10, "1.5", 3, 0, 0},
        {"PathInterrrupted", 18, 10, "1.5", 2, 3, 5},
        {"PathInterrrupted", 11, 10, "1.5", 2, 2, 1},
        {"PathInterrrupted", 10, 10, "1.5", 1, 1, 0},
        {"PathInterrrupted", 19, 10, "1.5", 3, 0, 0},
        {"PathInterrrupted", 17, 10, "1.5", 2, 3, 5}, // 17 / 1.5 is not whole: 11 - 7 + 1
        {"PathContinues", 10.8, 10.8, "1.5", 2, 2, 1},
        {"PathContinues", 20, 10, "1.5", 8, 0, 0},
        {"PathContinues", 8, 10, "1.5", 1, 1, 0},
        {"PathSomewhere", 20, 10, "1.5", 0, 0, 0},
        {"PathSomewhere", 10, 10, "1.5", 1, 1, 0},
    };
    for (const CycleCase& c : cases) {
        SetHelix(QString::fromLatin1(c.path), c.length, c.le, QString::fromLatin1(c.pitch));
        const std::string what = std::string(c.path) + " L " + std::to_string(c.length) + " Le " + std::to_string(c.le);
        EXPECT_EQ(OperationData().CYCLES(), c.cycles) << what;
        EXPECT_EQ(OperationData().Q(), c.q) << what;
        EXPECT_EQ(OperationData().TEETH(), c.teeth) << what;
        const SummaryLine line = sink.last(SummaryKey::Text(1273));
        EXPECT_EQ(line.information, QString::number(c.cycles)) << what;
        EXPECT_EQ(line.toDo, SummaryToDo::NoChange);
        EXPECT_EQ(line.decimalPlaces, 0);
    }
}

TEST_F(HelixTest, WholeInchPitchesOnTheCuttingLength)
{
    // Three pitches of 8 threads per inch: Le / P is 2.9999999999999996 in double precision, and
    // the cutting length still counts 3 whole pitches: 7 pitches of length take 3 cycles, not 4.
    Job().PathType = kPathInterrupted;
    SetSpecialThread(QStringLiteral("I"), 20, 17.3, QStringLiteral("8"));
    ThreadData().SetPitchUM(QStringLiteral("tpi"));
    const double P = ThreadData().PitchMM();
    ASSERT_EQ(P, 25.4 / 8);
    ToolingData().SetLe(3 * P);
    ThreadData().SetLength(7 * P);
    EXPECT_EQ(OperationData().CYCLES(), 3);
}

TEST_F(HelixTest, ContinuousPathNeedsAKnownSideHandAndMethod)
{
    SetHelix(kPathContinues, 20, 10, QStringLiteral("1.5"));
    OperationData().SetMethod(QString());
    EXPECT_EQ(OperationData().CYCLES(), 1);
    OperationData().SetMethod(QStringLiteral("Conventional"));
    ThreadData().SetRL(QStringLiteral("X"));
    EXPECT_EQ(OperationData().CYCLES(), 1);
    ThreadData().SetRL(QStringLiteral("L"));
    EXPECT_EQ(OperationData().CYCLES(), 8);
}

TEST_F(HelixTest, ZeroPitchOrShortCuttingLengthIsRefused)
{
    // A zero pitch where the counts divide by it.
    SetHelix(kPathInterrupted, 20, 10, QString());
    EXPECT_THROW(OperationData().CYCLES(), ValueRefused);
    EXPECT_THROW(OperationData().Q(), ValueRefused);
    SetHelix(kPathContinues, 20, 10, QStringLiteral("0"));
    EXPECT_THROW(OperationData().CYCLES(), ValueRefused);
    SetHelix(kPathContinues, 5, 10, QStringLiteral("0"));
    EXPECT_THROW(OperationData().CYCLES(), ValueRefused);
    // No pitch is needed when the cutting length covers the thread on an interrupted path.
    SetHelix(kPathInterrupted, 5, 10, QString());
    EXPECT_EQ(OperationData().CYCLES(), 1);
    // A cutting length shorter than one pitch never reaches the length: refused, not endless.
    SetHelix(kPathInterrupted, 20, 1, QStringLiteral("1.5"));
    EXPECT_THROW(OperationData().CYCLES(), ValueRefused);
    // More cycles than a 16-bit count holds.
    SetHelix(kPathContinues, 100000, 10, QStringLiteral("1.5"));
    EXPECT_THROW(OperationData().CYCLES(), ValueRefused);
    // A pitch of 0 while changing the tool's length of a taper thread.
    SetHelix(kPathInterrupted, 20, 13.4, QString());
    ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
    EXPECT_THROW(OperationData().ChangeToolingLe(), ValueRefused);
}

TEST_F(HelixTest, ExternalClearance)
{
    SetSpecialThread(QStringLiteral("E"), 20, 17, QStringLiteral("1.5"));
    EXPECT_EQ(OperationData().CL_Clearance(), 1);
    ThreadData().SetDiOTHER(18.5);
    sink.clear();
    EXPECT_NEAR(OperationData().CL_Clearance(), 0.6, 1e-12);
    const SummaryLine line = sink.last(SummaryKey::Text(1272));
    EXPECT_EQ(line.information, QStringLiteral("0.60000"));
    EXPECT_EQ(line.toDo, SummaryToDo::Change);
    EXPECT_EQ(line.decimalPlaces, 5);
    EXPECT_EQ(FormatSummaryInformation(line, kMetric), QStringLiteral("0.6 mm"));
}

TEST_F(HelixTest, InternalCylindricalClearance)
{
    // Do1 20.5, Di 17.3, D2 12: from 2.65 down 61 steps of 0.05 to -0.4.
    SetSpecialThread(QStringLiteral("I"), 20, 17.3, QStringLiteral("1.5"));
    ThreadData().SetRo1Dia(20.5);
    ToolingData().SetD2(12);
    EXPECT_NEAR(OperationData().CL_Clearance(), 2.65 - 61 * 0.05, 1e-9);
    EXPECT_EQ(sink.last(SummaryKey::Text(1272)).information, QStringLiteral("-0.40000"));
}

TEST_F(HelixTest, InchModeShowsTheClearanceInInches)
{
    Job().MeasurementUnits = kInch;
    SetSpecialThread(QStringLiteral("E"), 20, 17, QStringLiteral("1.5"));
    EXPECT_EQ(OperationData().CL_Clearance(), 1);
    const SummaryLine line = sink.last(SummaryKey::Text(1272));
    EXPECT_EQ(line.information, QStringLiteral("0.03937"));
    EXPECT_EQ(FormatSummaryInformation(line, kInch), QStringLiteral("0.03937 in"));
}

TEST_F(HelixTest, InternalTaperClearanceAtTheBottomOfTheThread)
{
    // Do 20, Di 17.3, D2 12, taper 16, P 1.5. Cut from the bottom up, the radii drop by the helix
    // block's rise; top-down they stay (then T >= 0 first at c = -0.2, 57 steps).
    struct Case {
        const char* rl;
        const char* method;
        double length;
        double expected;
    };
    const Case cases[] = {
        // Q = 2: drop 2 x 1.5 / 16 = 0.1875; Ro 9.8125, Ri 8.4625: c <= -0.23335 -> -0.25.
        {"R", "Climb", 11, -0.25},
        {"L", "Conventional", 11, -0.25},
        // Q = 3, TEETH 5: drop (1 / 16) x 1.5 x 6 = 0.5625; Ro 9.4375, Ri 8.0875: c <= -0.34318 -> -0.35.
        {"R", "Climb", 18, -0.35},
        // Q = 0 (3 cycles): no drop.
        {"R", "Climb", 20, -0.2},
        // Top-down threads keep their radii.
        {"R", "Conventional", 11, -0.2},
        {"L", "Climb", 18, -0.2},
    };
    for (const Case& c : cases) {
        Job().TaperValue = 16;
        SetSpecialThread(QStringLiteral("I"), 20, 17.3, QStringLiteral("1.5"));
        ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
        ThreadData().SetRL(QString::fromLatin1(c.rl));
        ThreadData().SetLength(c.length);
        ToolingData().SetLe(10);
        ToolingData().SetD2(12);
        OperationData().SetMethod(QString::fromLatin1(c.method));
        EXPECT_NEAR(OperationData().CL_Clearance(), c.expected, 1e-9) << c.rl << " " << c.method << " " << c.length;
    }
    Job().TaperValue = 0;
    ThreadData().SetRL(QStringLiteral("R"));
    OperationData().SetMethod(QStringLiteral("Climb"));
    EXPECT_THROW(OperationData().CL_Clearance(), ValueRefused);
}

TEST_F(HelixTest, ClearanceAboveOneIsOne)
{
    // Di 17.3, Do1 17.4, D2 2: the search stops near 2.2, above 1.
    SetSpecialThread(QStringLiteral("I"), 17.4, 17.3, QStringLiteral("1.5"));
    ToolingData().SetD2(2);
    EXPECT_EQ(OperationData().CL_Clearance(), 1);
}

TEST_F(HelixTest, ChangeToolingLeRoundsToWholePitchesOfATaperThread)
{
    struct Case {
        double le;
        double expected;
        int writes;
    };
    const Case cases[] = {{13.4, 14, 2}, {12.6, 12, 1}, {13, 13, 0}};
    for (const Case& c : cases) {
        SetSpecialThread(QStringLiteral("I"), 20, 17.3, QStringLiteral("2"));
        ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
        ToolingData().SetLe(c.le);
        sink.clear();
        OperationData().ChangeToolingLe();
        EXPECT_DOUBLE_EQ(ToolingData().Le(), c.expected) << c.le;
        EXPECT_EQ(sink.linesOf(SummaryKey::Fixed("Le")).size(), c.writes) << c.le;
    }
    // A cylindrical thread keeps its cutting length.
    SetSpecialThread(QStringLiteral("I"), 20, 17.3, QStringLiteral("2"));
    ToolingData().SetLe(13.4);
    OperationData().ChangeToolingLe();
    EXPECT_DOUBLE_EQ(ToolingData().Le(), 13.4);
}
