// The taper dispatch: the cycle limit, the arguments in program units, the cutting-time inputs,
// the member choice and the job-state values.
#include "generate/taper/TaperDispatch.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <string>

using namespace zq;
using namespace zq::taper;

namespace {

// Answers only the three text ids the cycle refusals use and gives an empty string for any other
// id, so the refusal texts expected below are built from exactly these strings.
class EnglishTexts : public ILanguageManager {
public:
    bool LocalLanguage() const override { return false; }
    void SetLocalLanguage(bool) override {}
    QString GetLocalLanguageName() override { return QStringLiteral("English"); }
    bool IsLocalizeble() override { return false; }
    int GetCharset() override { return 0; }
    QString GetStringByID(int id) override
    {
        switch (id) {
        case 1187: return QStringLiteral("This program can handle a maximum of 2 cycles!");
        case 1190: return QStringLiteral("Thread length this program can handle is maximum of 2 * Le - P, ");
        case 1221: return QStringLiteral("where Le = the insert length and P = thread pitch.");
        default: return QString();
        }
    }
    QString GetLanguageName() override { return QStringLiteral("English"); }
    int GetLanguageID() override { return 1033; }
};

// Each test swaps the job's language manager for EnglishTexts and restores the saved pointer
// afterwards, so refusals read predictably and the shared job state is left as it was found.
class TaperDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept so TearDown can put it back; without it the global job would keep pointing at this
        // fixture's member after the fixture is destroyed.
        m_saved = Job().LanguageManager;
        Job().LanguageManager = &m_texts;
    }
    void TearDown() override { Job().LanguageManager = m_saved; }

    // Builds a record that passes every check: right hand, climb, ISO (IsHeidenhain keeps its
    // default) and one cycle, in metric unless a test changes it. Tests change only the fields
    // they examine. Diameters 21 and 19 give radii 10.5 and 9.5, and D2 of 12 gives a tool radius
    // of 6.
    static TaperRecordValues Values(ThreadSide side = ThreadSide::Internal)
    {
        TaperRecordValues v;
        v.side = side;
        v.MeasurementUnits = QStringLiteral("Metric");
        v.RL = QStringLiteral("R");
        v.Method = QStringLiteral("Climb");
        v.MinorDia = 19;
        v.MajorDia = 21;
        v.PitchMM = 1.5;
        v.D2 = 12;
        v.TaperValue = 32;
        // The fraction is there on purpose, so that taking the whole part (2500) shows in the
        // results.
        v.N_SpindleSpeed = 2500.9;
        v.Q = 1;
        v.TEETH = 0;
        v.CYCLES = 1;
        v.F2_FeedAtToolCentre = 180;
        v.F2_ApproachFeedAtToolCenter = 90;
        v.Zr_ZAxisRetraction = 50;
        return v;
    }

private:
    EnglishTexts m_texts;
    ILanguageManager* m_saved = nullptr;
};

} // namespace

// The limit is checked per side: the internal refusal joins texts 1190 and 1221 with CRLF, and the
// external refusal is text 1187 alone.
TEST_F(TaperDispatchTest, MoreThanTwoCyclesAreRefusedWithTheSidesTexts)
{
    TaperRecordValues internal = Values(ThreadSide::Internal);
    internal.CYCLES = 3;
    const TaperCall in = PrepareTaperCall(internal);
    EXPECT_TRUE(in.tooManyCycles);
    EXPECT_EQ(in.refusal, QStringLiteral("Thread length this program can handle is maximum of 2 * Le - P, \r\n"
                                         "where Le = the insert length and P = thread pitch."));
    TaperRecordValues external = Values(ThreadSide::External);
    external.CYCLES = 3;
    const TaperCall ex = PrepareTaperCall(external);
    EXPECT_TRUE(ex.tooManyCycles);
    EXPECT_EQ(ex.refusal, QStringLiteral("This program can handle a maximum of 2 cycles!"));

    // Distinct values, so any write to the state would show. A refused call must produce no
    // program and leave TaperExitX1 at 2.
    TaperXValues state{1, 2, 3, 4};
    const TaperOutcome out = RunTaperCall(in, state);
    EXPECT_FALSE(out.written);
    EXPECT_TRUE(out.program.isEmpty());
    EXPECT_EQ(state.TaperExitX1, 2.0);

    // Two cycles are accepted.
    internal.CYCLES = 2;
    EXPECT_TRUE(PrepareTaperCall(internal).refusal.isEmpty());
    external.CYCLES = 2;
    EXPECT_TRUE(PrepareTaperCall(external).refusal.isEmpty());
}

// Diameters and pitch are held in millimetres and are halved to radii and divided by 25.4 for
// inch. Feeds and retraction are already in program units, so they pass through unchanged. For
// example, Rmin = 19 / 2 / 25.4 ≈ 0.374 in.
TEST_F(TaperDispatchTest, InchInternalThreadsGetInchLengthsAndTheTimeMillimetres)
{
    TaperRecordValues v = Values();
    v.MeasurementUnits = QStringLiteral("Inch");
    v.F2_FeedAtToolCentre = 7.1;
    v.F2_ApproachFeedAtToolCenter = 3.5;
    v.Zr_ZAxisRetraction = 0.2;
    const TaperCall call = PrepareTaperCall(v);
    ASSERT_TRUE(call.refusal.isEmpty()) << call.refusal.toStdString();
    const TaperArgs& a = call.args;
    EXPECT_EQ(a.Rmin, 19.0 / 2 / 25.4);
    EXPECT_EQ(a.Rmaj, 21.0 / 2 / 25.4);
    EXPECT_EQ(a.pitch, 1.5 / 25.4);
    EXPECT_EQ(a.Rt, 12.0 / 2 / 25.4);
    EXPECT_EQ(a.feed, 7.1);
    EXPECT_EQ(a.approachFeed, 3.5);
    EXPECT_EQ(a.Zr, 0.2);
    EXPECT_EQ(a.T, 32);
    // 2500.9 becomes 2500, so the speed is cut to its whole part, not rounded.
    EXPECT_EQ(a.N, 2500);
    // The fitted clearance stays on its grid, at most 1/25.4 in, and t is the entry arc's radius:
    // (Rmaj - t)^2 + (t - Rt)^2 = (Rmin - s - Rt)^2.
    EXPECT_LE(a.s, 1 / 25.4);
    // The arc condition from the comment above, checked to 1e-12 with the fitted s and t.
    const double lhs = (a.Rmaj - a.t) * (a.Rmaj - a.t) + (a.t - a.Rt) * (a.t - a.Rt);
    const double rhs = (a.Rmin - a.s - a.Rt) * (a.Rmin - a.s - a.Rt);
    EXPECT_NEAR(lhs, rhs, 1e-12);
    EXPECT_GT(a.t, 0);
    // The cutting-time inputs stay in millimetres for inch threads: the entry radius is t scaled
    // back by 25.4, and the helix radius is 21 / 2 = 10.5.
    EXPECT_NEAR(call.time.entryRadius, a.t * 25.4, 1e-12);
    EXPECT_NEAR(call.time.helixRadius, 10.5, 1e-12);
    // The entry angle is expected as atan(t / (Rmaj - t)) turned into degrees with the factor
    // written here.
    EXPECT_NEAR(call.time.entryAngleDeg, std::atan(a.t / (a.Rmaj - a.t)) * 360 / 6.2831852, 1e-12);
    ASSERT_NE(call.member, nullptr);
    EXPECT_STREQ(call.member->name, "WriteTaperInternalRHClimbIsoInch");
}

// External threads skip the arc fit: t and s stay 0 and the entry angle is a flat 45 degrees. The
// helix radius is 20 / 2 = 10 mm in both unit systems.
TEST_F(TaperDispatchTest, ExternalTimeEntersAtFortyFiveDegreesFromAMillimetreOutside)
{
    for (const char* units : {"Metric", "Inch"}) {
        TaperRecordValues v = Values(ThreadSide::External);
        v.MeasurementUnits = QLatin1String(units);
        v.MajorDia = 20;
        v.MinorDia = 17;
        const TaperCall call = PrepareTaperCall(v);
        ASSERT_TRUE(call.refusal.isEmpty());
        EXPECT_EQ(call.time.entryAngleDeg, 45);
        EXPECT_NEAR(call.time.helixRadius, 10, 1e-12) << units;
        // The circle touches the root circle at (8.5, 0) and runs through the start point.
        const double rho = call.time.entryRadius;
        // k is a quarter of pi, so the start point lies at radius 11 (1 mm outside the major
        // radius 10), halfway between the axes.
        const double k = 90 * 3.1415926 / 360;
        const double sx = 11 * std::cos(k), sy = 11 * std::sin(k);
        // The entry circle's centre lies at (8.5 - rho, 0), so it touches the root circle of
        // radius 17 / 2 at (8.5, 0). Its distance to the start point must equal the radius.
        EXPECT_NEAR(std::hypot(sx - (8.5 - rho), sy), std::fabs(rho), 1e-9) << units;
        EXPECT_EQ(call.args.t, 0.0);
        EXPECT_EQ(call.args.s, 0.0);
    }
}

// Units, hand and method are compared exactly, so "r", "X" or an empty text selects no member.
// Such values pass preparation without a refusal and are refused only when the call is run.
TEST_F(TaperDispatchTest, TheMemberIsChosenByUnitHandMethodAndLanguage)
{
    struct Case {
        ThreadSide side;
        const char* units;
        const char* rl;
        const char* method;
        bool heidenhain;
        const char* member;  // null: none
    };
    const Case cases[] = {
        {ThreadSide::Internal, "Metric", "R", "Climb", false, "WriteTaperInternalRHClimbIsoMetric"},
        {ThreadSide::Internal, "Metric", "L", "Conventional", true, "WriteTaperInternalLHConventionalHeidenhainMetric"},
        {ThreadSide::External, "Inch", "L", "Conventional", true, "WriteTaperExternalLHConventionalHeidenhainInch"},
        {ThreadSide::External, "Metric", "R", "Conventional", false, "WriteTaperExternalRHConventionalIsoMetric"},
        {ThreadSide::Internal, "Metric", "R", "", false, nullptr},
        {ThreadSide::Internal, "Metric", "X", "Climb", false, nullptr},
        {ThreadSide::Internal, "", "R", "Climb", false, nullptr},
        {ThreadSide::Internal, "Metric", "r", "Climb", false, nullptr},
    };
    for (const Case& c : cases) {
        TaperRecordValues v = Values(c.side);
        v.MeasurementUnits = QLatin1String(c.units);
        v.RL = QLatin1String(c.rl);
        v.Method = QLatin1String(c.method);
        v.IsHeidenhain = c.heidenhain;
        const TaperCall call = PrepareTaperCall(v);
        ASSERT_TRUE(call.refusal.isEmpty());
        if (!c.member) {
            EXPECT_EQ(call.member, nullptr) << c.units << c.rl << c.method;
            // With no member, RunTaperCall returns NoTaperMemberText, writes nothing, and
            // TaperExitX1 keeps its 2.
            TaperXValues state{1, 2, 3, 4};
            const TaperOutcome out = RunTaperCall(call, state);
            EXPECT_FALSE(out.written);
            EXPECT_EQ(out.refusal, NoTaperMemberText());
            EXPECT_EQ(state.TaperExitX1, 2.0);
        } else {
            ASSERT_NE(call.member, nullptr) << c.member;
            EXPECT_STREQ(call.member->name, c.member);
        }
    }
}

// N keeps its whole part (2500.9 gives 2500, 99.2 gives 99). Q is rounded with halves going to the
// even neighbour: 1.5 and 2.5 both give 2, and 3.4 gives 3.
TEST_F(TaperDispatchTest, WholeNumbersAreTakenAsTheRecordsRoundThem)
{
    struct Case {
        double n, q;
        qint32 wholeN;
        qint16 blockKind;
    };
    for (const Case c : {Case{2500.9, 1.5, 2500, 2}, Case{99.2, 2.5, 99, 2}, Case{3000, 3.4, 3000, 3}}) {
        TaperRecordValues v = Values();
        v.N_SpindleSpeed = c.n;
        v.Q = c.q;
        const TaperCall call = PrepareTaperCall(v);
        EXPECT_EQ(call.args.N, c.wholeN);
        EXPECT_EQ(call.args.Q, c.blockKind);
    }
}

// Every member writes the whole part of the spindle speed, as the straight programs and the
// summary do, also beyond the largest 32-bit whole number (once written as S2147483647).
TEST_F(TaperDispatchTest, EveryMemberWritesTheWholeSpindleSpeedTheSummaryShows)
{
    struct Speed {
        double rpm;
        const char* written;
    };
    // These speeds lie beyond 2147483647, up to 1e14, and the fraction must still be dropped
    // rather than the value being clamped.
    const Speed speeds[] = {{2500.9, "2500"}, {2147483648.5, "2147483648"}, {2652582430.1131, "2652582430"},
                            {1e14 + 0.5, "100000000000000"}};
    // Builds, for every table row, the record whose units, hand, method and dialect select exactly
    // that row. The pointer comparison proves the choice.
    for (const TaperMember& member : TaperMembers()) {
        for (const Speed& speed : speeds) {
            SCOPED_TRACE(std::string(member.name) + " " + speed.written);
            TaperRecordValues v = Values(member.side);
            v.MeasurementUnits = member.units == UnitSystem::Inch ? QStringLiteral("Inch") : QStringLiteral("Metric");
            v.RL = member.hand == ThreadHand::Left ? QStringLiteral("L") : QStringLiteral("R");
            v.Method = member.method == MillingMethod::Climb ? QStringLiteral("Climb") : QStringLiteral("Conventional");
            v.IsHeidenhain = member.dialect == Dialect::Heidenhain;
            v.N_SpindleSpeed = speed.rpm;
            const TaperCall call = PrepareTaperCall(v);
            ASSERT_TRUE(call.refusal.isEmpty()) << call.refusal.toStdString();
            ASSERT_EQ(call.member, &member);
            TaperXValues state;
            const TaperOutcome out = RunTaperCall(call, state);
            ASSERT_TRUE(out.written) << out.refusal.toStdString();
            // The word must appear exactly once, with the full whole number and CRLF after it.
            const QString word = QStringLiteral(" S%1\r\n").arg(QLatin1String(speed.written));
            EXPECT_EQ(out.program.count(word), 1) << out.program.left(300).toStdString();
        }
    }
}

// A NaN pitch and a 1e12 diameter are refused while the call is prepared. tooManyCycles stays
// false, so the refusal comes from the value check, not from the cycle limit.
TEST_F(TaperDispatchTest, ValuesNoProgramCanUseAreRefusedBeforeAnyMemberRuns)
{
    TaperRecordValues notANumber = Values();
    notANumber.PitchMM = std::nan("");
    TaperRecordValues huge = Values();
    huge.MajorDia = 1e12;
    for (const TaperRecordValues& v : {notANumber, huge}) {
        const TaperCall call = PrepareTaperCall(v);
        EXPECT_FALSE(call.refusal.isEmpty());
        EXPECT_FALSE(call.tooManyCycles);
    }
}

// The state starts as entry X1 = 1, exit X1 = 2, entry X2 = 3 and exit X2 = 4. For this Heidenhain
// internal member only TaperExitX1 changes, and it takes the outcome's exitX1.
TEST_F(TaperDispatchTest, TheConversationalMembersLeaveTheirExitValuesInTheJobState)
{
    TaperRecordValues v = Values();
    v.IsHeidenhain = true;
    const TaperCall call = PrepareTaperCall(v);
    TaperXValues state{1, 2, 3, 4};
    const TaperOutcome out = RunTaperCall(call, state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    // Heidenhain output opens with BEGIN PGM in MM and a comment line naming the side, hand,
    // method, units and cycle count.
    EXPECT_TRUE(out.program.startsWith(QStringLiteral("BEGIN PGM 1 MM\r\n; ZQINRH CLIMB MM CYCLES =1\r\n")));
    EXPECT_NE(state.TaperExitX1, 2.0);
    EXPECT_EQ(state.TaperExitX1, out.exitX1);
    EXPECT_EQ(state.TaperExitX2, 4.0);
    EXPECT_EQ(state.TaperEntryX1, 1.0);
    EXPECT_EQ(state.TaperEntryX2, 3.0);
}

// An existing work file is cut to zero bytes rather than kept. A folder that does not exist makes
// WriteTaperWorkFile return false, which the caller may ignore.
TEST_F(TaperDispatchTest, TheWorkFileIsLeftEmptyAndItsFailureStopsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("ZQCNC.TXT"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale");
    }
    SetTaperWorkFolder(folder.path());
    EXPECT_TRUE(WriteTaperWorkFile());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    SetTaperWorkFolder(QDir(folder.path()).filePath(QStringLiteral("missing/folder")));
    EXPECT_FALSE(WriteTaperWorkFile());
    // Clears the folder setting so it does not carry into later tests.
    SetTaperWorkFolder(QString());
}
