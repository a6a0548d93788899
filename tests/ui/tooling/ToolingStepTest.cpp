// Entering the tooling step: the thread the program has no formula for, the manual road, the
// catalogue road behind the please-wait window, no tools in normal and special-tooling mode,
// a failing search; and the manual boxes.
#include "core/JobState.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/tooling/ToolingStep.h"

using namespace zq;
using zq::test::ToolingTest;

namespace {

using StepTest = ToolingTest;

} // namespace

TEST_F(StepTest, ThreadWithoutFormulaGoesBackToTheStandardStep)
{
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("TR");
    thread.SetPitch("4");
    thread.SetPitchUM("mm");
    thread.SetMinorDia(9999);
    // The log is cleared so the check at the end sees only this Enter.
    catalogue->calls.clear();
    // Enter takes the pitch-list text, the typed pitch and the manual boxes, in that order. The
    // refusal message is built as the "Sorry, we haven't developed " text, then the standard, then
    // " yet.".
    const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("4", "", {});
    EXPECT_EQ(entry.road, ToolingRoad::NotDeveloped);
    EXPECT_EQ(entry.page, 1);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, "Sorry, we haven't developed TR yet.");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(wait.shown.isEmpty());
    // The refused thread reaches the catalogue not at all.
    EXPECT_TRUE(catalogue->calls.isEmpty());
}

TEST_F(StepTest, CatalogueRoadSearchesBehindThePleaseWaitWindow)
{
    SetIsoM16Internal();
    const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("1.5", "", {});
    EXPECT_EQ(entry.road, ToolingRoad::Catalogue);
    // Page 4 keeps the wizard on the tooling step with the 16 candidates to show.
    EXPECT_EQ(entry.page, 4);
    EXPECT_EQ(entry.candidates.rows.size(), 16);
    // The recorder joins the window's title and text with "|".
    EXPECT_EQ(wait.shown, QStringList{"Please Wait|searching for the right tool"});
    EXPECT_FALSE(wait.open);
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(StepTest, ExternalThreadTakesTheExternalList)
{
    SetUn20External();
    const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("20", "", {});
    EXPECT_EQ(entry.road, ToolingRoad::Catalogue);
    // An external UN thread, 20 tpi and 12.7 mm across, gives 3 candidates from the external list.
    EXPECT_EQ(entry.candidates.rows.size(), 3);
}

TEST_F(StepTest, NoToolsInNormalModeGoesBackToTheMeasurements)
{
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("TR");
    thread.SetPitch("4");
    thread.SetPitchUM("mm");
    thread.SetMajorDia(20.0);
    thread.SetMinorDia(16.0);
    thread.SetLength(20.0);
    const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("4", "", {});
    EXPECT_EQ(entry.road, ToolingRoad::NoTools);
    EXPECT_EQ(entry.page, 2);
    ASSERT_EQ(messages.messages.size(), 1);
    // The message is two texts joined by a CR. In normal mode the step goes back to page 2, after
    // the please-wait window has been shown once and closed.
    EXPECT_EQ(messages.messages[0].text,
              "Sorry, but we don't have any Catalogue tools to mill this thread. \r"
              "Please contact your Zelvane distributor regarding special tooling.");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(wait.open);
    EXPECT_EQ(wait.shown.size(), 1);
}

TEST_F(StepTest, NoToolsInSpecialToolingModeOffersTheSpecialRow)
{
    Job().SpecialToolingMode = true;
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("TR");
    thread.SetPitch("4");
    thread.SetPitchUM("mm");
    thread.SetMajorDia(20.0);
    thread.SetMinorDia(16.0);
    thread.SetLength(20.0);
    const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("4", "", {});
    // With special tooling on, the step stays on page 4 and offers only the special row; the
    // message is a warning instead of critical.
    EXPECT_EQ(entry.road, ToolingRoad::SpecialOnly);
    EXPECT_EQ(entry.page, 4);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text,
              "Sorry, but we don't have any Catalogue tools to mill this thread. \r"
              "Press OK to continue to OTHER function.");
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(wait.open);
}

TEST_F(StepTest, AFailingSearchClosesThePleaseWaitWindowAndSaysWhy)
{
    SetIsoM16Internal();
    // Naming a query in failing makes the recording catalogue throw a CatalogueError for it. The
    // step catches it, closes the window, names the query in a critical message and goes back to
    // page 2.
    catalogue->failing << "qryGetToolListInternalSolid";
    const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("1.5", "", {});
    EXPECT_EQ(entry.road, ToolingRoad::Failed);
    EXPECT_EQ(entry.page, 2);
    EXPECT_FALSE(wait.open);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].text.contains("qryGetToolListInternalSolid"));
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Critical);
}

TEST_F(StepTest, ManualRoadForTheSpecialStandardsAndTheOtherPitch)
{
    // OTHER and OTHER CONICAL take the manual road with an empty pitch list. ISO takes it only
    // when the pitch list reads "OTHER".
    for (const QString standard : {"OTHER", "OTHER CONICAL", "ISO"}) {
        // The tool is reset so that each standard starts without the previous pass's values.
        ToolingData() = clsTooling();
        clsThread& thread = ThreadData();
        thread.SetEI("I");
        thread.SetStandard(standard);
        thread.SetPitchUM("mm");
        thread.SetLength(20.0);
        catalogue->calls.clear();
        ManualToolBoxes boxes;
        const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter(standard == "ISO" ? "OTHER" : "", "1.5", boxes);
        EXPECT_EQ(entry.road, ToolingRoad::Manual) << standard.toStdString();
        EXPECT_EQ(entry.page, 4);
        // The typed pitch becomes the thread's pitch, and L1 = 20 + 1.5 = 21.5.
        EXPECT_EQ(ThreadData().pitch(), "1.5");
        EXPECT_DOUBLE_EQ(ToolingData().L1(), 21.5);
        EXPECT_EQ(ToolingData().Holder(), "Default");
        EXPECT_EQ(ToolingData().Insert(), "Default");
        EXPECT_EQ(ToolingData().NumberOfInserts(), 1);
        EXPECT_TRUE(wait.shown.isEmpty());
        // The manual road neither shows the please-wait window nor queries the catalogue.
        EXPECT_TRUE(catalogue->calls.isEmpty());
    }
}

TEST_F(StepTest, ManualRoadTakesTheBoxesAgainOnEveryEntry)
{
    Job().MeasurementUnits = kInch;
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("OTHER");
    thread.SetPitchUM("in");
    thread.SetLength(25.4);
    // A catalogue tool of an earlier search.
    ToolingData().SetD2(12.4);
    ToolingData().SetLe(10.0);
    ManualToolBoxes boxes;
    boxes.cutterName = "My cutter";
    boxes.insertName = "My insert";
    boxes.d2 = "0.5";
    boxes.le = "0.25";
    boxes.flutes = "3";
    ToolingStep(*catalogue, &wait).Enter("", "0.0625", boxes);
    EXPECT_EQ(ToolingData().Holder(), "My cutter");
    EXPECT_EQ(ToolingData().Insert(), "My insert");
    // In inch units the boxes are converted to millimetres: 0.5 in gives 12.7 and 0.25 in gives
    // 6.35.
    EXPECT_DOUBLE_EQ(ToolingData().D2(), 12.7);
    EXPECT_DOUBLE_EQ(ToolingData().Le(), 6.35);
    EXPECT_EQ(ToolingData().NumberOfInserts(), 3);
    // Pitch 0.0625 in is 1.5875 mm.
    EXPECT_DOUBLE_EQ(ToolingData().L1(), 25.4 + 1.5875);
}

TEST_F(StepTest, ManualRoadRefusesFlutesThatAreNoCount)
{
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("OTHER");
    thread.SetPitchUM("mm");
    ToolingData().SetNumberOfInserts(2);
    // Both a word and a number as large as 40000 are refused. The step stays, the Le and D2
    // message appears, and the earlier count of 2 is kept.
    for (const QString flutes : {"many", "40000"}) {
        messages.messages.clear();
        ManualToolBoxes boxes;
        boxes.flutes = flutes;
        const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("", "1.5", boxes);
        EXPECT_EQ(entry.page, 4);  // the step stays
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].text, "Please check the input data in Le and D2");
        EXPECT_EQ(ToolingData().NumberOfInserts(), 2);
        EXPECT_FALSE(ToolingStep::CheckFlutes(flutes));
    }
}

TEST_F(StepTest, ManualRoadWithAPitchThatIsNoNumberGoesBackToTheMeasurements)
{
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("OTHER");
    // A typed pitch that is not a number sends the wizard back to page 2. The message is three
    // texts joined by newlines.
    const ToolingEntry entry = ToolingStep(*catalogue, &wait).Enter("", "x", {});
    EXPECT_EQ(entry.page, 2);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text,
              "There is a problem with one of the fields: \nPitch, Do, Di, Length\nPlease check it again.");
}

TEST_F(StepTest, ManualBoxes)
{
    Job().MeasurementUnits = kInch;
    // In inch units a D2 of 1 is stored as 25.4 mm.
    ToolingStep::D2Changed("1");
    EXPECT_DOUBLE_EQ(ToolingData().D2(), 25.4);
    for (const QString text : {".", "0", "", "abc"}) {
        ToolingStep::D2Changed(text);
        ToolingStep::LeChanged(text);
        ToolingStep::FlutesChanged(text);
    }
    // None of the texts ".", "0", "" or "abc" changes the stored D2.
    EXPECT_DOUBLE_EQ(ToolingData().D2(), 25.4);
    EXPECT_EQ(ToolingData().Le(), 0.0);
    Job().MeasurementUnits = kMetric;
    ToolingStep::LeChanged("12.5");
    EXPECT_DOUBLE_EQ(ToolingData().Le(), 12.5);
    ToolingStep::FlutesChanged("4");
    EXPECT_EQ(ToolingData().NumberOfInserts(), 4);
    ToolingStep::CutterNameChanged("C1");
    ToolingStep::CutterNameChanged("");
    // An empty name leaves the previous holder name in place, and the insert name behaves the same
    // way.
    EXPECT_EQ(ToolingData().Holder(), "C1");
    ToolingStep::InsertNameChanged("I1");
    ToolingStep::InsertNameChanged("");
    EXPECT_EQ(ToolingData().Insert(), "I1");
}
