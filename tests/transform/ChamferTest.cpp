// The chamfer path: its lines for every controller word, method, unit and spindle, where it goes
// in, the height it starts from, the mode it leaves behind, the feeds it stores and the programs
// it refuses; a replay shows that the path ends where it began and the program goes on unchanged.
#include "transform/Chamfer.h"

#include "core/JobState.h"
#include "model/ChamferRoom.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/transform/PositionSimulator.h"
#include "tests/transform/TransformTestSupport.h"

#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// Tool 12 mm, chamfer diameter 24, reach 25, gap 0.5, minor diameter 20, 0.1 mm per tooth,
// 3 teeth, 3978.87 rpm (3979 as a whole number), approach 30 %. From a start height of -7:
//   dz = -(12 + 25 - 10 + 0.5 - 7) = -20.5, l = 10 - 0.5 - 6 = 3.5,
//   fa = Fix(3979 x 0.1 x 3 x 30 / 100) = Fix(358.11) = 358,
//   fc = Fix(3979 x 0.1 x 3 x (20 - 12) / 20) = Fix(477.48) = 477.
// In inches (0.004 in = 0.1016 mm per tooth, start height -0.2756 in = -7.00024 mm):
//   dz = -20.49976 mm = -0.8071 in, l = 0.1378 in, l / 2 = 0.0689 in,
//   feeds 363.83976 / 25.4 = 14.324 and 485.11968 / 25.4 = 19.099 in/min (Fix: 14 and 19).
ChamferJob Job(int controller, bool climb, bool inch)
{
    ChamferJob job;
    job.controllerIndex = controller;
    job.climb = climb;
    job.inch = inch;
    job.D2 = 12;
    job.Dc = 24;
    job.L1 = 25;
    job.gap = 0.5;
    job.Di = 20;
    job.fz = inch ? 0.004 * 25.4 : 0.1;
    job.z = 3;
    job.spindleSpeed = 3978.87;
    job.approach = 30;
    return job;
}

// A straight internal ISO pass as adapted for the controller, up to its first cycle's entry.
QStringList IsoProgram(int controller, bool inch)
{
    const QString start = inch ? QStringLiteral("G91 G00 X0 Y0 Z-0.2756") : QStringLiteral("G91 G00 X0 Y0 Z-7.000");
    const QStringList body{start, "G01 G42 D60 X2.000 Y7.500 Z0 F143", "G91 G02 X7.500 Y-7.500 Z-0.500 R7.500 F143",
                           "G91 G02 X0 Y0 Z-2.500 I-9.500 J0 F477", "G91 G02 X-7.500 Y-7.500 Z-0.500 R7.500",
                           "G00 G40 X-2.000 Y7.500 Z0", "G90 G00 Z5.000", "G49 M5", "M30", "%"};
    if (controller == 2 || controller == 6)
        return QStringList{"%MPF100", "(Tool cutting diameter = 12 mm)", "G90 G00 G57 X0 Y0", "D10 Z0 M3 S3978"} + body;
    return QStringList{"%", "O0001 (ZQINRH CLIMB  Cycles= 1)", "(Tool cutting diameter = 12 mm)", "G90 G00 G57 X0 Y0",
                       "G43 H10 Z0 M3 S3978"}
        + body;
}

QStringList ConversationalProgram(bool vertical, bool inch)
{
    const QString start = inch ? QStringLiteral("-0.2756") : QStringLiteral("-7.000");
    if (vertical)
        return {"", "BEGIN PGM 1 MM", ";ZQINRH CLIMB  CZCLES= 1", "TOOL CALL 10 Z S3978", "L X0 Y0 R0 FMAX M3",
                "L IX0 IY0 IZ" + start + " FMAX", "L IX2.000 IY-7.500 IZ0 RL F143", "CC IX0 IY7.500",
                "CP IPA90.0 IZ-0.500 DR+  F143", "L Z5.000 FMAX M30", "END PGM 1 MM"};
    return {"", "BEGIN PGM 1 MM", ";ZQINRH CLIMB  CYCLES= 1", "TOOL CALL 10 Y S3978", "L X0 Z0 R0 FMAX M3",
            "L IX0 IZ0 IY" + start + " FMAX", "L IX2.000 IZ7.500 IY0 RL F143", "CC IX0 IZ-7.500",
            "CP IPA90.0 IY-0.500 DR+  F143", "L Y5.000 FMAX M30", "END PGM 1 MM"};
}

// The program with the path put in at `at`.
QStringList WithPath(QStringList program, int at, const QStringList& path)
{
    for (int i = 0; i < path.size(); ++i)
        program.insert(at + i, path[i]);
    return program;
}

// The path returns to the point where it began, and every later line reaches the point it
// reaches without the path.
void ExpectPathReturns(const std::vector<Point>& with, const std::vector<Point>& without, int at, int pathLines)
{
    ASSERT_EQ(with.size(), without.size() + pathLines);
    EXPECT_TRUE(Near(with[at + pathLines - 1], with[at - 1])) << ToString(with[at + pathLines - 1]);
    for (size_t k = at; k < without.size(); ++k)
        EXPECT_TRUE(Near(with[k + pathLines], without[k])) << "line " << k << ": " << ToString(with[k + pathLines])
                                                           << " instead of " << ToString(without[k]);
}

} // namespace

struct IsoCase {
    int controller;
    bool climb;
    bool inch;
    QStringList path;
};

void PrintTo(const IsoCase& c, std::ostream* os)
{
    *os << "controller " << c.controller << (c.climb ? " climb" : " conventional") << (c.inch ? " inch" : " metric");
}

class IsoChamfer : public TransformTest, public ::testing::WithParamInterface<IsoCase> {};

TEST_P(IsoChamfer, PathAfterTheFirstDepthMove)
{
    const IsoCase& c = GetParam();
    const QStringList program = IsoProgram(c.controller, c.inch);
    QString text = GeneratedText(program);
    ChamferValues values;
    ASSERT_TRUE(AddIsoChamfer(text, Job(c.controller, c.climb, c.inch), &values));
    // The marker line is the tool line; the path follows the line after it. The program is
    // incremental there, so no mode line follows the path.
    const int at = c.controller == 2 || c.controller == 6 ? 5 : 6;
    EXPECT_EQ(LinesOf(text), LinesOf(TransformedText(WithPath(program, at, c.path))));
    EXPECT_EQ(values.fa, c.inch ? 363 : 358);
    EXPECT_EQ(values.fc, c.inch ? 485 : 477);
    ExpectPathReturns(SimulateIso(text), SimulateIso(GeneratedText(program)), at, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Words, IsoChamfer,
    ::testing::Values(
        IsoCase{0, true, false,
                {"G91 G01 X0 Y0 Z-20.5 F358", "G91 G03 X3.5 Y0 R1.75 F477", "G91 G03 X0 Y0 I-3.5 J0",
                 "G91 G03 X-3.5 Y0 R1.75", "G91 G00 X0 Y0 Z20.5"}},
        IsoCase{0, false, false,
                {"G91 G01 X0 Y0 Z-20.5 F358", "G91 G02 X3.5 Y0 R1.75 F477", "G91 G02 X0 Y0 I-3.5 J0",
                 "G91 G02 X-3.5 Y0 R1.75", "G91 G00 X0 Y0 Z20.5"}},
        IsoCase{1, true, true,
                {"G91 G01 X0 Y0 Z-0.8071 F14.324", "G91 G03 X0.1378 Y0 R0.0689 F19.099", "G91 G03 X0 Y0 I-0.1378 J0",
                 "G91 G03 X-0.1378 Y0 R0.0689", "G91 G00 X0 Y0 Z0.8071"}},
        IsoCase{5, false, true,
                {"G91 G01 X0 Y0 Z-0.8071 F14.324", "G91 G02 X0.1378 Y0 R0.0689 F19.099", "G91 G02 X0 Y0 I-0.1378 J0",
                 "G91 G02 X-0.1378 Y0 R0.0689", "G91 G00 X0 Y0 Z0.8071"}},
        IsoCase{2, true, false,
                {"G91 G01 X0 Y0 Z-20.5 F358", "G91 G03 X3.5 Y0 U-1.75 F477", "G91 G03 X0 Y0 I-3.5 J0",
                 "G91 G03 X-3.5 Y0 U-1.75", "G91 G00 X0 Y0 Z20.5"}},
        IsoCase{2, false, true,
                {"G91 G01 X0 Y0 Z-0.8071 F14.324", "G91 G02 X0.1378 Y0 U-0.0689 F19.099", "G91 G02 X0 Y0 I-0.1378 J0",
                 "G91 G02 X-0.1378 Y0 U-0.0689", "G91 G00 X0 Y0 Z0.8071"}},
        IsoCase{6, false, false,
                {"G91 G01 X0 Y0 Z-20.5 F358", "G91 G02 X3.5 Y0 CR=1.75 F477", "G91 G02 X0 Y0 I-3.5 J0",
                 "G91 G02 X-3.5 Y0 CR=1.75", "G91 G00 X0 Y0 Z20.5"}},
        IsoCase{6, true, true,
                {"G91 G01 X0 Y0 Z-0.8071 F14.324", "G91 G03 X0.1378 Y0 CR=0.0689 F19.099", "G91 G03 X0 Y0 I-0.1378 J0",
                 "G91 G03 X-0.1378 Y0 CR=0.0689", "G91 G00 X0 Y0 Z0.8071"}}));

struct ConversationalCase {
    bool vertical;
    bool climb;
    bool inch;
    QStringList path;
};

void PrintTo(const ConversationalCase& c, std::ostream* os)
{
    *os << (c.vertical ? "vertical" : "horizontal") << (c.climb ? " climb" : " conventional")
        << (c.inch ? " inch" : " metric");
}

class ConversationalChamfer : public TransformTest, public ::testing::WithParamInterface<ConversationalCase> {};

TEST_P(ConversationalChamfer, PathAfterTheFirstDepthMove)
{
    const ConversationalCase& c = GetParam();
    const QStringList program = ConversationalProgram(c.vertical, c.inch);
    QString text = GeneratedText(program);
    ASSERT_TRUE(AddHeidenhainChamfer(text, Job(c.vertical ? 4 : 3, c.climb, c.inch), c.vertical));
    EXPECT_EQ(LinesOf(text), LinesOf(TransformedText(WithPath(program, 6, c.path))));
    ExpectPathReturns(SimulateConversational(text, c.vertical), SimulateConversational(GeneratedText(program), c.vertical),
                      6, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Spindles, ConversationalChamfer,
    ::testing::Values(
        ConversationalCase{false, true, false,
                           {"L IX0 IZ0 IY-20.5 F358", "CC IX1.75 IZ0", "CP IPA180.0 DR+ F477", "CC IX-3.5 IZ0",
                            "CP IPA360.0 DR+", "CC IX-1.75 IZ0", "CP IPA180.0 DR+", "L IX0 IZ0 IY20.5 FMAX"}},
        ConversationalCase{false, false, true,
                           {"L IX0 IZ0 IY-0.8071 F14", "CC IX0.0689 IZ0", "CP IPA-180.0 DR- F19", "CC IX-0.1378 IZ0",
                            "CP IPA-360.0 DR-", "CC IX-0.0689 IZ0", "CP IPA-180.0 DR-", "L IX0 IZ0 IY0.8071 FMAX"}},
        ConversationalCase{true, true, true,
                           {"L IX0 IY0 IZ-0.8071 F14", "CC IX0.0689 IY0", "CP IPA180.0 DR+ F19", "CC IX-0.1378 IY0",
                            "CP IPA360.0 DR+", "CC IX-0.0689 IY0", "CP IPA180.0 DR+", "L IX0 IY0 IZ0.8071 FMAX"}},
        ConversationalCase{true, false, false,
                           {"L IX0 IY0 IZ-20.5 F358", "CC IX1.75 IY0", "CP IPA-180.0 DR- F477", "CC IX-3.5 IY0",
                            "CP IPA-360.0 DR-", "CC IX-1.75 IY0", "CP IPA-180.0 DR-", "L IX0 IY0 IZ20.5 FMAX"}}));

TEST_F(TransformTest, ZeroApproachWritesNoIsoFeedAndAConversationalZero)
{
    ChamferJob job = Job(0, true, false);
    job.approach = 0;
    QString iso = GeneratedText(IsoProgram(0, false));
    ASSERT_TRUE(AddIsoChamfer(iso, job));
    EXPECT_EQ(LinesOf(iso).at(6), "G91 G01 X0 Y0 Z-20.5 F");
    QString conversational = GeneratedText(ConversationalProgram(false, false));
    ASSERT_TRUE(AddHeidenhainChamfer(conversational, job, false));
    EXPECT_EQ(LinesOf(conversational).at(6), "L IX0 IZ0 IY-20.5 F0");
}

TEST_F(TransformTest, SpindleSpeedBeyondSixteenBitsIsKept)
{
    // 40000.5 rpm is 40000 as a whole number (a half goes to the even neighbour):
    // fa = 40000 x 0.1 x 3 x 30 / 100 = 3600, fc = 40000 x 0.1 x 3 x 8 / 20 = 4800.
    ChamferJob job = Job(0, true, false);
    job.spindleSpeed = 40000.5;
    QString text = GeneratedText(IsoProgram(0, false));
    ChamferValues values;
    ASSERT_TRUE(AddIsoChamfer(text, job, &values));
    EXPECT_EQ(values.N, 40000);
    EXPECT_EQ(LinesOf(text).at(6), "G91 G01 X0 Y0 Z-20.5 F3600");
    EXPECT_EQ(LinesOf(text).at(7), "G91 G03 X3.5 Y0 R1.75 F4800");
}

// A taper program in absolute coordinates: its first depth move goes to Z0.1 absolutely and the
// lines after it stay absolute. The plunge starts from 0.1: dz = -(27.5 + 0.1) = -27.6; and the
// program is made absolute again after the path.
TEST_F(TransformTest, AbsoluteProgramStaysAbsoluteAfterThePath)
{
    const QStringList program{"%", "O0001(ZQINRH CONVENTIONAL MM CYCLES =1)", "(Tool cutting diameter = 12 mm)",
                              "(Taper=1/16)", "G90 G00 G57 X0. Y0.", "G43 H10 Z50. M3 S955", "Z0.1000",
                              "G42 D60 X8.5000 Y1.5000", "G02 X10.0000 Y0Z0I0J-1.5000 F93",
                              "G02 X8.5000 Y-1.5000 Z-0.1000 I-1.5000 J0", "G00 G40 X0. Y0.", "G90 G00 Z200", "G49 M5",
                              "M30", "%"};
    QString text = GeneratedText(program);
    ASSERT_TRUE(AddIsoChamfer(text, Job(0, false, false)));
    const QStringList path{"G91 G01 X0 Y0 Z-27.6 F358", "G91 G02 X3.5 Y0 R1.75 F477", "G91 G02 X0 Y0 I-3.5 J0",
                           "G91 G02 X-3.5 Y0 R1.75", "G91 G00 X0 Y0 Z27.6", "G90"};
    EXPECT_EQ(LinesOf(text), LinesOf(TransformedText(WithPath(program, 7, path))));
    ExpectPathReturns(SimulateIso(text), SimulateIso(GeneratedText(program)), 7, 6);
}

struct StartHeightCase {
    const char* name;
    QStringList program;
    int controller;
    const char* plunge;  // the path's first line
};

void PrintTo(const StartHeightCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChamferStartHeight : public TransformTest, public ::testing::WithParamInterface<StartHeightCase> {};

// The plunge starts from the tool's real height, 0.1 above the program zero in every case, not
// from the number written on the line before the path: dz = -(27.5 + 0.1) = -27.6.
TEST_P(ChamferStartHeight, IsTheToolsRealHeight)
{
    const StartHeightCase& c = GetParam();
    QString text = GeneratedText(c.program);
    const bool conversational = c.controller == 3;
    ASSERT_TRUE(conversational ? AddHeidenhainChamfer(text, Job(3, true, false), false)
                               : AddIsoChamfer(text, Job(c.controller, true, false)));
    EXPECT_EQ(LinesOf(text).at(3).toStdString(), c.plunge);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ChamferStartHeight,
    ::testing::Values(
        // incremental taper ISO: Z50 on the tool line, then 49.9 down
        StartHeightCase{"incremental ISO",
                        {"G90 G00 G57 X0. Y0.", "G43 H10 Z50. M3 S955", "G91 X0 Y0 Z-49.9000", "G91 G42 D60 X8.5 Y1.5",
                         "G91 G00 X0 Y0 Z1"},
                        0,
                        "G91 G01 X0 Y0 Z-27.6 F358"},
        // absolute taper conversational: the height is an absolute Y
        StartHeightCase{"absolute conversational",
                        {"TOOL CALL 10 Y S955", "L X0 Z0 R0 FMAX M3", "L Y0.1000 FMAX", "L X8.5 Z-1.5 IY0 RR FMAX"},
                        3,
                        "L IX0 IZ0 IY-27.6 F358"},
        // incremental taper conversational: a safety height of 50, then 49.9 down
        StartHeightCase{"incremental conversational",
                        {"TOOL CALL 10 Y S955", "L X0 Z0 R0 Y50.0 FMAX M3", "L IX0 IZ0 IY-49.9000 FMAX",
                         "L X8.5 Z-1.5 IY0.0000 RR FMAX"},
                        3,
                        "L IX0 IZ0 IY-27.6 F358"}));

TEST_F(TransformTest, ProgramWithoutItsMarkerIsRefusedAndKept)
{
    struct Row {
        int controller;
        const char* program;
        const char* message;
    };
    for (const Row& r : {
             Row{0, "%\r\nG90 G00 Z5.\r\nM30\r\n%", "The chamfer path cannot be added: the program has no line with \"H10\"."},
             Row{2, "%MPF100\r\nG43 H10 Z0 M3\r\nG91 Z-7", "The chamfer path cannot be added: the program has no line with \"D10\"."},
             Row{0, "%\r\nG43 H10 Z0 M3 S3978", "The chamfer path cannot be added: the line with \"H10\" is the last line of the program."},
             // (A spindle line without "R0", "L  X0 Z0 FMAX M3", is a marker of its own.)
             Row{3, "BEGIN PGM 1 MM\r\nL Y50 FMAX\r\nEND PGM 1 MM", "The chamfer path cannot be added: the program has no line with \"R0\"."},
         }) {
        QString text = QString::fromLatin1(r.program);
        Refusal why;
        const bool added = r.controller == 3 ? AddHeidenhainChamfer(text, Job(3, true, false), false, nullptr, &why)
                                             : AddIsoChamfer(text, Job(r.controller, true, false), nullptr, &why);
        EXPECT_FALSE(added);
        EXPECT_EQ(text, QString::fromLatin1(r.program));
        EXPECT_EQ(why.text.toStdString(), r.message);
        EXPECT_TRUE(messages.texts.isEmpty());  // shown by Finish, not here
    }
}

TEST_F(TransformTest, DimensionsWithoutAPathAreRefused)
{
    ChamferJob job = Job(0, true, false);
    job.Di = 0;  // the circle feed would divide by zero
    QString text = GeneratedText(IsoProgram(0, false));
    const QString before = text;
    Refusal why;
    EXPECT_FALSE(AddIsoChamfer(text, job, nullptr, &why));
    EXPECT_EQ(text, before);
    EXPECT_FALSE(why.text.isEmpty());
}

// D2 + 2 x gap at or above Di leaves the chamfer circle no radius: in a bore of 20, D2 19 and gap
// 0.5 give l = 10 - 0.5 - 9.5 = 0, D2 19.2 and gap 0.5 give l = -0.1 (arcs of radius -0.05). Both
// dialects refuse and keep the program.
TEST_F(TransformTest, ChamferCircleWithoutRoomIsRefused)
{
    for (double d2 : {19.0, 19.2}) {
        for (int controller : {0, 2, 3, 4, 6}) {
            SCOPED_TRACE(controller);
            ChamferJob job = Job(controller, true, false);
            job.D2 = d2;
            job.gap = 0.5;
            const bool conversational = controller == 3 || controller == 4;
            QString text = GeneratedText(conversational ? ConversationalProgram(controller == 4, false)
                                                        : IsoProgram(controller, false));
            const QString before = text;
            Refusal why;
            EXPECT_FALSE(conversational ? AddHeidenhainChamfer(text, job, controller == 4, nullptr, &why)
                                        : AddIsoChamfer(text, job, nullptr, &why));
            EXPECT_EQ(text, before);
            EXPECT_EQ(why.text, ChamferNoRoomText(20));
        }
    }
    // The rule the chamfer step shares: room only while D2 + 2 x gap stays below Di.
    EXPECT_TRUE(ChamferHasRoom(12, 0.5, 20));
    EXPECT_FALSE(ChamferHasRoom(19, 0.5, 20));
    EXPECT_FALSE(ChamferHasRoom(19.2, 0.5, 20));
}

class ChamferRecords : public TransformTest {
protected:
    void SetUp() override
    {
        TransformTest::SetUp();
        ThreadData().SetEI(QStringLiteral("I"));
        ThreadData().SetMinorDia(20);
        ToolingData().SetD2(12);
        ToolingData().SetChamferLargeDiameter(24);
        ToolingData().SetL1(25);
        ToolingData().SetChamferGap(0.5);
        ToolingData().SetNumberOfInserts(4);
        ToolingData().SetEffectiveInserts(2);
        OperationData().SetV_CuttingSpeed(150);  // 3978.87 rpm with D2 12
        OperationData().SetF_FeedPerTooth(0.1);
        OperationData().SetApproach(30);
        OperationData().SetMethod(QStringLiteral("Climb"));
    }

    // The chamfer of the job the records hold, as Finish reads it (the holder's family looked up).
    static bool Chamfer(QString& text, int controllerIndex, ChamferValues* values = nullptr)
    {
        JobValues job = ReadJobValues();
        ReadCatalogueFacts(job);
        job.controllerIndex = controllerIndex;
        return AddChamfer(text, job, values);
    }
};

// A "WRV" holder cuts with its mounted inserts (2): fa = Fix(238.74) = 238, fc = Fix(318.32) = 318;
// any other holder with its flutes (4): fa = Fix(477.48) = 477, fc = Fix(636.64) = 636.
TEST_F(ChamferRecords, TeethByHolderFamilyAndTheStoredFeeds)
{
    struct Row {
        const char* holder;
        const char* plunge;
        double fa;
        double fc;
    };
    for (const Row& r : {Row{"WRV25-4", "G91 G01 X0 Y0 Z-20.5 F238", 238, 318}, Row{"TMC16-3", "G91 G01 X0 Y0 Z-20.5 F477", 477, 636}}) {
        ToolingData().SetHolder(QString::fromLatin1(r.holder));
        QString text = GeneratedText(IsoProgram(0, false));
        ChamferValues v;
        ASSERT_TRUE(Chamfer(text, 0, &v));
        EXPECT_EQ(LinesOf(text).at(6).toStdString(), r.plunge);
        EXPECT_EQ(v.fa, r.fa);  // the feeds Finish stores in the record
        EXPECT_EQ(v.fc, r.fc);
    }
}

// In inches the lines carry inch feeds while the record keeps whole millimetres per minute:
// 3979 x 0.1016 x 4 = 1616.9656; x 30 / 100 = 485.11968 (485, in the line 19.099); x 8 / 20 =
// 646.82624 (646, in the line 25.466).
TEST_F(ChamferRecords, InchKeepsMillimetreFeedsInTheRecord)
{
    Job().MeasurementUnits = kInch;
    OperationData().SetF_FeedPerTooth(0.004);
    ToolingData().SetHolder(QStringLiteral("TMC16-3"));
    QString text = GeneratedText(ConversationalProgram(true, true));
    ChamferValues v;
    ASSERT_TRUE(Chamfer(text, 4, &v));
    EXPECT_EQ(v.fa, 485);
    EXPECT_EQ(v.fc, 646);
    EXPECT_EQ(LinesOf(text).at(6), "L IX0 IY0 IZ-0.8071 F19");
    EXPECT_EQ(LinesOf(text).at(8), "CP IPA180.0 DR+ F25");
    text = GeneratedText(IsoProgram(0, true));
    ASSERT_TRUE(Chamfer(text, 0));
    EXPECT_EQ(LinesOf(text).at(6), "G91 G01 X0 Y0 Z-0.8071 F19.099");
    EXPECT_EQ(LinesOf(text).at(7), "G91 G03 X0.1378 Y0 R0.0689 F25.466");
}

// The spindle speed the path is written with refreshes its summary line: the line comes back to
// the caller (Finish writes it) and nothing goes to the summary from here. 150 m/min with D2 12:
// 150000 / (12 pi) = 3978.87, shown as its whole part.
TEST_F(ChamferRecords, TheSpindleSpeedLineComesBackToTheCaller)
{
    class Written : public ISummarySink {
    public:
        void SetLine(const SummaryLine&) override { ++lines; }
        void AddLine(const SummaryKey&, const SummaryKey&, const QString&, const QString&) override {}
        void RemoveLine(const SummaryKey&) override {}
        int lines = 0;
    } summary;
    SetSummarySink(&summary);
    ToolingData().SetHolder(QStringLiteral("TMC16-3"));
    JobValues job = ReadJobValues();
    ReadCatalogueFacts(job);
    summary.lines = 0;
    QString text = GeneratedText(IsoProgram(0, false));
    std::vector<SummaryLine> lines;
    ASSERT_TRUE(AddChamfer(text, job, nullptr, nullptr, &lines));
    SetSummarySink(nullptr);
    EXPECT_EQ(summary.lines, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].key, SummaryKey::Text(1276));
    EXPECT_TRUE(lines[0].information.startsWith(QStringLiteral("3978 "))) << lines[0].information.toStdString();
}

TEST_F(ChamferRecords, ExternalThreadOrUnknownControllerIsLeftAlone)
{
    const QString program = GeneratedText(IsoProgram(0, false));
    QString text = program;
    EXPECT_FALSE(Chamfer(text, 7));
    EXPECT_FALSE(Chamfer(text, -1));
    ThreadData().SetEI(QStringLiteral("E"));
    EXPECT_FALSE(Chamfer(text, 0));
    EXPECT_EQ(text, program);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(OperationData().ChamferFeed(), 0);
}
