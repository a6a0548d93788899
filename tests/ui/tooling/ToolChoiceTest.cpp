// Choosing a grid row: the tooling record, the pictures, the family label, the notices, the path
// preset; the special row; the flute count rule.
#include "core/JobState.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/tooling/ToolChoice.h"

using namespace zq;
using zq::test::ToolingTest;

namespace {

using ChoiceTest = ToolingTest;

// Checks ToolChoice::Choose, which takes one grid row of family, holder, insert and count cells,
// writes the tooling record, the job flags and the summary, and returns a view with pictures,
// family label, notices, timer flag and path preset. Each test sets the thread through the fixture
// before choosing, because Choose reads the thread at call time. Tests steer the fake catalogue
// through its answers and failing sets. The notice texts below are compared whole, so any change
// of wording breaks the notice tests. FluteCount, which parses a count text, is tested on its own
// at the end.
const QString kFine = "Two orbits are reqired to complete the thread.\r\nFine pitch ZQ Inserts produce partial profile thread.";
const QString kLeftHand = "To use the cutting edge marked - L - , LH Cutter is required.";
const QString kFirstTooth =
    "The tool length and diameter, for the CNC program, should be measured on the first right hand tooth of the insert.";

} // namespace

// The three-pocket WRV row on M16 takes every dimension from the fixture's tooling answer. Its
// grid count of 3 equals the catalogue's count, so both insert counts read 3.
TEST_F(ChoiceTest, MultiPocketToolOnM16)
{
    SetIsoM16Internal();
    ToolChoice choice(*catalogue);
    const ToolChoiceView view = choice.Choose({"WRV", "WRV12-3", "QV1.5ISO", "3"});
    const clsTooling& t = ToolingData();
    EXPECT_EQ(t.Holder(), "WRV12-3");
    EXPECT_EQ(t.Insert(), "QV1.5ISO");
    EXPECT_EQ(t.D2(), 12.4);
    EXPECT_EQ(t.L1(), 30.0);
    EXPECT_EQ(t.Le(), 10.0);
    EXPECT_EQ(t.NumberOfInserts(), 3);
    EXPECT_EQ(t.EffectiveInserts(), 3);
    EXPECT_EQ(t.ShankDiameter(), 12.0);
    // The plug insert code is held on the ToolChoice object, not on the view.
    EXPECT_EQ(choice.plugInsertCode(), "Q60MX");
    EXPECT_EQ(view.holderPicture, "WRV12-3.jpg");
    EXPECT_EQ(view.insertPicture, "WRVinsPar.jpg");
    EXPECT_EQ(view.insertLeftTwips, 6000);
    EXPECT_TRUE(view.insertBorder);
    EXPECT_EQ(view.familyLabel, "WRV - QVRN - Multi flutes Indexable Thread Milling");
    // 12.4 / 14.376 is above 0.7.
    EXPECT_EQ(view.comment1, "Coolant-Thru is recommended, especially where D2>0.7 x nominal thread diameter");
    EXPECT_TRUE(view.comment0.isEmpty());
    EXPECT_FALSE(view.timerOn);
    // The path preset is both returned in the view and written to the job, as the next line
    // checks.
    EXPECT_EQ(view.pathType, kPathContinues);
    EXPECT_EQ(Job().PathType, kPathContinues);
    // Choose also fills the summary: D2 is written with two decimals, and the key "1245" carries
    // the holder code.
    EXPECT_EQ(summary.lines.value("D2"), "12.40");
    EXPECT_EQ(summary.lines.value("1245"), "WRV12-3");
}

// The notice test is a strict greater-than. With a minor diameter of 14.376, a D2 of exactly 0.7 ×
// 14.376 = 10.0632 gives no notice, while 10.0632 + 0.001 gives one.
TEST_F(ChoiceTest, WrvNoticeOnlyAboveSevenTenths)
{
    SetIsoM16Internal();
    ToolChoice choice(*catalogue);
    const QStringList fields{"D2", "L1", "Le", "Inserts", "IC", "IFamily", "Standard"};
    for (const auto& [d2, notice] : QList<QPair<double, bool>>{{0.7 * 14.376, false}, {0.7 * 14.376 + 0.001, true}}) {
        ThreadData().SetMinorDia(14.376);
        // The tooling answer is replaced on each pass so that Choose reads this pass's D2; IC is
        // left null.
        catalogue->answers["Get Tooling Data - Other"] = QueryRows(fields, {{d2, 30.0, 10.0, 3, QVariant(), "WRV", "ISO"}});
        EXPECT_EQ(!choice.Choose({"WRV", "WRV12-3", "QV1.5ISO", "3"}).comment1.isEmpty(), notice) << d2;
    }
}

// In this table only the Standard, ZQ2 and Shell Mill rows show an insert picture, and only VX1,
// WPK and WPT preset a continuous path. A family the catalogue does not know gives empty pictures
// but still gives showInsertImage true and the interrupted path.
TEST_F(ChoiceTest, PicturesByFamilyAndInsertFamily)
{
    SetIsoM16Internal();
    ToolChoice choice(*catalogue);
    struct Case {
        ToolRowCells row;
        const char* holderPicture;
        const char* insertPicture;
        bool showInsert;
        QString path;
    };
    const QList<Case> cases{
        {{"Standard", "ZH12-2", "ZI1.5ISO", "1"}, "Cutters-Standard.wmf", "Insert Standard.wmf", true, kPathInterrupted},
        // Size 6.0mm: the Pellax holder and the mini insert.
        {{"Standard", "ZH10-1", "ZI1.5ISOF", "1"}, "Cutters-Pellax.wmf", "Insert Standard Mini.wmf", true, kPathInterrupted},
        {{"ZQ2", "ZQ2-12", "ZI1.5ISO", "2"}, "Cutters-ZQ2.wmf", "Insert Standard.wmf", true, kPathInterrupted},
        {{"Shell Mill", "ZSM-12", "ZI1.5ISO", "1"}, "Cutters-Shell Mill.wmf", "Insert Standard.wmf", true, kPathInterrupted},
        {{"Solid", "ZS10-1.5", "S1.5ISO", "3"}, "Zq_solid.jpg", "", false, kPathInterrupted},
        {{"Helical", "ZHX10-1.5", "H1.5ISO", "4"}, "ZQ_Helical.jpg", "", false, kPathInterrupted},
        {{"VX1", "VX1-08-1.5", "D08-1.5ISO", "1"}, "vx1.jpg", "", false, kPathContinues},
        {{"VX3", "VX3-10-1.5", "D10-1.5ISO", "3"}, "vx3.jpg", "", false, kPathInterrupted},
        {{"WP", "WP10-1.5", "W1.5ISO20", "3"}, "WP.jpg", "", false, kPathInterrupted},
        {{"WPK", "WPK10-1.5", "W1.5ISO15K", "3"}, "WPK.jpg", "", false, kPathContinues},
        {{"WPT", "WPT10-1.5", "W1.5ISO20T", "3"}, "WPT.jpg", "", false, kPathContinues},
        // Not in the catalogue: no tool data, no pictures.
        {{"Mystery", "NONE", "NONE", "1"}, "", "", true, kPathInterrupted},
    };
    // The holder code is streamed into each failure message so that a failing case can be found in
    // the table.
    for (const Case& c : cases) {
        const ToolChoiceView view = choice.Choose(c.row);
        EXPECT_EQ(view.holderPicture, c.holderPicture) << c.row.holder.toStdString();
        EXPECT_EQ(view.insertPicture, c.insertPicture) << c.row.holder.toStdString();
        EXPECT_EQ(view.showInsertImage, c.showInsert) << c.row.holder.toStdString();
        EXPECT_EQ(view.pathType, c.path) << c.row.holder.toStdString();
    }
    // Conical thread: the WP tool made for NPT shows its conical picture, the NPT insert the
    // conical insert.
    SetNpt34("I");
    // The same ToolChoice is used after the thread changed to NPT 3/4 internal, which shows that
    // the thread is read on each Choose and not at construction.
    EXPECT_EQ(choice.Choose({"WP", "WP12-14NPT", "W14NPT20", "3"}).holderPicture, "WPConic.jpg");
    EXPECT_EQ(choice.Choose({"ZQN", "ZQN-12", "ZN14NPT", "1"}).insertPicture, "Insert Conical.JPG");
    EXPECT_EQ(choice.Choose({"WRV", "WRV12-3", "QV14NPT", "3"}).insertPicture, "WRVinsCon.jpg");
}

// The YLB insert picture depends on the tooling record. The fixture's own answer gives the YLB
// picture, while an answer with IC "8.0mm" and insert family YLB gives the mini picture for the
// same row.
TEST_F(ChoiceTest, YlbInsertPictures)
{
    SetUn20External();
    ToolChoice choice(*catalogue);
    EXPECT_EQ(choice.Choose({"Standard", "ZH12-2", "ZE20UN", "1"}).insertPicture, "Insert YLB.wmf");
    catalogue->answers["Get Tooling Data - Other"] = QueryRows({"D2", "L1", "Le", "Inserts", "IC", "IFamily", "Standard"},
                                                               {{11.5, 25.0, 6.0, 1, "8.0mm", "YLB", "UN"}});
    EXPECT_EQ(choice.Choose({"Standard", "ZH12-2", "ZE20UN", "1"}).insertPicture, "Insert Standard Mini.wmf");
}

// Each Choose sets the notices and the fine-pitch flag afresh from thread shape, holder and
// insert. A flag raised by one row is therefore cleared by the next row that does not call for it.
TEST_F(ChoiceTest, NoticesOfFinePitchLeftHandAndConicalThreads)
{
    ToolChoice choice(*catalogue);
    SetIsoM16Internal();
    // ZI1.5ISOF ends in an upper-case F, the fine-pitch mark, so the two-orbit text appears and
    // the job flag is raised.
    ToolChoiceView view = choice.Choose({"Standard", "ZH10-1", "ZI1.5ISOF", "1"});
    EXPECT_EQ(view.comment1, kFine);
    EXPECT_TRUE(Job().FinePitchNotice);
    // Lower-case "f" is no fine-pitch insert; the flag is cleared again.
    view = choice.Choose({"Standard", "ZH12-2", "ZI1.5ISOf", "1"});
    EXPECT_TRUE(view.comment1.isEmpty());
    EXPECT_FALSE(Job().FinePitchNotice);
    // Left-hand holder on a parallel thread: nothing.
    view = choice.Choose({"Standard", "ZH12-2LH", "ZI1.5ISO", "1"});
    EXPECT_TRUE(view.comment0.isEmpty());
    EXPECT_TRUE(view.comment1.isEmpty());
    // Solid on a parallel thread: nothing, whatever the insert code.
    view = choice.Choose({"Solid", "ZS10-1.5", "S1.5ISO", "3"});
    EXPECT_TRUE(view.comment0.isEmpty() && view.comment1.isEmpty());
    // Shell mill: the adapter notice in the units, not blinking.
    view = choice.Choose({"Shell Mill", "ZSM-12", "ZI1.5ISO", "1"});
    // 300 mm is the metric limit. After the switch to inches below, it reads 11.8 in: 300 / 25.4 =
    // 11.81, kept to one decimal.
    EXPECT_EQ(view.comment0, "L1 is dependent on the adapter. Maximum 300 mm.");
    EXPECT_FALSE(view.timerOn);
    // Both the units and the thread change before the next Choose.
    Job().MeasurementUnits = kInch;
    SetNpt34("I");
    view = choice.Choose({"Shell Mill", "ZSM-12", "ZI1.5ISO", "1"});
    EXPECT_EQ(view.comment0, "L1 is dependent on the adapter. Maximum 11.8 in.");
    // Conical thread, fine-pitch insert on a left-hand holder: the left-hand text wins, the flag
    // stays, the timer runs.
    view = choice.Choose({"Standard", "ZH12-2LH", "ZN14NPTF", "1"});
    EXPECT_EQ(view.comment0, kFirstTooth);
    EXPECT_EQ(view.comment1, kLeftHand);
    EXPECT_TRUE(Job().FinePitchNotice);
    // The timer is on for this conical left-hand case, while the shell-mill notice above left it
    // off.
    EXPECT_TRUE(view.timerOn);
}

// The count cell sets NumberOfInserts, while EffectiveInserts keeps the catalogue's value, so 5
// gives 5 and 2. A count of 0 is raised to 1, and an unreadable count falls back to the
// catalogue's 2.
TEST_F(ChoiceTest, GridCountWinsOverTheCatalogueAndNoCountBelowOne)
{
    SetIsoM16Internal();
    ToolChoice choice(*catalogue);
    choice.Choose({"ZQ2", "ZQ2-12", "ZI1.5ISO", "5"});
    EXPECT_EQ(ToolingData().NumberOfInserts(), 5);
    EXPECT_EQ(ToolingData().EffectiveInserts(), 2);
    choice.Choose({"ZQ2", "ZQ2-12", "ZI1.5ISO", "0"});
    EXPECT_EQ(ToolingData().NumberOfInserts(), 1);
    choice.Choose({"ZQ2", "ZQ2-12", "ZI1.5ISO", "not a number"});
    EXPECT_EQ(ToolingData().NumberOfInserts(), 2);  // the catalogue's
}

// The first Choose loads real data: D2 11.5 and shank 12. When the second lookup fails, the new
// codes, apostrophes included, are still written and the earlier dimensions stay. The insert
// picture is empty and neither border shows.
TEST_F(ChoiceTest, WithoutToolDataTheDimensionsStayAndTheCodesAreWritten)
{
    SetIsoM16Internal();
    ToolChoice choice(*catalogue);
    choice.Choose({"Standard", "ZH12-2", "ZI1.5ISO", "1"});
    catalogue->failing << "Get Tooling Data - Other";
    const ToolChoiceView view = choice.Choose({"Standard", "ZH'X", "I'Y", "1"});
    EXPECT_EQ(ToolingData().Holder(), "ZH'X");
    EXPECT_EQ(ToolingData().Insert(), "I'Y");
    EXPECT_EQ(ToolingData().D2(), 11.5);
    EXPECT_EQ(ToolingData().ShankDiameter(), 12.0);  // kept: the lookup found nothing
    EXPECT_TRUE(view.insertPicture.isEmpty());
    EXPECT_FALSE(view.holderBorder || view.insertBorder);
}

// A ZQO row makes Choose ask the ZQO tooling query exactly once, and D2 10.4 comes from that
// answer.
TEST_F(ChoiceTest, OffsetHoldersReadTheirOwnToolData)
{
    SetIsoM16Internal();
    ToolChoice(*catalogue).Choose({"ZQO", "ZQO-10", "ZI1.5ISO", "2"});
    EXPECT_EQ(catalogue->callsOf("Get Tooling Data - ZQO").size(), 1);
    EXPECT_EQ(ToolingData().D2(), 10.4);
}

// The special row has no family or insert and takes its count from the second argument. Its L1
// adds one pitch in millimetres to the length, where the pitch is 25.4 / 20 = 1.27. D2 and Le are
// reset to 0 even though D2 was 12 before, and both insert counts become 4.
TEST_F(ChoiceTest, SpecialRowReachesTheLengthPlusThePitchInMillimetres)
{
    // 20 threads per inch on a 10 mm long inch thread: L1 = 10 + 1.27.
    Job().MeasurementUnits = kInch;
    SetUn20External(10.0);
    ToolingData().SetD2(12.0);
    ToolChoice choice(*catalogue);
    const ToolChoiceView view = choice.Choose({"", "OTHER D2 and L1", "", ""}, "4");
    EXPECT_TRUE(view.manual);
    EXPECT_EQ(view.holderPicture, "Cutters-Standard.wmf");
    EXPECT_EQ(view.insertPicture, "Insert Standard.wmf");
    EXPECT_DOUBLE_EQ(ToolingData().L1(), 11.27);
    EXPECT_EQ(ToolingData().D2(), 0.0);
    EXPECT_EQ(ToolingData().Le(), 0.0);
    EXPECT_EQ(ToolingData().NumberOfInserts(), 4);
    EXPECT_EQ(ToolingData().EffectiveInserts(), 4);
}

// FluteCount trims spaces, raises values below 1 to 1 and accepts numbers up to 32767, the largest
// signed 16-bit value. Larger numbers, empty text, letters and exponent forms such as "1e9" give
// no value.
TEST(FluteCountTest, WholeNumbersOfTheRecordsRange)
{
    EXPECT_EQ(FluteCount("3"), 3);
    EXPECT_EQ(FluteCount(" 12 "), 12);
    EXPECT_EQ(FluteCount("0"), 1);
    EXPECT_EQ(FluteCount("-2"), 1);
    EXPECT_EQ(FluteCount("32767"), 32767);
    EXPECT_EQ(FluteCount("32768"), std::nullopt);
    EXPECT_EQ(FluteCount("abc"), std::nullopt);
    EXPECT_EQ(FluteCount(""), std::nullopt);
    EXPECT_EQ(FluteCount("1e9"), std::nullopt);
}
