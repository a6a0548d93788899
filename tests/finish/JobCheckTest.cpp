// The job as Finish checks it before any pass: every value a pass uses is a finite number in its
// range or a known choice, else the message of the step where it is entered.
#include "tests/finish/FinishJobs.h"

#include "generate/finish/JobCheck.h"
#include "model/clsOperation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace zq::test {
namespace {

// A job every step accepts.
JobValues GoodJob()
{
    JobValues v;
    v.measurementUnits = QStringLiteral("Metric");
    v.controllerName = QStringLiteral("Fanuc");
    v.controllerIndex = 0;
    v.pathType = QStringLiteral("PathInterrrupted");
    v.ei = QStringLiteral("I");
    v.rl = QStringLiteral("R");
    v.pitchMM = 1.5;
    v.majorDia = 16;
    v.minorDia = 14.1;
    v.length = 20;
    v.d2 = 11.5;
    v.l1 = 35;
    v.le = 4.5;
    v.shankDiameter = 12;
    v.numberOfInserts = 1;
    v.effectiveInserts = 1;
    v.method = QStringLiteral("Climb");
    v.cuttingSpeed = 150;
    v.feedPerTooth = 0.1;
    v.zr = 5;
    v.approach = 30;
    v.entranceFeedPercent = 30;
    return v;
}

QString Field(const char* label)
{
    return QStringLiteral("There is a problem with one of the fields: \n") + QString::fromUtf8(label)
        + QStringLiteral("\nPlease check it again.");
}

TEST(JobCheckTest, EveryBadValueIsRefusedWithItsStepsMessage)
{
    FinishEnvironment env;  // the English texts
    EXPECT_FALSE(CheckJobValues(GoodJob()).has_value());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(JobValues&)> spoil;
        QString message;
    };
    const Case cases[] = {
        {"no units", [](JobValues& v) { v.measurementUnits.clear(); }, Field("Choose the measurement system")},
        {"side", [](JobValues& v) { v.ei = QStringLiteral("X"); }, QStringLiteral("Please choose a thread type.")},
        {"hand", [](JobValues& v) { v.rl.clear(); }, QStringLiteral("Please choose a thread type.")},
        {"controller name", [](JobValues& v) { v.controllerName = QStringLiteral("Okuma"); }, Field("Controller")},
        {"controller index", [](JobValues& v) { v.controllerIndex = 7; }, Field("Controller")},
        {"path", [](JobValues& v) { v.pathType = QStringLiteral("PathInterrupted"); }, Field("Path type")},
        {"pitch NaN", [nan](JobValues& v) { v.pitchMM = nan; }, Field("Pitch, Do, Di, Length")},
        {"major negative", [](JobValues& v) { v.majorDia = -16; }, Field("Pitch, Do, Di, Length")},
        {"minor 0", [](JobValues& v) { v.minorDia = 0; }, Field("Pitch, Do, Di, Length")},
        {"length 0", [](JobValues& v) { v.length = 0; }, Field("Pitch, Do, Di, Length")},
        {"length infinite", [inf](JobValues& v) { v.length = inf; }, Field("Pitch, Do, Di, Length")},
        {"taper NaN", [nan](JobValues& v) { v.taper = true; v.taperValue = nan; }, Field("Pitch, Do, Di, Length")},
        {"D2 0", [](JobValues& v) { v.d2 = 0; }, QStringLiteral("Please check the input data in Le and D2")},
        {"Le negative", [](JobValues& v) { v.le = -1; }, QStringLiteral("Please check the input data in Le and D2")},
        {"L1 NaN", [nan](JobValues& v) { v.l1 = nan; }, Field("L1")},
        {"shank negative", [](JobValues& v) { v.shankDiameter = -1; }, Field("D")},
        {"no inserts", [](JobValues& v) { v.numberOfInserts = 0; }, Field("Total Flutes")},
        {"effective negative", [](JobValues& v) { v.effectiveInserts = -1; }, Field("Effective Inserts")},
        // The chamfer step's two choices are the record's only texts: another one (even "with
        // chamfer") used to mean no chamfer without a word.
        {"chamfer path", [](JobValues& v) { v.chamferPathType = QStringLiteral("Chamfer"); }, Field("Chamfer path")},
        {"chamfer path in other case", [](JobValues& v) { v.chamferPathType = QStringLiteral("with chamfer"); }, Field("Chamfer path")},
        {"method", [](JobValues& v) { v.method = QStringLiteral("climb"); }, Field("Method")},
        {"entry feed 0", [](JobValues& v) { v.entranceFeedPercent = 0; }, QStringLiteral("You can't insert entrance feed = 0")},
        {"entry feed NaN", [nan](JobValues& v) { v.entranceFeedPercent = nan; }, QStringLiteral("Invalid value for entrance feed.")},
        {"approach negative", [](JobValues& v) { v.approach = -5; }, QStringLiteral("You can't insert entrance feed less than 0")},
        {"approach above 100", [](JobValues& v) { v.approach = 101; }, QStringLiteral("You can't insert entrance feed more than 100")},
        {"feed negative", [](JobValues& v) { v.feedPerTooth = -1; }, QStringLiteral("You can't insert feed per tooth=0")},
        {"speed negative", [](JobValues& v) { v.cuttingSpeed = -28; }, Field("V - Cutting speed")},
        {"speed NaN", [nan](JobValues& v) { v.cuttingSpeed = nan; }, Field("V - Cutting speed")},
        {"Zr 0", [](JobValues& v) { v.zr = 0; }, Field("Zr - Z axis retraction")},
        // Beyond the ranges the pages accept: the retraction's arrows end at 1000, no conical
        // thread is flatter than a taper of 10000, and an internal thread takes no tool wider
        // than its bore.
        {"Zr above 1000", [](JobValues& v) { v.zr = 1000.001; }, Field("Zr - Z axis retraction")},
        {"Zr 1e300", [](JobValues& v) { v.zr = 1e300; }, Field("Zr - Z axis retraction")},
        {"taper above 10000", [](JobValues& v) { v.taper = true; v.taperValue = 10000.5; }, Field("Taper")},
        {"taper 1e300", [](JobValues& v) { v.taper = true; v.taperValue = 1e300; }, Field("Taper")},
        {"D2 above Di", [](JobValues& v) { v.d2 = 14.11; }, QStringLiteral("D2 must be less the Di")},
        {"D2 1000 in M16", [](JobValues& v) { v.d2 = 1000; }, QStringLiteral("D2 must be less the Di")},
        {"L1 beyond a kilometre", [](JobValues& v) { v.l1 = 1e300; }, Field("L1")},
        // A typed pitch of 1e300 wrote helix lines hundreds of characters long.
        {"pitch beyond a kilometre", [](JobValues& v) { v.pitchMM = 1.000001e6; }, Field("Pitch, Do, Di, Length")},
        {"pitch 1e300", [](JobValues& v) { v.pitchMM = 1e300; }, Field("Pitch, Do, Di, Length")},
        // Retractions that the programs write as "Z0.000" or "Z0.0000": straight metric programs
        // write three decimals of a millimetre, straight inch programs four of an inch, conical
        // programs four of their unit.
        {"Zr 0.0004 mm, straight", [](JobValues& v) { v.zr = 0.0004; }, Field("Zr - Z axis retraction")},
        {"Zr 1e-300 mm, straight", [](JobValues& v) { v.zr = 1e-300; }, Field("Zr - Z axis retraction")},
        {"Zr 0.00004 in, straight",
         [](JobValues& v) { v.measurementUnits = QStringLiteral("Inch"); v.zr = 0.00004; },
         Field("Zr - Z axis retraction")},
        {"Zr 0.00004 mm, conical",
         [](JobValues& v) { v.taper = true; v.taperValue = 1000; v.zr = 0.00004; },
         Field("Zr - Z axis retraction")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JobValues v = GoodJob();
        c.spoil(v);
        const std::optional<Refusal> refused = CheckJobValues(v);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->text, c.message);
    }
}

// The edges of those ranges are accepted, and an external thread takes a tool of any size.
TEST(JobCheckTest, TheRangesIncludeTheirEnds)
{
    FinishEnvironment env;
    const std::function<void(JobValues&)> edges[] = {
        [](JobValues& v) { v.zr = 1000; },
        [](JobValues& v) { v.l1 = 1e6; },
        [](JobValues& v) { v.taper = true; v.taperValue = 10000; },
        [](JobValues& v) { v.d2 = v.minorDia; },
        [](JobValues& v) { v.ei = QStringLiteral("E"); v.d2 = 1000; },
        [](JobValues& v) { v.taper = true; v.taperValue = 1000; v.zr = 0.001; },
        [](JobValues& v) { v.pitchMM = 1e6; },
        // The chamfer step's choices, and the record's start value (no chamfer).
        [](JobValues& v) { v.chamferPathType = QStringLiteral("With Chamfer"); v.chamferPath = true; },
        [](JobValues& v) { v.chamferPathType = QStringLiteral("Without Chamfer"); },
        [](JobValues& v) { v.chamferPathType.clear(); },
        // The smallest retractions each program writes above zero (a half rounds away from zero).
        [](JobValues& v) { v.zr = 0.0005; },
        [](JobValues& v) { v.measurementUnits = QStringLiteral("Inch"); v.zr = 0.00005; },
        [](JobValues& v) { v.taper = true; v.taperValue = 1000; v.zr = 0.0004; },
    };
    for (const auto& edge : edges) {
        JobValues v = GoodJob();
        edge(v);
        const std::optional<Refusal> refused = CheckJobValues(v);
        EXPECT_FALSE(refused.has_value()) << refused->text.toStdString();
    }
}

// The check is made once, before anything is written: a refused job leaves the view and the
// cutting time as they were and shows the one message.
TEST(JobCheckTest, FinishRefusesBeforeAnyPass)
{
    FinishEnvironment env;
    ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built";
    SetMetricInternalM16Job(1);
    OperationData().SetV_CuttingSpeed(-28);
    const FinishResult result = FinishWizard(env.view);
    EXPECT_EQ(result.outcome, FinishOutcome::Stopped);
    EXPECT_EQ(env.view.program, QStringLiteral("(before)"));
    ASSERT_EQ(env.notifier.messages.size(), 1);
    EXPECT_EQ(env.notifier.messages[0].text, Field("V - Cutting speed"));
    EXPECT_EQ(OperationData().CuttingTime(), 0);
}

} // namespace
} // namespace zq::test
