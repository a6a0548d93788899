// Finish: the pass depths and their restoration, the stage order, the start height, the closing
// message, the stamp and captions, and what a stopped generation leaves behind.
#include "tests/finish/FinishJobs.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/SummarySink.h"
#include "core/VbNumbers.h"
#include "core/Version.h"
#include "generate/finish/FinishRoad.h"
#include "generate/straight/ControllerAdaptation.h"
#include "generate/straight/ProgramWriter.h"
#include "generate/straight/StraightGenerators.h"
#include "generate/straight/VerticalSpindle.h"
#include "model/ChamferRoom.h"
#include "generate/taper/TaperDispatch.h"
#include "model/CuttingTime.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "transform/Chamfer.h"
#include "transform/Incremental.h"
#include "transform/MergeTwoPasses.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <cmath>
#include <optional>
#include <vector>

namespace zq::test {
namespace {

// A small Fanuc pass program with the lines the merge and the chamfer path look for.
QString FakeIsoPass()
{
    return QStringLiteral(
        "%\r\nO0001 (FAKE)\r\n(Tool cutting diameter = 12 mm - Fanuc 11M Controller.)\r\nG90 G00 G57 X0 Y0\r\nG43 H10 Z0 M3 S1000\r\nG91 G00 X0 Y0 Z-5.000\r\n"
        "G01 G42 D60 X1.000 Y1.000 Z0 F100\r\nG91 G02 X1.000 Y-1.000 Z-0.500 R1.000 F100\r\n"
        "G91 G02 X0 Y0 Z-1.500 I-2.000 J0 F300\r\nG91 G02 X-1.000 Y-1.000 Z-0.500 R1.000\r\n"
        "G00 G40 X-1.000 Y1.000 Z0\r\nG90 G00 Z5.000\r\nG49 M5\r\nM30\r\n%");
}

class FinishTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built"; }

    // An OTHER thread with the diameters given, so no catalogue formula changes them, and a tool
    // and cutting data that Finish accepts.
    static void SetOtherThread(const QString& ei, double major, double minor, double ro1)
    {
        clsThread& thread = ThreadData();
        thread.SetEI(ei);
        thread.SetRL(QStringLiteral("R"));
        thread.SetStandard(QStringLiteral("OTHER"));
        thread.SetPitch(QStringLiteral("1.5"));
        thread.SetPitchUM(QStringLiteral("mm"));
        thread.SetDoOTHER(major);
        thread.SetDiOTHER(minor);
        thread.SetRo1Dia(ro1);
        thread.SetLength(15);
        clsTooling& tooling = ToolingData();
        tooling.SetD2(8);
        tooling.SetL1(20);
        tooling.SetLe(10);
        tooling.SetNumberOfInserts(3);
        tooling.SetEffectiveInserts(3);
        tooling.SetShankDiameter(16);
        clsOperation& operation = OperationData();
        operation.SetMethod(QStringLiteral("Climb"));
        operation.SetV_CuttingSpeed(150);
        operation.SetF_FeedPerTooth(0.1);
        operation.SetZr_ZAxisRetraction(5);
        operation.SetApproach(30);
    }

    // The pass's own values, as GeneratePass derives them from the job Finish reads.
    static JobValues PassOf(bool firstPass)
    {
        std::vector<Refusal> notices;
        const std::optional<JobValues> pass =
            PassValues(FinishJobValues(), firstPass, [](const SummaryLine&) {}, &notices);
        return pass.value_or(JobValues{});
    }

    // Finish on the job as it stands: a program shown when `message` is null, otherwise stopped
    // with that one message, shown with `icon`, and no program.
    void ExpectFinish(const char* message, MessageIcon icon)
    {
        env.view = RecordingView();
        env.notifier.messages.clear();
        const FinishResult result = FinishWizard(env.view);
        if (!message) {
            EXPECT_EQ(result.outcome, FinishOutcome::Shown)
                << (env.notifier.messages.isEmpty() ? std::string() : env.notifier.messages[0].text.toStdString());
            EXPECT_EQ(env.view.programShown, 1);
            return;
        }
        EXPECT_EQ(result.outcome, FinishOutcome::Stopped);
        EXPECT_EQ(env.view.programShown, 0);
        ASSERT_EQ(env.notifier.messages.size(), 1);
        EXPECT_EQ(env.notifier.messages[0].text.toStdString(), std::string(message));
        EXPECT_EQ(env.notifier.messages[0].icon, icon);
    }

    FinishEnvironment env;
};

// The pass depth rule at 70 %: an internal first pass stops short of the adjusted major
// diameter, an external one short of the minor diameter; both come back afterwards.
TEST_F(FinishTest, FirstPassDepthAndRestoredDiameters)
{
    struct Case {
        const char* ei;
        double major, minor, ro1;
        double expectRo1, expectMinor;
    };
    const Case cases[] = {
        {"I", 12.0, 10.0, 12.0, 11.4, 10.0},
        {"E", 12.0, 10.0, 12.0, 12.0, 10.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ei);
        SetOtherThread(QString::fromLatin1(c.ei), c.major, c.minor, c.ro1);
        OperationData().SetFirstPassPercentage(70);
        // What the generator is given: the pass value records it, whether or not it writes.
        PassProgram first;
        GeneratePass(first, true, FinishJobValues());
        EXPECT_NEAR(first.ro1Dia, c.expectRo1, 1e-12);
        EXPECT_NEAR(first.minorDia, c.expectMinor, 1e-12);
        EXPECT_EQ(ThreadData().Ro1Dia(), c.ro1);
        EXPECT_EQ(ThreadData().MinorDia(), c.minor);

        // The second pass cuts to full depth.
        PassProgram second;
        GeneratePass(second, false, FinishJobValues());
        EXPECT_EQ(second.ro1Dia, c.ro1);
        EXPECT_EQ(second.minorDia, c.minor);
    }
}

TEST_F(FinishTest, ZeroPercentStopsThePassAndRestores)
{
    SetOtherThread(QStringLiteral("E"), 12, 10, 12);
    OperationData().SetFirstPassPercentage(0);
    PassProgram program;
    EXPECT_FALSE(GeneratePass(program, true, FinishJobValues()));
    EXPECT_TRUE(program.program.isEmpty());
    EXPECT_EQ(program.cycles, 0);  // no generator ran
    EXPECT_TRUE(program.refusal.text.isEmpty());
    EXPECT_EQ(ThreadData().MinorDia(), 10);
}

// A family that mills to the major diameter puts it in place of the adjusted one for the pass
// (the WPT family only for the ISO and UN standards); afterwards the adjusted one is back.
TEST_F(FinishTest, FamilyRuleUsesTheMajorDiameterAndRestoresIt)
{
    struct Case {
        const char* standard;
        const char* holder;  // of the shipped catalogue
        double expectRo1;
    };
    const Case cases[] = {
        {"W", "WPKM040-0.5ISO", 12.0},         // WPK
        {"W", "VX3M024-0.5ISO", 12.0},         // VX3
        {"W", "WPM040-28BSPT-15", 12.0},       // WP
        {"ISO", "WPTM040-0.5ISO", 12.0},       // WPT with ISO
        {"UN", "WPTM040-0.5ISO", 12.0},        // WPT with UN
        {"W", "WPTM040-0.5ISO", 11.5},         // WPT with another standard
        {"ISO", "ZSM024-0.5ISO", 11.5},        // a solid cutter
        {"ISO", "", 11.5},                     // no holder chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        SCOPED_TRACE(c.standard);
        clsThread& thread = ThreadData();
        thread.SetEI(QStringLiteral("I"));
        thread.SetStandard(QString::fromLatin1(c.standard));
        thread.SetDoOTHER(12);  // plain writes: no formula of the standard changes them
        thread.SetDiOTHER(10);
        thread.SetRo1Dia(11.5);
        ToolingData().SetHolder(QString::fromLatin1(c.holder));
        OperationData().SetFirstPassPercentage(100);
        EXPECT_EQ(PassOf(true).ro1Dia, c.expectRo1);
        EXPECT_EQ(thread.Ro1Dia(), 11.5);
    }
}

// A pass program is the generator's text put through the controller adaptation, commas to
// periods, the incremental conversion (a conical thread in incremental coordinates only) and the
// vertical spindle, in this order: the stage functions applied by hand in that order give the pass.
TEST_F(FinishTest, TheStagesOfAPassRunInOrder)
{
    struct Case {
        const char* what;
        bool conical;
        const char* controller;
        int index;
        bool incremental;       // the job's coordinates type
        const char* separator;  // the user's decimal separator
        bool converted;         // the incremental conversion runs
        bool vertical;          // the vertical spindle's conversion runs
    };
    const Case cases[] = {
        {"NPT vertical incremental", true, "Heidenhain-Vertical", 4, true, ".", true, true},
        {"NPT Fanuc incremental", true, "Fanuc", 0, true, ".", true, false},
        {"NPT Fanuc absolute", true, "Fanuc", 0, false, ".", false, false},
        {"M16 vertical incremental", false, "Heidenhain-Vertical", 4, true, ".", false, true},
        {"M16 Heidenhain decimal comma", false, "Heidenhain", 3, true, ",", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.conical)
            SetNptInternalJob();
        else
            SetMetricInternalM16Job(1);
        SetController(QString::fromLatin1(c.controller), c.index);
        OperationData().SetCoordinatesType(c.incremental ? 1 : 0);
        SetDecimalSeparatorOverride(QString::fromLatin1(c.separator));
        const JobValues job = FinishJobValues();
        std::vector<Refusal> notices;
        const std::optional<JobValues> values = PassValues(job, true, [](const SummaryLine&) {}, &notices);
        ASSERT_TRUE(values.has_value());
        const CuttingData data(*values, [](const SummaryLine&) {});
        QString text;
        TaperLoops loops;
        if (c.conical) {
            const taper::TaperPassResult written = taper::GenerateTaperPass(ThreadSide::Internal, data, {});
            ASSERT_TRUE(written.written) << written.refusal.text.toStdString();
            text = written.outcome.program;
            loops = TaperLoops{written.outcome.twoLoops, written.outcome.exitX1, written.outcome.exitX2};
        } else {
            ASSERT_TRUE(GenerateStraightProgramMetric(text, data).Generated());
        }
        EXPECT_EQ(text.contains(QLatin1Char(',')), QLatin1String(c.separator) == QLatin1String(","));
        AdaptProgramText(text, AdaptationInputsOf(job));
        MakeAllPeriods(text);
        if (c.converted)
            ConvertToIncremental(text, c.index, IncrementalJob{false, false, loops});
        if (c.vertical)
            ConvertToHeidenhainVertical(text);

        PassProgram pass;
        ASSERT_TRUE(GeneratePass(pass, true, job));
        EXPECT_EQ(pass.program, text);
        EXPECT_FALSE(pass.program.contains(QLatin1Char(',')));
    }
    SetDecimalSeparatorOverride(QStringLiteral("."));
}

// The adaptation works from the job's values (controller, units, tool diameter), not from what
// the records hold: 12.7 mm is written as 0.5 inch in the comment Mitsubishi wants on line 4.
TEST_F(FinishTest, AdaptationUsesTheJobsControllerAndToolDiameter)
{
    ToolingData().SetD2(20);
    JobValues job;
    job.controllerName = QStringLiteral("Mitsubishi");
    job.controllerIndex = 5;
    job.measurementUnits = kInch;
    job.d2 = 12.7;
    const ControllerAdaptationInputs inputs = AdaptationInputsOf(job);
    EXPECT_EQ(inputs.ControllerName, QStringLiteral("Mitsubishi"));
    EXPECT_EQ(inputs.ControllerIndex, 5);
    EXPECT_EQ(inputs.D2, 12.7);
    QString text = FakeIsoPass();
    AdaptProgramText(text, inputs);
    EXPECT_EQ(text.split(QStringLiteral("\r\n")).at(3),
              QStringLiteral("(Tool cutting diameter = 0.5 inch - Mitsubishi Controller.)"));
}

TEST_F(FinishTest, MakeAllPeriodsOfTheSystemTurnsEveryComma)
{
    QString text = QStringLiteral("G01 X1,500 Y-0,25\r\n(A,B)");
    MakeAllPeriods(text);
    EXPECT_EQ(text, QStringLiteral("G01 X1.500 Y-0.25\r\n(A.B)"));
}

TEST_F(FinishTest, ConicalInternalFirstPassKeepsTheLengthAndRestoresTheMajorDiameter)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("I"));
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(QStringLiteral("OTHER CONICAL"));
    thread.SetDoOTHERCONICAL(20);
    thread.SetDiOTHERCONICAL(18);
    thread.SetLength(15);
    OperationData().SetFirstPassPercentage(50);
    const JobValues pass = PassOf(true);
    EXPECT_EQ(pass.length, 15);
    EXPECT_NEAR(pass.majorDia, 19.0, 1e-12);  // 18 + 2 x (20 - 18) / 2 x 50 %
    EXPECT_EQ(thread.MajorDia(), 20);
    EXPECT_EQ(thread.Length(), 15);
    // A standard without catalogue data keeps its minor diameter too.
    EXPECT_EQ(thread.MinorDia(), 18);
    EXPECT_EQ(thread.Ro1Dia(), 20);

    // Refused by the taper generator (the job has no taper and no pitch): the records are as
    // they were.
    PassProgram program;
    EXPECT_FALSE(GeneratePass(program, true, FinishJobValues()));
    EXPECT_EQ(program.majorDia, 19.0);
    EXPECT_EQ(thread.MajorDia(), 20);
    EXPECT_EQ(thread.MinorDia(), 18);
    EXPECT_EQ(thread.Length(), 15);
    // The refusal comes back with the pass; only Finish shows it.
    EXPECT_TRUE(program.refusal.text.startsWith(QStringLiteral("The ")));
    EXPECT_TRUE(env.notifier.messages.isEmpty());
}

TEST_F(FinishTest, StartZIsTheDepthAfterTheToolLine)
{
    struct Case {
        const char* text;
        double z;
    };
    const Case cases[] = {
        {"", 0.0},
        {"%\r\nO0001\r\ng43 h10 z0 m3 s100\r\nG91 G00 X0 Y0 Z-6.987\r\nM30", -6.987},
        {"%\r\nG43 H10 Z0 M3 S100\r\nG91 G00 X0 Y0 Z-1.5\r\nG43 H10\r\nZ9", -1.5},
        {"\r\nBEGIN PGM 1 MM\r\nL Z5 R0 FMAX M3\r\nL IY-3", 0.0},   // no tool-length call
        {"%\r\nO0001 (Z12)\r\nD10 M3 S100\r\nG91 Z-2", 0.0},        // no tool-length call
        {"%\r\nG43 H10 Z0 M3 S100", 0.0},                            // nothing after the call
        {"G43 H10\r\nG00 X5", 0.0},                                  // no Z after it
        {"G43 H10\r\n\r\nZ5", 0.0},                                   // only the very next line counts
        {"G43 H10\r\n  G91 Z-3  ", -3.0},                            // a last line without its line end
        {"g43 h10\rZ2\r", 2.0},                                       // lines ended by CR alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(GetStartZ(QString::fromLatin1(c.text)), c.z);
    }
}

TEST_F(FinishTest, ClosingMessageTexts)
{
    const QString tail = QStringLiteral(
        "\r\nPLEASE BE SURE TO ENTER THE CORRECT TOOL RADIUS / DIAMETER OFFSET INTO YOUR MACHINES TABLES.");
    EXPECT_EQ(ClosingMessage(2.5, 16, false),
              QStringLiteral("The cutting time is 2.5 minutes (2 min. 30 sec.).\r"
                             "Tool cutting diameter for the CNC program =16 mm")
                  + tail);
    EXPECT_EQ(ClosingMessage(0.999, 12.5, false),
              QStringLiteral("The cutting time is 0.999 minutes (0 min. 59 sec.).\r"
                             "Tool cutting diameter for the CNC program =12.5 mm")
                  + tail);
    EXPECT_EQ(ClosingMessage(1.23456, 15.875, true),
              QStringLiteral("The cutting time is 1.235 minutes (1 min. 14 sec.).\r"
                             "Tool cutting diameter for the CNC program =0.6250 in")
                  + tail);
    // Long times keep their minutes and seconds (no 16-bit overflow at 547 minutes and more).
    EXPECT_TRUE(ClosingMessage(600.5, 16, false).contains(QStringLiteral("(600 min. 30 sec.)")));
    // A time no whole number holds gives no minutes and no seconds, and no undefined conversion.
    for (double t : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300})
        EXPECT_TRUE(ClosingMessage(t, 16, false).contains(QStringLiteral("(0 min. 0 sec.)"))) << t;
    // The user's decimal separator.
    SetDecimalSeparatorOverride(QStringLiteral(","));
    EXPECT_TRUE(ClosingMessage(2.5, 12.5, false).startsWith(QStringLiteral("The cutting time is 2,5 minutes")));
    EXPECT_TRUE(ClosingMessage(2.5, 12.5, false).contains(QStringLiteral("=12,5 mm")));
    SetDecimalSeparatorOverride(QStringLiteral("."));
}

TEST_F(FinishTest, StampIsDayHourMinuteSecond)
{
    EXPECT_EQ(GenerationStamp(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1))), QStringLiteral("07090501"));
    EXPECT_EQ(GenerationStamp(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58))), QStringLiteral("31235958"));
}

TEST_F(FinishTest, OnePassIsShownWithStampCaptionsAndMessage)
{
    SetOtherThread(QStringLiteral("I"), 12, 10, 12);
    OperationData().SetFirstPassPercentage(100);
    PassProgram pass;
    ASSERT_TRUE(GeneratePass(pass, true, FinishJobValues()));
    ASSERT_GT(pass.cuttingTime, 0);
    const auto now = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)); };
    const FinishResult result = FinishWizard(env.view, now);
    ASSERT_EQ(result.outcome, FinishOutcome::Shown);
    EXPECT_EQ(env.view.program, pass.program);
    EXPECT_EQ(result.program, pass.program);
    EXPECT_EQ(env.view.programShown, 1);
    EXPECT_TRUE(Job().ProgramGenerated);
    EXPECT_EQ(Job().ProgramStamp, QStringLiteral("07090501"));
    EXPECT_EQ(env.view.summaryCaption, QStringLiteral("Data Summary 07090501"));
    EXPECT_EQ(env.view.programCaption, QStringLiteral("CNC Program 07090501"));
    EXPECT_EQ(env.view.nextCaption, QStringLiteral("&Restart"));
    EXPECT_TRUE(env.view.actionsShown);
    EXPECT_TRUE(env.view.leftHandNotice.isEmpty());
    EXPECT_EQ(OperationData().CuttingTime(), pass.cuttingTime);
    ASSERT_EQ(env.notifier.messages.size(), 1);
    EXPECT_EQ(env.notifier.messages[0].text, ClosingMessage(pass.cuttingTime, 8, false));
    EXPECT_EQ(env.notifier.messages[0].icon, MessageIcon::None);
    EXPECT_TRUE(env.notifier.messages[0].title.isEmpty());
}

TEST_F(FinishTest, TwoPassesAreMergedAndTheirTimesAdded)
{
    SetOtherThread(QStringLiteral("I"), 12, 10, 12);
    OperationData().SetFirstPassPercentage(70);
    OperationData().SetCoordinatesType(0);
    Job().RadialPasses = 2;
    const JobValues job = FinishJobValues();
    PassProgram pass1;
    PassProgram pass2;
    ASSERT_TRUE(GeneratePass(pass1, true, job));
    ASSERT_TRUE(GeneratePass(pass2, false, job, pass1.xValues));
    EXPECT_NEAR(pass1.ro1Dia, 11.4, 1e-12);
    EXPECT_EQ(pass2.ro1Dia, 12);
    QString merged;
    ASSERT_TRUE(MergeTwoPasses(merged, pass1.program, pass2.program, MergeJobOf(job), [&] { return pass1.cycles; }));

    const FinishResult result = FinishWizard(env.view);
    ASSERT_EQ(result.outcome, FinishOutcome::Shown)
        << (env.notifier.messages.isEmpty() ? std::string() : env.notifier.messages[0].text.toStdString());
    EXPECT_EQ(env.view.program, merged);
    EXPECT_EQ(ThreadData().Ro1Dia(), 12);
    EXPECT_EQ(OperationData().CuttingTime(), pass1.cuttingTime + pass2.cuttingTime);
    // One tool call, both passes' entries.
    EXPECT_EQ(env.view.program.count(QStringLiteral("G43 H10")), 1);
    EXPECT_EQ(env.view.program.count(QStringLiteral("D60")), pass1.program.count(QStringLiteral("D60")) * 2);
    EXPECT_EQ(env.notifier.messages.last().text,
              ClosingMessage(pass1.cuttingTime + pass2.cuttingTime, 8, false));
}

// The data summary after two passes: each pass's feeds are written in the order the passes ran,
// so the lines end with the full-depth pass. With D2 8, 150 m/min, 0.1 mm/tooth and 3 inserts:
// N = 150000 / (8 pi) = 5968.31 rpm, F1 = 3 x 0.1 x N = 1790.493 mm/min; the first pass cuts to
// Ro1 11.4 (70 %): F2 = F1 (1 - 8 / 11.4) = 534.007; the second to Ro1 12: F2 = F1 / 3 = 596.831,
// its approach feed 30 % of it, 179.049. The thread record keeps its diameters throughout.
TEST_F(FinishTest, TheSummaryEndsWithTheFullDepthPass)
{
    class Lines : public ISummarySink {
    public:
        void SetLine(const SummaryLine& line) override
        {
            if (line.key.isText())
                written[line.key.textId()].append(line.information);
        }
        void AddLine(const SummaryKey&, const SummaryKey&, const QString&, const QString&) override {}
        void RemoveLine(const SummaryKey&) override {}
        QHash<int, QStringList> written;
    } sink;
    SetOtherThread(QStringLiteral("I"), 12, 10, 12);
    OperationData().SetFirstPassPercentage(70);
    SetSummarySink(&sink);
    Job().RadialPasses = 2;
    const FinishResult result = FinishWizard(env.view);
    SetSummarySink(nullptr);
    ASSERT_EQ(result.outcome, FinishOutcome::Shown)
        << (env.notifier.messages.isEmpty() ? std::string() : env.notifier.messages[0].text.toStdString());
    const QStringList f2 = sink.written.value(1275);
    ASSERT_TRUE(f2.contains(QStringLiteral("534.007 mm/min")));
    EXPECT_LT(f2.indexOf(QStringLiteral("534.007 mm/min")), f2.lastIndexOf(QStringLiteral("596.831 mm/min")));
    EXPECT_EQ(f2.last(), QStringLiteral("596.831 mm/min"));
    EXPECT_EQ(sink.written.value(1277).last(), QStringLiteral("179.049 mm/min"));
    EXPECT_EQ(sink.written.value(1276).last(), QStringLiteral("5968 RPM"));
    EXPECT_EQ(sink.written.value(1274).last(), QStringLiteral("1790.493 mm/min"));
    EXPECT_EQ(ThreadData().Ro1Dia(), 12);
    EXPECT_EQ(ThreadData().MinorDia(), 10);
    EXPECT_EQ(ThreadData().MajorDia(), 12);
}

// A stop leaves the view and ProgramGenerated as they were, shows no closing message and leaves a
// cutting time of 0 (a stop after both passes, by the feed check, is FeedSpeedCheckTest's).
TEST_F(FinishTest, StoppedGenerationLeavesEverythingAsItWas)
{
    // A conical thread of far more than two cycles: the taper generator refuses pass 1, in one
    // pass and in two.
    for (int passes : {1, 2}) {
        SCOPED_TRACE(passes);
        env.notifier.messages.clear();
        env.view = RecordingView();
        Job().ProgramGenerated = false;
        SetOtherThread(QStringLiteral("E"), 12, 10, 12);
        OperationData().SetFirstPassPercentage(passes == 2 ? 70 : 100);
        OperationData().SetCuttingTime(4.5);  // a time of an earlier program
        Job().RadialPasses = passes;
        ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
        ThreadData().SetDoOTHERCONICAL(12);
        ThreadData().SetDiOTHERCONICAL(10);
        ThreadData().SetPitch(QStringLiteral("1.5"));  // typed values Finish accepts
        ThreadData().SetPitchUM(QStringLiteral("mm"));
        ThreadData().SetLength(200);  // far more than two cycles of a 10 mm cutting length
        ToolingData().SetL1(250);     // and a tool that reaches it
        Job().TaperValue = 16;
        const FinishResult result = FinishWizard(env.view);
        EXPECT_EQ(result.outcome, FinishOutcome::Stopped);
        EXPECT_EQ(env.view.program, QStringLiteral("(before)"));
        EXPECT_EQ(env.view.programShown, 0);
        EXPECT_FALSE(env.view.actionsShown);
        EXPECT_FALSE(Job().ProgramGenerated);
        EXPECT_EQ(OperationData().CuttingTime(), 0);
        EXPECT_EQ(ThreadData().MinorDia(), 10);
        ASSERT_EQ(env.notifier.messages.size(), 1);  // the generator's own message, no closing message
        // The taper dispatcher's cycle limit, shown by Finish.
        EXPECT_EQ(env.notifier.messages[0].text, taper::TooManyCyclesText(ThreadSide::External));
        EXPECT_EQ(env.notifier.messages[0].icon, MessageIcon::Information);
        EXPECT_FALSE(env.notifier.messages[0].text.startsWith(QStringLiteral("The cutting time")));
    }
}

// A total cutting time of exactly 0 is warned of before the closing message (every job that
// passes Finish's checks cuts at least one helix cycle, so the warning is asked for directly).
TEST_F(FinishTest, ZeroCuttingTimeWarning)
{
    const std::optional<Refusal> warning = ZeroTimeWarning(0.0);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ(warning->text, QStringLiteral("Thread length should be longer than one pitch"));
    EXPECT_EQ(warning->icon, MessageIcon::Exclamation);
    EXPECT_EQ(warning->title, GetProductName());
    EXPECT_FALSE(ZeroTimeWarning(1e-9).has_value());
    EXPECT_FALSE(ZeroTimeWarning(2.5).has_value());
}

TEST_F(FinishTest, LeftHandHolderNotice)
{
    struct Case {
        const char* holder;
        bool notice;
    };
    const Case cases[] = {{"ZM115-06LH", true}, {"ZM115-06LHX", false}, {"ZM115-06", false}, {"LH", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        env.view = RecordingView();
        SetOtherThread(QStringLiteral("I"), 12, 10, 12);
        ToolingData().SetHolder(QString::fromLatin1(c.holder));
        OperationData().SetFirstPassPercentage(100);
        ASSERT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Shown);
        const QString expected = c.notice ? QStringLiteral("When using left hand tool holder please change M3 to M4 "
                                                          ".Note that cutting is changed from climb to conventional "
                                                          "and vice versa.")
                                          : QString();
        EXPECT_EQ(env.view.leftHandNotice, expected);
    }
}

// The chamfer path goes in after the merge; its time uses the feeds it stored and the start
// height of the program. An external thread is refused the path with the chamfer page's rule,
// rather than given a program without the path it asked for.
TEST_F(FinishTest, ChamferPathAndItsTime)
{
    SetOtherThread(QStringLiteral("I"), 12, 10, 12);
    clsTooling& tooling = ToolingData();
    tooling.SetD2(8);
    tooling.SetL1(20);
    tooling.SetNumberOfInserts(3);
    tooling.SetChamferLargeDiameter(13);
    tooling.SetChamferGap(0.2);
    tooling.SetWPKPathType(QStringLiteral("With Chamfer"));
    OperationData().SetMethod(QStringLiteral("Climb"));
    OperationData().SetFirstPassPercentage(100);
    OperationData().SetF_FeedPerTooth(0.1);
    OperationData().SetApproach(30);
    OperationData().SetV_CuttingSpeed(100);
    // The pass alone, and the chamfer path put into it by hand.
    const JobValues job = FinishJobValues();
    PassProgram pass;
    ASSERT_TRUE(GeneratePass(pass, true, job));
    QString chamfered = pass.program;
    ChamferValues values;
    ASSERT_TRUE(AddChamfer(chamfered, job, &values));

    ASSERT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Shown);
    EXPECT_EQ(env.view.program, chamfered);
    EXPECT_EQ(env.view.program.count(QStringLiteral("G91 G03")), pass.program.count(QStringLiteral("G91 G03")) + 3);
    const double fa = OperationData().ChamferApproachFeed();
    const double fc = OperationData().ChamferFeed();
    EXPECT_GT(fa, 0);
    EXPECT_GT(fc, 0);
    EXPECT_EQ(fa, values.fa);
    EXPECT_EQ(fc, values.fc);
    // The chamfer's time starts at the height its own path starts from.
    const double tc = CalculateChamferTime(20, 13, 10, 0.2, 8, fa, fc, values.startZ);
    EXPECT_GT(tc, 0);
    EXPECT_DOUBLE_EQ(OperationData().CuttingTime(), pass.cuttingTime + tc);

    env.view = RecordingView();
    env.notifier.messages.clear();
    SetOtherThread(QStringLiteral("E"), 12, 10, 12);
    ASSERT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Stopped);
    EXPECT_EQ(env.view.programShown, 0);
    EXPECT_EQ(OperationData().CuttingTime(), 0);
    ASSERT_EQ(env.notifier.messages.size(), 1);
    EXPECT_EQ(env.notifier.messages[0].text, ChamferNotOfferedText());
    EXPECT_EQ(env.notifier.messages[0].icon, MessageIcon::Critical);
}

// Finish refuses what only the pages check, with the pages' own messages, before any pass is
// generated: a job that reaches it by another road cannot write a pass deeper than the thread or
// a chamfer inside the bore.
TEST_F(FinishTest, RefusesWhatOnlyThePagesCheck)
{
    struct Case {
        const char* what;
        double percentage;
        double chamferDiameter;  // 0: no chamfer path
        double gap;
        QString message;
        const char* holder = "WPKM100-1.5ISO";  // a chamfering tool, unless a case names another
        double shank = 12;                      // the tooling record's shank
    };
    const Case cases[] = {
        {"percentage above 100", 120, 0, 0, QStringLiteral("Invalid value for percentage. Should be less than 100.")},
        {"negative percentage", -5, 0, 0, QStringLiteral("Invalid value for percentage. Should be positive number.")},
        {"zero percentage", 0, 0, 0, QStringLiteral("Invalid value for first pass")},
        {"chamfer inside the bore", 70, 13.5, 0.2, QStringLiteral("Dc Chamfer diameter must be greater than Di ")},
        // D2 11.5 + 2 x 1.5 = 14.5 is not below Di 14.376: the chamfer circle would have no radius.
        // A tool described by hand with no shank given: no largest gap bounds it before.
        {"no room for the chamfer circle", 70, 18, 1.5, QString(), "Default", 0},
        // A negative gap drove the chamfer circle beyond the chamfer diameter.
        {"negative gap", 70, 18, -0.5, QStringLiteral("Gap must be positive")},
        // The standard holder has no chamfering edge: the page offers it no chamfer path.
        {"chamfer with a standard holder", 70, 18, 0.2, ChamferNotOfferedText(), "ZM115-06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMetricInternalM16Job(2);
        ToolingData().SetHolder(QString::fromLatin1(c.holder));
        ToolingData().SetShankDiameter(c.shank);
        OperationData().SetFirstPassPercentage(c.percentage);
        ToolingData().SetWPKPathType(c.chamferDiameter > 0 ? QStringLiteral("With Chamfer") : QString());
        ToolingData().SetChamferLargeDiameter(c.chamferDiameter);
        ToolingData().SetChamferGap(c.gap);
        ASSERT_NEAR(ThreadData().MinorDia(), 14.376, 5e-4);  // 16 - 10/8 x 0.75 / tan 30 degrees
        env.view = RecordingView();
        env.notifier.messages.clear();
        Job().RadialPasses = 2;
        const FinishResult result = FinishWizard(env.view);
        EXPECT_EQ(result.outcome, FinishOutcome::Stopped);
        EXPECT_EQ(env.view.programShown, 0);
        ASSERT_EQ(env.notifier.messages.size(), 1);
        // The minor diameter follows the text as the pages write it.
        const QString expected = c.message.isEmpty() ? ChamferNoRoomText(ThreadData().MinorDia())
            : c.message.endsWith(QLatin1Char(' '))   ? c.message + NumberText(ThreadData().MinorDia())
                                                     : c.message;
        EXPECT_EQ(env.notifier.messages[0].text, expected);
        EXPECT_EQ(env.notifier.messages[0].icon, MessageIcon::Critical);
    }
}

// The chamfer page's largest gap and chamfer diameter bind Finish too, worked out from the tool's
// shank: the catalogue's for its holder (the refused jobs bad-job-chamfer-*-above-largest), or the
// shank given with a tool described by hand, here the M16 job's tool (D2 11.5; Di
// 16 - 10 x (0.75 / tan 30 degrees) / 8 = 14.3762023344106). With a shank of 16 the page proposes
// Dc 16.3 and allows a gap up to (16 - 11.5) / 2 - 0.02 - (16.3 - 14.3762023344106) / 2 =
// 1.26810116720528 and, with the gap 0.2, a diameter up to 16 - 11.5 + 14.3762023344106 - 0.4 =
// 18.4762023344106 (0.727409540724825 in). A shank of 11.55 leaves the edge short of even the
// minor diameter: the page proposes 16.3 and its largest gap comes out negative, so no gap limit
// is worked out, while the diameter stays bounded by 0.05 + 14.3762023344106 - 0.04.
TEST_F(FinishTest, RefusesAChamferBeyondWhatTheShankAllows)
{
    struct Case {
        const char* what;
        double shank;
        double chamferDiameter;
        double gap;
        bool inch;
        const char* message;  // nullptr: a program
    };
    const Case cases[] = {
        {"within both limits", 16, 18.4, 0.2, false, nullptr},
        {"diameter above the largest", 16, 18.5, 0.2, false, "Chamfer can't be more than 18.4762023344106"},
        {"inch: the largest diameter in inches", 16, 18.5, 0.2, true, "Chamfer can't be more than 0.727409540724825"},
        {"gap above the largest", 16, 17, 1.3, false, "Gap can't be more than 1.26810116720528"},
        {"no largest gap, diameter within", 11.55, 14.38, 0.02, false, nullptr},
        {"no largest gap, diameter above", 11.55, 14.39, 0.02, false, "Chamfer can't be more than 14.3862023344106"},
        // No shank known: only the other chamfer rules hold.
        {"no shank given", 0, 30, 0.2, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMetricInternalM16Job(1);
        clsTooling& tooling = ToolingData();
        tooling.SetHolder(QStringLiteral("Default"));
        tooling.SetShankDiameter(c.shank);
        tooling.SetWPKPathType(QStringLiteral("With Chamfer"));
        tooling.SetChamferLargeDiameter(c.chamferDiameter);
        tooling.SetChamferGap(c.gap);
        if (c.inch)
            Job().MeasurementUnits = kInch;
        ExpectFinish(c.message, MessageIcon::Critical);
    }
}

// The edge must hold one whole pitch on every path and thread, as the operation step asks of a
// tool described by hand. Before, the interrupted path refused it with a message of its own, the
// continuous path turned around the thread a pitch deeper each turn with the shorter edge, and a
// conical thread ran into the taper member's thread-length rule.
TEST_F(FinishTest, RefusesACuttingLengthShorterThanThePitch)
{
    struct Case {
        const char* what;
        void (*job)();
        const QString* pathType;  // nullptr: as the job sets it
        double le;                // mm
        bool refused;
    };
    const auto m16 = [] { SetMetricInternalM16Job(1); };
    const Case cases[] = {
        {"M16 x 1.5 interrupted, Le 1.4", m16, &kPathInterrupted, 1.4, true},
        {"M16 x 1.5 continuous, Le 1.4", m16, &kPathContinues, 1.4, true},
        {"M16 x 1.5 interrupted, Le exactly one pitch", m16, &kPathInterrupted, 1.5, false},
        // 14 tpi: a pitch of 25.4 / 14 = 1.8143 mm.
        {"1/2-14 NPT, Le 1.8", SetNptInternalJob, nullptr, 1.8, true},
        // 13 tpi: a pitch of 25.4 / 13 = 1.9538 mm; the record holds millimetres in inch mode too.
        {"1/2-13 UN in inch mode, Le 1.9 mm", SetInchExternalUNJob, nullptr, 1.9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.job();
        if (c.pathType)
            Job().PathType = *c.pathType;
        ToolingData().SetLe(c.le);
        ExpectFinish(c.refused ? "Le must be bigger than pitch." : nullptr, MessageIcon::Exclamation);
    }
}

TEST_F(FinishTest, RefusesAThreadLongerThanTheToolReaches)
{
    struct Case {
        const char* what;
        bool inch;
        double length;  // mm
        double l1;      // mm
        const char* message;  // nullptr: a program
    };
    const Case cases[] = {
        // A stored job brought 4500 mm of thread to a tool of 35 mm reach: 1000 cycles of air and
        // then a holder through the part.
        {"4500 mm with L1 35", false, 4500, 35,
         "The thread is longer than the tool reaches: thread length 4500 mm, reach L1 35 mm. "
         "Choose a tool that reaches the whole thread."},
        {"a pitch beyond the reach", false, 36.5, 35,
         "The thread is longer than the tool reaches: thread length 36.5 mm, reach L1 35 mm. "
         "Choose a tool that reaches the whole thread."},
        {"exactly the reach", false, 35, 35, nullptr},
        // The tool list's own allowance: half a thousandth of an inch.
        {"within the tool list's allowance", false, 35.012, 35, nullptr},
        {"inch: 1.5 in with L1 1 in", true, 38.1, 25.4,
         "The thread is longer than the tool reaches: thread length 1.5 in, reach L1 1 in. "
         "Choose a tool that reaches the whole thread."},
        {"inch: the reach of the inch job", true, 19.05, 34.925, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inch)
            SetInchExternalUNJob();
        else
            SetMetricInternalM16Job(1);
        ThreadData().SetLength(c.length);
        ToolingData().SetL1(c.l1);
        ExpectFinish(c.message, MessageIcon::Critical);
    }
}

// The chamfer time starts at the height the chamfer path itself starts from, for every
// controller: the M16 job's first move goes 6.2 below the top whatever the dialect, so all seven
// programs get the same chamfer time, and it is not the time from height 0.
TEST_F(FinishTest, ChamferTimeStartsWhereThePathStartsForEveryController)
{
    const char* names[] = {"Fanuc", "Mazatrol", "Siemens", "Heidenhain", "Heidenhain-Vertical", "Mitsubishi",
                           "Sinumeric840D"};
    std::vector<double> chamferTimes;
    for (int index = 0; index < 7; ++index) {
        SCOPED_TRACE(names[index]);
        SetMetricInternalM16Job(1);
        SetController(QString::fromLatin1(names[index]), index);
        clsTooling& tooling = ToolingData();
        // The M16 job's tool, described by hand: the catalogue's standard holder of the same size
        // has no chamfering edge and is refused the path. Its shank of 16 lets the chamfer edge
        // reach 16 - 11.5 + 14.376 - 2 x 0.2 = 18.476.
        tooling.SetHolder(QStringLiteral("Default"));
        tooling.SetShankDiameter(16);
        tooling.SetWPKPathType(QStringLiteral("With Chamfer"));
        tooling.SetChamferLargeDiameter(18);
        tooling.SetChamferGap(0.2);
        ASSERT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Shown);
        const double total = OperationData().CuttingTime();
        // The same job without the chamfer path gives the pass time alone.
        tooling.SetWPKPathType(QString());
        ASSERT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Shown);
        const double pass = OperationData().CuttingTime();
        chamferTimes.push_back(total - pass);
        const double fromTop = CalculateChamferTime(35, 18, ThreadData().MinorDia(), 0.2, 11.5,
                                                    OperationData().ChamferApproachFeed(),
                                                    OperationData().ChamferFeed(), 0.0);
        EXPECT_GT(std::fabs(chamferTimes.back() - fromTop), 1e-6);
    }
    for (double t : chamferTimes)
        EXPECT_NEAR(t, chamferTimes.front(), 1e-9);
}

} // namespace
} // namespace zq::test

namespace zq::test {
namespace {

// The whole road on the shipped catalogue: M16 x 1.5 internal in two passes for Fanuc, and a
// 1/2-13 UN external thread in inch mode for the vertical Heidenhain in one pass.
TEST_F(FinishTest, RealJobsReachTheProgramView)
{
    SetMetricInternalM16Job(2);
    const double ro1 = ThreadData().Ro1Dia();
    const double minor = ThreadData().MinorDia();
    Job().RadialPasses = 2;
    ASSERT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Shown);
    EXPECT_EQ(env.view.program.count(QStringLiteral("G43 H10")), 1);
    EXPECT_EQ(env.view.program.count(QStringLiteral("M30")), 1);
    EXPECT_GE(env.view.program.count(QStringLiteral("G01 G41 D60")), 2);
    EXPECT_TRUE(env.view.program.endsWith(QStringLiteral("%\r\n")));
    EXPECT_GT(OperationData().CuttingTime(), 0);
    EXPECT_EQ(ThreadData().Ro1Dia(), ro1);
    EXPECT_EQ(ThreadData().MinorDia(), minor);
    ASSERT_FALSE(env.notifier.messages.isEmpty());
    EXPECT_TRUE(env.notifier.messages.last().text.contains(QStringLiteral("=11.5 mm\r\n")));

    env.view = RecordingView();
    env.notifier.messages.clear();
    SetInchExternalUNJob();
    ASSERT_EQ(FinishWizard(env.view).outcome, FinishOutcome::Shown);
    EXPECT_TRUE(env.view.program.contains(QStringLiteral("BEGIN PGM 1 INCH")));
    EXPECT_TRUE(env.view.program.contains(QStringLiteral("TOOL CALL 10 Z")));
    EXPECT_GT(OperationData().CuttingTime(), 0);
    ASSERT_EQ(env.notifier.messages.size(), 1);
    EXPECT_TRUE(env.notifier.messages[0].text.contains(QStringLiteral("=0.4500 in\r\n")));
}

} // namespace
} // namespace zq::test
