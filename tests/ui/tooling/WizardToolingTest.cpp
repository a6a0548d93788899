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
    wizard->cmdChangeTab_Click(1);
    ASSERT_EQ(wizard->Tab(), 4);
    auto* grid = wizard->findChild<QTableView*>("grdTools");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 16);
    EXPECT_EQ(wizard->findChild<QLabel*>("lblCount")->text(), "Tool combinations: 16");
    EXPECT_EQ(wizard->Page(4)->ToolFamilyCode(), "WRV");
    EXPECT_EQ(wizard->PlugInsertCode, "Q60MX");
    EXPECT_EQ(ToolingData().Holder(), "WRV12-3");
    // Another row: the coarse-pitch holder.
    grid->setCurrentIndex(grid->model()->index(2, 1));
    EXPECT_EQ(wizard->Page(4)->ToolFamilyCode(), "Coarse Pitch");
    EXPECT_EQ(ToolingData().Holder(), "ZHC12");
    wizard->cmdChangeTab_Click(1);
    EXPECT_EQ(wizard->Tab(), 5);
    // Back runs a new search and chooses the first row again.
    wizard->cmdChangeTab_Click(0);
    EXPECT_EQ(wizard->Tab(), 4);
    EXPECT_EQ(ToolingData().Holder(), "WRV12-3");
    EXPECT_EQ(wizard->Page(4)->ToolFamilyCode(), "WRV");
}

TEST_F(WizardToolingTest, TheConicalNoticeBlinks)
{
    SetNpt34("I");
    wizard->SetTab(3);
    wizard->cmdChangeTab_Click(1);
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
    wizard->cmdChangeTab_Click(1);
    EXPECT_EQ(wizard->Tab(), 2);
    ASSERT_FALSE(messages.messages.isEmpty());
    EXPECT_TRUE(messages.messages.last().text.startsWith("Sorry, but we don't have any Catalogue tools"));
    // A thread without a formula goes back to the standard step.
    thread.SetMinorDia(9999);
    wizard->SetTab(3);
    wizard->cmdChangeTab_Click(1);
    EXPECT_EQ(wizard->Tab(), 1);
    EXPECT_EQ(messages.messages.last().text, "Sorry, we haven't developed TR yet.");
}
