// Choosing a tool on the tooling step presets the path step's option: the coolant-through and
// single-profile families mill continuously, every other tool divides axially.
#include "core/JobState.h"
#include "resources/Pictures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/frmZQWizard.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using namespace zq;
using zq::test::ToolingTest;

namespace {

class PathPresetTest : public ToolingTest {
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
    QRadioButton* Option(const char* name) const { return wizard->findChild<QRadioButton*>(QString::fromLatin1(name)); }

    test::TempConfigHome config;
    std::unique_ptr<frmZQWizard> wizard;
};

} // namespace

TEST_F(PathPresetTest, TheChosenToolsFamilySetsThePathOption)
{
    SetIsoM16Internal(20.0);
    QRadioButton* continuous = Option("optPathCont");
    QRadioButton* interrupted = Option("optPathInterrupted");
    ASSERT_NE(continuous, nullptr);
    ASSERT_NE(interrupted, nullptr);
    wizard->SetTab(3);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->Tab(), 4);
    auto* grid = wizard->findChild<QTableView*>("grdTools");
    ASSERT_NE(grid, nullptr);

    // The job's path type follows the chosen tool at once; the path step shows it when shown.
    // The first row, a multi-pocket coolant-through holder, mills continuously.
    ASSERT_EQ(wizard->Facts().toolFamily, "WRV");
    EXPECT_EQ(Job().PathType, kPathContinues);

    // A coarse-pitch holder divides axially.
    grid->setCurrentIndex(grid->model()->index(2, 1));
    ASSERT_EQ(wizard->Facts().toolFamily, "Coarse Pitch");
    EXPECT_EQ(Job().PathType, kPathInterrupted);

    // Back to the first row: continuous again.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    ASSERT_EQ(wizard->Facts().toolFamily, "WRV");
    EXPECT_EQ(Job().PathType, kPathContinues);
    // The path step shows the job's path type (its own rule on entry makes this family's
    // interrupted).
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->Tab(), 5);
    EXPECT_EQ(Job().PathType, kPathInterrupted);
    EXPECT_FALSE(continuous->isChecked());
    EXPECT_TRUE(interrupted->isChecked());
}
