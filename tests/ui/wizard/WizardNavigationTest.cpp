// Back, Next and Restart over the step table with the real wizard window.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "core/JobState.h"
#include "core/Version.h"
#include "model/clsThread.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QLabel>
#include <QTest>

using namespace zq;
using namespace zq::test;

namespace {

// Fixture for navigation over the real wizard; GoToPage5 is the shared path to the step where the
// tool family picks the next page.
class WizardNavigationTest : public WizardTest {
protected:
    // From page 0 to page 5 with an ISO M16 x 1.5 thread and the default material.
    void GoToPage5()
    {
        // Only the pitch, Do and length are set; with the default material row that meets the Next
        // rule for a parallel thread, so Next leaves page 2.
        GoToMeasurements(QStringLiteral("ISO Metric"));
        ChoosePitch(QStringLiteral("1.5"));
        Type("txtD0", QStringLiteral("16"));
        Type("txtLength", QStringLiteral("20"));
        Next();
        ASSERT_EQ(wizard->Tab(), 3);
        // Pages 4 and 5 are StubPage instances from MakeWizard, so these presses need no real
        // tooling choices.
        Next();
        ASSERT_EQ(wizard->Tab(), 4);
        Next();
        ASSERT_EQ(wizard->Tab(), 5);
    }
};

} // namespace

// After Load, page 0 shows with Back disabled. Row 0 is selected, giving EI "I" and RL "R", the
// material row is 4 and no message has been raised.
TEST_F(WizardNavigationTest, LoadShowsTheTypeStepWithBackDisabled)
{
    MakeWizard();
    EXPECT_EQ(wizard->Tab(), 0);
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("cmdChangeTab(0)"))->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("cmdChangeTab(1)"))->isEnabled());
    EXPECT_EQ(List("lstEIRL")->currentRow(), 0);
    EXPECT_EQ(ThreadData().EI(), QStringLiteral("I"));
    EXPECT_EQ(ThreadData().RL(), QStringLiteral("R"));
    EXPECT_EQ(wizard->MaterialRow(), 4);
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// The step order follows the family that StubPage 4 writes into the facts. WRV goes 5→6→8, WPK
// goes 5→7→8 and any other family goes 5→8. Back retraces the same skips, as the GetStepIncrement
// table gives them.
TEST_F(WizardNavigationTest, StepTableForEachToolFamily)
{
    MakeWizard();
    GoToPage5();
    EXPECT_EQ(Stub(4)->entries, 1);

    // The family is read when the step is taken, so changing it between presses changes the next
    // jump from page 5.
    Stub(4)->family = QStringLiteral("WRV");
    Next();
    EXPECT_EQ(wizard->Tab(), 6);
    Next();
    EXPECT_EQ(wizard->Tab(), 8);
    Back();
    EXPECT_EQ(wizard->Tab(), 6);
    Back();
    EXPECT_EQ(wizard->Tab(), 5);

    Stub(4)->family = QStringLiteral("WPK");
    Next();
    EXPECT_EQ(wizard->Tab(), 7);
    Back();
    EXPECT_EQ(wizard->Tab(), 5);
    // From page 7 one more Next reaches 8, because the WPK increment there is +1.
    Next();
    Next();
    EXPECT_EQ(wizard->Tab(), 8);
    Back();
    EXPECT_EQ(wizard->Tab(), 7);
    Back();
    EXPECT_EQ(wizard->Tab(), 5);

    Stub(4)->family = QStringLiteral("Standard");
    Next();
    EXPECT_EQ(wizard->Tab(), 8);
    Back();
    EXPECT_EQ(wizard->Tab(), 5);

    // Back to page 4 sets the tooling step up again; back to page 3 does not.
    const int entries = Stub(4)->entries;
    Back();
    EXPECT_EQ(wizard->Tab(), 4);
    EXPECT_EQ(Stub(4)->entries, entries + 1);
    Back();
    EXPECT_EQ(wizard->Tab(), 3);
    // Three more Backs from page 3 reach page 0, where the language menus come back and Back is
    // disabled again.
    Back();
    Back();
    Back();
    EXPECT_EQ(wizard->Tab(), 0);
    EXPECT_TRUE(host.languageMenusEnabled);
    EXPECT_FALSE(Find<QPushButton>(QStringLiteral("cmdChangeTab(0)"))->isEnabled());
}

TEST_F(WizardNavigationTest, LanguageMenusOnlyOnTheTypeStep)
{
    MakeWizard();
    Next();
    EXPECT_FALSE(host.languageMenusEnabled);
    Back();
    EXPECT_TRUE(host.languageMenusEnabled);
}

// With the caption forced to Restart, Next on page 8 goes to page 0 instead of stepping. It asks
// the host to kill the operation once and puts the caption back to &Next>>.
TEST_F(WizardNavigationTest, RestartReturnsToTheTypeStep)
{
    MakeWizard();
    GoToPage5();
    Next();
    // With no family set, page 5 steps straight to 8 (increment +3).
    ASSERT_EQ(wizard->Tab(), 8);
    wizard->SetNextCaption(NextCaption::Restart);
    EXPECT_EQ(wizard->NextButton()->text(), QStringLiteral("&Restart"));
    Next();
    EXPECT_EQ(wizard->Tab(), 0);
    EXPECT_EQ(wizard->NextButton()->text(), QStringLiteral("&Next>>"));
    EXPECT_EQ(host.killOperations, 1);
    EXPECT_TRUE(host.languageMenusEnabled);
}

// Back from a page whose caption says Restart also kills the operation once. It resets the caption
// and, for the default family, steps 8→5.
TEST_F(WizardNavigationTest, BackFromAGeneratedProgramClearsIt)
{
    MakeWizard();
    GoToPage5();
    Next();
    wizard->SetNextCaption(NextCaption::Restart);
    Back();
    EXPECT_EQ(wizard->Tab(), 5);
    EXPECT_EQ(host.killOperations, 1);
    EXPECT_EQ(wizard->NextButton()->text(), QStringLiteral("&Next>>"));
}

TEST_F(WizardNavigationTest, TypeMismatchOnEntryReturnsToTheMeasurements)
{
    MakeWizard();
    GoToPage5();
    Back();
    ASSERT_EQ(wizard->Tab(), 4);
    notifier.messages.clear();
    // The throw is armed on page 4, and Back to 3 follows, so that the next Next enters page 4
    // again and fails there.
    Stub(4)->throwMismatch = true;
    Back();
    Next();  // page 3 to 4: the tooling step's set-up fails
    // The wizard catches the mismatch and lands on page 2. The message text equals texts 1185,
    // 1140 and 1143 joined by newlines, with the product name as title.
    EXPECT_EQ(wizard->Tab(), 2);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("There is a problem with one of the fields: \nPitch, Do, Di, Length\nPlease check it again."));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(notifier.messages[0].title, GetProductName());
    // The measurements are shown as they were left.
    EXPECT_EQ(Box("txtD0")->text(), QStringLiteral("16"));
}

// Return with no row selected raises the Information message (text 1145) and leaves the wizard on
// page 0.
TEST_F(WizardNavigationTest, EnterOnTheTypeListWithoutAChoice)
{
    MakeWizard();
    QListWidget* list = List("lstEIRL");
    list->setCurrentRow(-1);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Please choose a thread type."));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(wizard->Tab(), 0);
}

// A double-click on any type row acts as Next.
TEST_F(WizardNavigationTest, DoubleClickMovesOn)
{
    MakeWizard();
    QListWidget* list = List("lstEIRL");
    emit list->itemDoubleClicked(list->item(2));
    EXPECT_EQ(wizard->Tab(), 1);
}

// close() only hides the window and tells the host once. CloseForGood afterwards is not counted as
// a user hide.
TEST_F(WizardNavigationTest, CloseBoxOnlyHides)
{
    MakeWizard();
    wizard->show();
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(host.hiddenByUser, 1);
    wizard->CloseForGood();
    EXPECT_EQ(host.hiddenByUser, 1);
}

// The type picture follows the selected row. The method picture name carries EI and RL ("IL" for
// internal left) and switches between Climb and Conventional with the option chosen.
TEST_F(WizardNavigationTest, MethodStepPicturesAndReset)
{
    MakeWizard();
    List("lstEIRL")->setCurrentRow(1);  // Internal Left Hand
    EXPECT_EQ(Find<QLabel>(QStringLiteral("imgType"))->property("pictureName").toString(),
              QStringLiteral("Internal Left Hand.wmf"));
    GoToMeasurements(QStringLiteral("ISO Metric"));
    ChoosePitch(QStringLiteral("1.5"));
    Type("txtD0", QStringLiteral("16"));
    Type("txtLength", QStringLiteral("20"));
    Next();
    ASSERT_EQ(wizard->Tab(), 3);
    EXPECT_TRUE(Find<QAbstractButton>(QStringLiteral("optMethod(0)"))->isChecked());
    EXPECT_EQ(Find<QLabel>(QStringLiteral("imgMethod"))->property("pictureName").toString(),
              QStringLiteral("Methods-IL Climb.wmf"));
    Find<QAbstractButton>(QStringLiteral("optMethod(1)"))->click();
    EXPECT_EQ(Find<QLabel>(QStringLiteral("imgMethod"))->property("pictureName").toString(),
              QStringLiteral("Methods-IL Conventional.wmf"));
}
