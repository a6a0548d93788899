// The pages of the later steps, driven by their controls' names.
#include "tests/ui/steps/StepsTestSupport.h"
#include "tests/ui/wizard/RecordingStepServices.h"

#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/pages/ChamferPage.h"
#include "ui/wizard/pages/EffectiveInsertsPage.h"
#include "ui/wizard/pages/OperationPage.h"
#include "ui/wizard/pages/PathTypePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace zq::test {
namespace {

// Builds real step pages on a recording services object and reaches their controls by object name,
// as a user would.
class StepPagesTest : public StepsTest {
protected:
    // Looks up a child widget of type W by object name. When the widget is missing, it records a
    // failed expectation that names it and returns null.
    template <typename W>
    static W* Find(QWidget* page, const char* name)
    {
        W* widget = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Facts the earlier steps would have produced: the standard text, the first material row and
    // the plug insert code.
    void SetUp() override
    {
        StepsTest::SetUp();
        services.facts.standardText = QStringLiteral("ISO");
        services.facts.materialRow = 0;  // "P1 Unalloyed steel"
        services.facts.plugInsertCode = QStringLiteral("Q60MX");
    }
    // The context of a step alone: the other steps' facts are the test's, the tool among them.
    StepContext Context() { return StepContext(services, pathRules, chamferRules); }
    // Stores the chosen tool and keeps the family fact equal to the tool's family.
    void ChooseTool(const ChosenTool& tool)
    {
        services.facts.tool = tool;
        services.facts.toolFamily = tool.family;
    }
    // Declaration order matters: pathRules is built before chamferRules, which takes its address.
    RecordingStepServices services;
    PathTypeRules pathRules;
    ChamferRules chamferRules{&pathRules};
};

TEST_F(StepPagesTest, PathAndChamferPages)
{
    // An internal thread of the OTHER standard, with its diameters typed in directly.
    ThreadData().SetEI(QStringLiteral("I"));
    ThreadData().SetStandard(QStringLiteral("OTHER"));
    ThreadData().SetPitch(QStringLiteral("1.5"));
    ThreadData().SetPitchUM(QStringLiteral("mm"));
    ThreadData().SetDoOTHER(16);
    ThreadData().SetDiOTHER(14.2);
    ToolingData().SetLe(10);
    ToolingData().SetL1(30);
    // A WPK tool with Le 10, so the path rule is expected to select Axial Divide.
    ChooseTool(ChosenTool{QStringLiteral("WPK"), QStringLiteral("WPK10-1.5"), QStringLiteral("W1.5ISO15K"),
                          QStringLiteral("6"), QStringLiteral("3")});  // shank 10 in the catalogue
    PathTypePage path(Context());
    ChamferPage chamfer(Context());
    // Before Enter, the path page already shows the one-pass state: 100, locked.
    EXPECT_EQ(Find<QLineEdit>(&path, "txtFirstPassPercentage")->text(), QStringLiteral("100"));
    EXPECT_FALSE(Find<QLineEdit>(&path, "txtFirstPassPercentage")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(&chamfer, "txtChamferGap")->text(), QStringLiteral("0.02"));

    path.show();
    // Enter runs the path rule for the chosen tool; the page is shown first so that its controls
    // are visible.
    path.Enter();
    chamfer.Enter();  // the wizard shows the chamfer step later
    EXPECT_TRUE(Find<QRadioButton>(&chamfer, "optWithChamfer")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(&path, "optPathInterrupted")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(&path, "optPathCont")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(&chamfer, "txtChamferLargeDia")->text(), QStringLiteral("16.3"));

    // Two passes, then a percentage above 100 typed into the box.
    Find<QRadioButton>(&path, "optTwoPasses")->click();
    QLineEdit* percentage = Find<QLineEdit>(&path, "txtFirstPassPercentage");
    EXPECT_EQ(percentage->text(), QStringLiteral("70"));
    EXPECT_TRUE(percentage->isEnabled());
    percentage->selectAll();
    // The keys arrive one at a time: "1" and "10" are accepted, then "101" is rejected and the box
    // goes back to "10".
    QTest::keyClicks(percentage, QStringLiteral("101"));
    EXPECT_EQ(MessageTexts().last(), QStringLiteral("Invalid value for percentage. Should be less than 100."));
    EXPECT_EQ(percentage->text(), QStringLiteral("10"));  // "10" was the last valid value typed
    EXPECT_EQ(OperationData().FirstPassPercentage(), 10);
    // With a first pass of 10 stored, leaving the path step moves on.
    EXPECT_EQ(path.Leave(1), LeaveResult::Move);

    // Without chamfer enables both path options again: the path step shows them when it is
    // shown again (the wizard shows one step at a time).
    path.hide();
    // The chamfer choice is made while the path page is hidden; the path page picks it up when it
    // is shown again.
    Find<QRadioButton>(&chamfer, "optWithoutChamfer")->click();
    path.show();
    EXPECT_TRUE(Find<QRadioButton>(&path, "optPathCont")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(&chamfer, "txtChamferLargeDia")->isEnabled());
    EXPECT_EQ(chamfer.Leave(1), LeaveResult::Move);
}

// The pocket list of a WRV tool, chosen through the From list option.
TEST_F(StepPagesTest, EffectiveInsertsPage)
{
    ChooseTool(ChosenTool{QStringLiteral("WRV"), QStringLiteral("WRV40"), QStringLiteral("QV1.5ISO"),
                          QStringLiteral("40"), QStringLiteral("6")});
    EffectiveInsertsPage page(Context());
    EXPECT_NO_THROW(page.Enter());
    QComboBox* list = Find<QComboBox>(&page, "cmbListOfPockets");
    // The tool gives four entries; the list stays locked until From list is chosen.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(2), QStringLiteral("3"));
    EXPECT_FALSE(list->isEnabled());
    Find<QRadioButton>(&page, "optFromList")->click();
    EXPECT_TRUE(list->isEnabled());
    list->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the test emits it to stand in for the
    // user's pick.
    emit list->activated(1);
    // Index 1 gives 4 dummy inserts, and the plug inserts become the plug insert code fact
    // followed by " x 4".
    EXPECT_EQ(Find<QLineEdit>(&page, "txtDummyInserts")->text(), QStringLiteral("4"));
    EXPECT_EQ(ToolingData().PlugInserts(), QStringLiteral("Q60MX x 4"));
}

// Entering the operation step fills the defaults for this holder and ISO internal thread, and then
// checks the spin boxes, the controllers and the entrance feed check.
TEST_F(StepPagesTest, OperationPage)
{
    ThreadData().SetEI(QStringLiteral("I"));
    ThreadData().SetStandard(QStringLiteral("ISO"));
    ToolingData().SetHolder(QStringLiteral("ZH12-2"));
    ToolingData().SetD2(12);
    ChooseTool(ChosenTool{QStringLiteral("Standard"), QStringLiteral("ZH12-2"), QStringLiteral("ZI1.5ISO"),
                          QStringLiteral("12"), QStringLiteral("1")});
    OperationPage page(Context());
    page.show();
    page.Enter();
    EXPECT_EQ(Find<QLineEdit>(&page, "txtCarbide")->text(), QStringLiteral("NQX"));
    EXPECT_EQ(Find<QLineEdit>(&page, "txtSpeed")->text(), QStringLiteral("180"));
    EXPECT_EQ(Find<QLineEdit>(&page, "txtEntranceFeed")->text(), QStringLiteral("30.0"));
    // Incremental is ticked and locked, and the record's coordinates type follows it as 1.
    EXPECT_TRUE(Find<QCheckBox>(&page, "chkIncremental")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(&page, "chkIncremental")->isEnabled());
    EXPECT_EQ(OperationData().CoordinatesType(), 1);

    // The spin boxes are named like elements of a control array, with the index in parentheses.
    QSpinBox* speed = Find<QSpinBox>(&page, "UpDown1(0)");
    QSpinBox* retraction = Find<QSpinBox>(&page, "UpDown1(3)");
    QSpinBox* feed = Find<QSpinBox>(&page, "UpDown1(1)");
    EXPECT_EQ(speed->maximum(), 10000);
    EXPECT_EQ(retraction->maximum(), 1000);
    EXPECT_EQ(feed->minimum(), -10);
    EXPECT_EQ(feed->maximum(), 10);
    QLineEdit* feedBox = Find<QLineEdit>(&page, "txtFeed");
    feedBox->selectAll();
    QTest::keyClicks(feedBox, QStringLiteral("0.30"));
    // The typed text is "0.30"; stepping the feed spin box up changes neither that text nor the
    // spin box value, which stays 0.
    feed->stepUp();
    EXPECT_EQ(feedBox->text(), QStringLiteral("0.30"));
    EXPECT_EQ(feed->value(), 0);

    // Clicking a controller option writes the controller name into the job and unchecks the
    // others.
    QRadioButton* vertical = Find<QRadioButton>(&page, "optController(4)");
    vertical->click();
    EXPECT_EQ(Job().ControllerName, QStringLiteral("Heidenhain-Vertical"));
    EXPECT_TRUE(vertical->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(&page, "optController(0)")->isChecked());

    QLineEdit* entry = Find<QLineEdit>(&page, "txtEntranceFeed");
    entry->clear();
    // An empty entrance feed counts as 0, so the page stays and shows the zero-feed message.
    EXPECT_EQ(page.Leave(1), LeaveResult::Stay);
    EXPECT_EQ(MessageTexts().last(), QStringLiteral("You can't insert entrance feed = 0"));
}

} // namespace
} // namespace zq::test
