// The tooling step inside the wizard: reached from the method step, it searches and shows the
// tools; the chosen tool's family decides the next step.
#include "core/JobState.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "resources/Pictures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/WizardPageFactory.h"
#include "ui/wizard/frmZQWizard.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace zq;
using zq::test::ToolingTest;

namespace {

class WizardToolingTest : public ToolingTest {
protected:
    void SetUp() override
    {
        ToolingTest::SetUp();
        SetResourceFolder(test::ProgramFolder());
        wizard = std::make_unique<frmZQWizard>();
        wizard->Load();
        // These tests start at the method step: Back as the standard step leaves it.
        wizard->BackButton()->setEnabled(true);
    }
    void TearDown() override
    {
        wizard.reset();
        SetResourceFolder(QString());
        ToolingTest::TearDown();
    }
    test::TempConfigHome config;
    std::unique_ptr<frmZQWizard> wizard;
};

} // namespace

TEST_F(WizardToolingTest, NextFromTheMethodStepSearchesAndTheToolLeadsOn)
{
    SetIsoM16Internal(20.0);
    wizard->SetTab(3);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->Tab(), 4);
    auto* grid = wizard->findChild<QTableView*>("grdTools");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 16);
    EXPECT_EQ(wizard->findChild<QLabel*>("lblCount")->text(), "Tool combinations: 16");
    EXPECT_EQ(wizard->Facts().toolFamily, "WRV");
    EXPECT_EQ(wizard->Facts().plugInsertCode, "Q60MX");
    EXPECT_EQ(ToolingData().Holder(), "WRV12-3");
    // Another row: the coarse-pitch holder.
    grid->setCurrentIndex(grid->model()->index(2, 1));
    EXPECT_EQ(wizard->Facts().toolFamily, "Coarse Pitch");
    EXPECT_EQ(ToolingData().Holder(), "ZHC12");
    // The catalogue's prompt stands above the grid while the step is shown; hiding the window
    // keeps it, another step puts it away until the step is entered again.
    auto* prompt = wizard->findChild<QLabel*>("lblPickHolder");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->isHidden());
    wizard->show();
    wizard->hide();
    EXPECT_FALSE(prompt->isHidden());
    wizard->NextButton()->click();
    EXPECT_EQ(wizard->Tab(), 5);
    EXPECT_TRUE(prompt->isHidden());
    // Back runs a new search and chooses the first row again.
    wizard->BackButton()->click();
    EXPECT_EQ(wizard->Tab(), 4);
    EXPECT_FALSE(prompt->isHidden());
    EXPECT_EQ(ToolingData().Holder(), "WRV12-3");
    EXPECT_EQ(wizard->Facts().toolFamily, "WRV");
}

TEST_F(WizardToolingTest, TheConicalNoticeBlinks)
{
    SetNpt34("I");
    wizard->SetTab(3);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->Tab(), 4);
    auto* notice = wizard->findChild<QLabel*>("lblComment(0)");
    ASSERT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), "The tool length and diameter, for the CNC program, should be measured on the first right "
                              "hand tooth of the insert.");
    auto* timer = wizard->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(notice->palette().color(QPalette::Window), QColor(255, 0, 0));
    wizard->Timer1_Timer();
    EXPECT_EQ(notice->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(notice->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    wizard->Timer1_Timer();
    EXPECT_EQ(notice->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(notice->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

TEST_F(WizardToolingTest, WithoutCatalogueToolsTheWizardReturnsToTheMeasurements)
{
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("TR");
    thread.SetPitch("4");
    thread.SetPitchUM("mm");
    thread.SetMajorDia(20.0);
    thread.SetMinorDia(16.0);
    thread.SetLength(20.0);
    wizard->SetTab(3);
    wizard->NextButton()->click();
    EXPECT_EQ(wizard->Tab(), 2);
    ASSERT_FALSE(messages.messages.isEmpty());
    EXPECT_TRUE(messages.messages.last().text.startsWith("Sorry, but we don't have any Catalogue tools"));
    // A thread without a formula goes back to the standard step.
    thread.SetMinorDia(9999);
    wizard->SetTab(3);
    wizard->NextButton()->click();
    EXPECT_EQ(wizard->Tab(), 1);
    EXPECT_EQ(messages.messages.last().text, "Sorry, we haven't developed TR yet.");
}

TEST_F(WizardToolingTest, NextPressedTwiceDuringTheToolSearchMovesOneStep)
{
    // Two clicks made by code while the please-wait window of the search is shown (the user's
    // own clicks cannot reach the wizard then), before the tooling step has finished entering.
    SetIsoM16Internal(20.0);
    wizard->SetTab(3);
    QPushButton* next = wizard->NextButton();
    int clicksDuringSearch = 0;
    QTimer::singleShot(0, next, [&] {
        clicksDuringSearch = wizard->Tab() == 4 ? 2 : -1;
        next->click();
        next->click();
    });
    next->click();
    ASSERT_EQ(clicksDuringSearch, 2);
    EXPECT_EQ(wizard->Tab(), 4);
    EXPECT_EQ(ToolingData().Holder(), "WRV12-3");
    // Afterwards Next works as before.
    next->click();
    EXPECT_EQ(wizard->Tab(), 5);
}
