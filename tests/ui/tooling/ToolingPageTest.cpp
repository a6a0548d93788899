// The tooling page driven by its controls' names, offscreen, on the fixture catalogue.
#include "core/JobState.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "resources/Pictures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "tests/ui/wizard/RecordingStepServices.h"
#include "ui/wizard/pages/ToolingPage.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableView>

using namespace zq;
using zq::test::ToolingTest;

namespace {

// Fixture that shows a ToolingPage over the fixture catalogue and finds its grid by object name.
// The reference members at the bottom alias fields of the recording services. Tests set through
// them what the measurements step reports, and read through them what the page asked of the
// wizard.
class PageTest : public ToolingTest {
protected:
    // The base SetUp runs first because it opens the catalogue and fills the job state that the
    // page is handed next. The pitch list starts as "1.5" to match the M16x1.5 thread most tests
    // set. The page is shown so that isVisible checks on its children reflect the page's own
    // choices.
    void SetUp() override
    {
        ToolingTest::SetUp();
        SetResourceFolder(test::ProgramFolder());
        pitchList = "1.5";
        page = std::make_unique<ToolingPage>(StepContext(services, pathRules, chamferRules));
        page->SetCatalogue(catalogue.get());
        page->SetPleaseWait(&wait);
        page->show();
        grid = page->findChild<QTableView*>("grdTools");
        // Every test reaches the grid through this pointer, so a renamed grid stops here and not
        // in a crash later.
        ASSERT_NE(grid, nullptr);
    }
    // The page goes first because it holds raw pointers to the catalogue and to the wait recorder,
    // which the base TearDown then releases.
    void TearDown() override
    {
        page.reset();
        SetResourceFolder(QString());
        ToolingTest::TearDown();
    }
    // Reads a cell's display text. The tests use column 0 for the hidden family code, 1 for the
    // holder, 2 for the insert, 5 for D2, 6 for L1 and 8 for flutes.
    QString Cell(int row, int column) const { return grid->model()->index(row, column).data().toString(); }
    // Returns null when no label has that name, and callers dereference it at once.
    QLabel* Label(const char* name) const { return page->findChild<QLabel*>(name); }

    test::RecordingStepServices services;
    PathTypeRules pathRules;
    // chamferRules keeps the address of pathRules, so pathRules must stay declared above it to be
    // built first.
    ChamferRules chamferRules{&pathRules};
    std::unique_ptr<ToolingPage> page;
    QTableView* grid = nullptr;
    // The pitch list and the typed pitch of the measurements step, and what the page asks of
    // the wizard window.
    QString& pitchList = services.facts.pitchListText;
    // Only the manual-road test sets this, together with a pitch list of "OTHER".
    QString& pitchBox = services.facts.pitchBoxText;
    // Step numbers the page asked the wizard to show. In these tests 1 is the standard step and 2
    // the measurements step.
    QList<int>& shownPages = services.shownSteps;
    // Counts requests to go on to the next step; Return in the grid adds one.
    int& nexts = services.nexts;
    bool& blinking = services.blinking;
};

} // namespace

TEST_F(PageTest, EnteringForM16FillsTheGridAndChoosesTheFirstTool)
{
    SetIsoM16Internal(20.0);
    page->Enter();
    ASSERT_TRUE(grid->isVisible());
    // For an internal M16x1.5 thread 20 mm long, the fixture catalogue yields 16 holder and insert
    // combinations.
    ASSERT_EQ(grid->model()->rowCount(), 16);
    EXPECT_EQ(Label("lblCount")->text(), "Tool combinations: 16");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Holder");
    EXPECT_EQ(grid->model()->headerData(8, Qt::Horizontal).toString(), "Flutes");
    EXPECT_EQ(Cell(0, 1), "WRV12-3");
    EXPECT_EQ(Cell(0, 5), "12.40");
    EXPECT_EQ(Cell(1, 6), "Adapter");  // the shell mill
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_FALSE(grid->isColumnHidden(1));
    // Holder cells are drawn blue and insert cells red.
    EXPECT_EQ(grid->model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(grid->model()->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // The first row is the tool.
    EXPECT_EQ(ToolingData().Holder(), "WRV12-3");
    EXPECT_EQ(ToolingData().Insert(), "QV1.5ISO");
    EXPECT_EQ(page->ToolFamilyCode(), "WRV");
    EXPECT_EQ(page->PlugInsertCode(), "Q60MX");
    // Entering also sends the chosen tool to the summary sink under these keys.
    EXPECT_EQ(summary.lines.value("1245"), "WRV12-3");
    EXPECT_EQ(summary.lines.value("1243"), "QV1.5ISO");
    EXPECT_EQ(summary.lines.value("D2"), "12.40");
    EXPECT_EQ(summary.lines.value("L1"), "30.00");
    EXPECT_EQ(Label("lblHolderFamily")->text(), "WRV - QVRN - Multi flutes Indexable Thread Milling");
    EXPECT_TRUE(Label("lblComment(1)")->isVisible());
    EXPECT_FALSE(Label("lblComment(0)")->isVisible());
    EXPECT_EQ(Label("imgITool")->property("picture").toString(), "WRVinsPar.jpg");
    // The filter: "All" and the fifteen families, "All" chosen.
    auto* families = page->findChild<QListWidget*>("lstFamily");
    EXPECT_TRUE(families->isVisible());
    EXPECT_EQ(families->count(), 16);
    EXPECT_EQ(families->currentRow(), 0);
    // The please-wait window is shown exactly once during Enter and is closed again before Enter
    // returns.
    EXPECT_FALSE(wait.open);
    EXPECT_EQ(wait.shown.size(), 1);
}

// Every heading and every cell of the shown columns reads whole: the shell mill's "Adapter" in
// the L1 column as well as the lengths.
TEST_F(PageTest, TheGridShowsItsHeadingsAndCellsWhole)
{
    SetIsoM16Internal(20.0);
    page->Enter();
    ASSERT_EQ(Cell(1, 6), "Adapter");
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
        // Each shown column must be at least 8 pixels wider than its widest text, heading or cell,
        // so a column sized exactly to its text fails.
        EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 8)
            << heading.toStdString();
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(Cell(row, column)) + 8)
                << row << "," << column << " " << Cell(row, column).toStdString();
    }
}

TEST_F(PageTest, MovingToAnotherRowChoosesItAndEnterGoesOn)
{
    SetIsoM16Internal(20.0);
    page->Enter();
    // Row 14 is ZH10-1 with the fine-pitch insert.
    ASSERT_EQ(Cell(14, 1), "ZH10-1");
    // The Down key is sent before the jump to row 14, so a key press in the grid and a plain
    // current-index change are both exercised.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    grid->setCurrentIndex(grid->model()->index(14, 1));
    EXPECT_EQ(ToolingData().Holder(), "ZH10-1");
    EXPECT_EQ(ToolingData().Insert(), "ZI1.5ISOF");
    EXPECT_DOUBLE_EQ(ToolingData().D2(), 9.6);
    EXPECT_EQ(summary.lines.value("1245"), "ZH10-1");
    // Choosing a fine-pitch insert raises the job's fine-pitch notice, and the second comment
    // label then carries both notes joined by CR LF.
    EXPECT_TRUE(Job().FinePitchNotice);
    EXPECT_EQ(Label("lblComment(1)")->text(),
              "Two orbits are reqired to complete the thread.\r\nFine pitch ZQ Inserts produce partial profile thread.");
    EXPECT_EQ(Label("imgHTool")->property("picture").toString(), "Cutters-Pellax.wmf");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return on the grid makes exactly one request to move on.
    QApplication::sendEvent(grid, &enter);
    EXPECT_EQ(nexts, 1);
}

TEST_F(PageTest, FamilyFilterShowsOneFamilyAndAllAgain)
{
    SetIsoM16Internal(20.0);
    page->Enter();
    auto* families = page->findChild<QListWidget*>("lstFamily");
    // The row is looked up by its text, so the test does not depend on the family order. If the
    // text is missing, row() of a null item gives -1 and the assertion stops the test.
    const int standard = families->row(families->findItems("Standard holders", Qt::MatchExactly).value(0));
    ASSERT_GT(standard, 0);
    // The click slot is called directly with a row index. Filtering chooses the first remaining
    // row as the tool.
    page->lstFamily_Click(standard);
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(Cell(0, 1), "ZH12-2");
    EXPECT_EQ(ToolingData().Holder(), "ZH12-2");
    EXPECT_EQ(ToolingData().Insert(), "ZI1.5ISO/ZI2.0ISO");
    EXPECT_EQ(Label("lblCount")->text(), "Tool combinations: 2");
    // Row 0 is "All": the full 16 rows return and the first of them becomes the tool again.
    page->lstFamily_Click(0);
    EXPECT_EQ(grid->model()->rowCount(), 16);
    EXPECT_EQ(ToolingData().Holder(), "WRV12-3");
}

TEST_F(PageTest, ManualRoadForgetsTheCatalogueToolOfTheLastSearch)
{
    SetIsoM16Internal(20.0);
    page->Enter();
    ASSERT_EQ(page->ToolFamilyCode(), "WRV");
    // Back to the measurements: the pitch becomes "OTHER", typed 1.5.
    pitchList = "OTHER";
    pitchBox = "1.5";
    page->findChild<QLineEdit*>("txtD2")->setText("8");
    page->findChild<QLineEdit*>("txtLe")->setText("12");
    // D2 is set to the catalogue tool's 12.4 to show that re-entering on the manual road replaces
    // it with the box's 8.
    ToolingData().SetD2(12.4);  // the search's tool
    page->Enter();
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(page->findChild<QLineEdit*>("txtD2")->isVisible());
    EXPECT_EQ(page->ToolFamilyCode(), "");
    EXPECT_EQ(page->ToolCell(1), "Default");
    EXPECT_DOUBLE_EQ(ToolingData().D2(), 8.0);
    EXPECT_DOUBLE_EQ(ToolingData().Le(), 12.0);
    // L1 is the thread length plus one pitch: 20 + 1.5 = 21.5.
    EXPECT_DOUBLE_EQ(ToolingData().L1(), 21.5);
    EXPECT_FALSE(page->findChild<QListWidget*>("lstFamily")->isVisible());
    // Flutes that are no count keep the wizard on the step.
    page->findChild<QLineEdit*>("txtFlutes")->setText("x");
    // Flutes of "x" keep the step and raise the Le and D2 message; a count of 2 lets it move and
    // is stored.
    EXPECT_EQ(page->Leave(1), LeaveResult::Stay);
    EXPECT_EQ(messages.messages.last().text, "Please check the input data in Le and D2");
    page->findChild<QLineEdit*>("txtFlutes")->setText("2");
    EXPECT_EQ(page->Leave(1), LeaveResult::Move);
    EXPECT_EQ(ToolingData().NumberOfInserts(), 2);
}

TEST_F(PageTest, NoToolsRoads)
{
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("TR");
    thread.SetPitch("4");
    thread.SetPitchUM("mm");
    thread.SetMajorDia(20.0);
    thread.SetMinorDia(16.0);
    thread.SetLength(20.0);
    pitchList = "4";
    // In normal mode this TR thread of pitch 4 finds no catalogue tools, so the page asks for step
    // 2 and hides the grid.
    page->Enter();
    EXPECT_EQ(shownPages, QList<int>{2});
    EXPECT_FALSE(grid->isVisible());

    Job().SpecialToolingMode = true;
    page->Enter();
    // The special-tooling entry asks for no page, so the list still holds only the earlier 2.
    EXPECT_EQ(shownPages, QList<int>{2});
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 1), "OTHER D2 and L1");
    EXPECT_EQ(grid->model()->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_TRUE(Label("lblCount")->text().isEmpty());
    EXPECT_FALSE(page->findChild<QListWidget*>("lstFamily")->isVisible());
    EXPECT_EQ(Label("imgHTool")->property("picture").toString(), "Cutters-Standard.wmf");
    // Choosing the special row opens the manual fields.
    page->ChooseRow(0);
    EXPECT_TRUE(page->findChild<QLineEdit*>("txtD2")->isVisible());
    EXPECT_FALSE(grid->isVisible());
    EXPECT_DOUBLE_EQ(ToolingData().L1(), 24.0);
}

TEST_F(PageTest, NotDevelopedThreadReturnsToTheStandardStep)
{
    clsThread& thread = ThreadData();
    thread.SetEI("I");
    thread.SetStandard("TR");
    thread.SetMinorDia(9999);
    page->Enter();
    // With this minor diameter the TR thread is refused before any search, and the page asks for
    // step 1 without showing the please-wait window.
    EXPECT_EQ(shownPages, QList<int>{1});
    EXPECT_EQ(messages.messages.value(0).text, "Sorry, we haven't developed TR yet.");
    EXPECT_TRUE(wait.shown.isEmpty());
}

TEST_F(PageTest, RightClickShowsTheToolInformation)
{
    SetIsoM16Internal(20.0);
    page->Enter();
    grid->scrollTo(grid->model()->index(1, 1));
    const QRect row1 = grid->visualRect(grid->model()->index(1, 1));
    QMouseEvent press(QEvent::MouseButtonPress, row1.center(), grid->viewport()->mapToGlobal(row1.center()),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    // A right press opens the information for row 1 but leaves row 0 as the current row and the
    // tool.
    EXPECT_EQ(grid->currentIndex().row(), 0);  // the information chooses nothing
    QWidget* info = nullptr;
    // The information window is a separate top-level widget rather than a child of the page, so it
    // is looked up among the application's top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmInfo" && w->isVisible())
            info = w;
    }
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->findChild<QLabel*>("lblHolder")->text(), "ZSM-12");
    EXPECT_EQ(info->findChild<QLabel*>("lblInsert")->text(), "ZI1.5ISO");
    EXPECT_EQ(info->findChild<QLabel*>("lblHolderFamily")->text(), "Shell Mill");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape hides the information window.
    QApplication::sendEvent(info, &escape);
    EXPECT_FALSE(info->isVisible());
}

namespace {

// The same page on the shipped catalogue of the program folder.
class ShippedPageTest : public PageTest {
protected:
    // Replaces the fixture catalogue with a copy of the program folder's catalogue in a temporary
    // folder. The job pointer and the recording catalogue are dropped before the connection closes
    // because both refer to it. The page is then handed the new catalogue.
    void SetUp() override
    {
        PageTest::SetUp();
        Job().CatalogueDatabase = nullptr;
        catalogue.reset();
        db->Close();
        const QString file = QDir(m_shipped.path()).filePath(kCatalogueFileName);
        ASSERT_TRUE(QFile::copy(CatalogueFilePath(test::ProgramFolder()), file));
        db = CatalogueConnection::Open(file);
        Job().CatalogueDatabase = db.get();
        catalogue = std::make_unique<test::RecordingCatalogue>(*db);
        page->SetCatalogue(catalogue.get());
    }
    QTemporaryDir m_shipped;
};

} // namespace

TEST_F(ShippedPageTest, EnteringForM16FillsTheGridAndAChosenRowIsTheTool)
{
    SetIsoM16Internal(20.0);
    page->Enter();
    ASSERT_TRUE(grid->isVisible());
    // Row counts depend on the shipped data, so this test checks properties of the rows rather
    // than fixed values.
    const int rows = grid->model()->rowCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(Label("lblCount")->text(), QStringLiteral("Tool combinations: %1").arg(rows));
    EXPECT_TRUE(messages.messages.isEmpty());
    // Largest D2 first; every tool reaches the 20 mm thread (shell mills show "Adapter").
    for (int r = 0; r < rows; ++r) {
        if (r > 0) {
            // Rows are sorted by D2 from largest to smallest.
            EXPECT_GE(Cell(r - 1, 5).toDouble(), Cell(r, 5).toDouble()) << r;
        }
        // A shell mill's L1 cell reads "Adapter", which converts to 0, so those rows skip the
        // length check.
        if (Cell(r, 0) != "Shell Mill") {
            EXPECT_GE(Cell(r, 6).toDouble(), 20.0) << r;
        }
        // Every D2 stays below 16, the major diameter of the internal M16 thread.
        EXPECT_LT(Cell(r, 5).toDouble(), 16.0) << r;
    }
    // The first row is chosen at entry; choosing the last one makes it the tool.
    EXPECT_EQ(ToolingData().Holder(), Cell(0, 1));
    grid->setCurrentIndex(grid->model()->index(rows - 1, 1));
    EXPECT_EQ(ToolingData().Holder(), Cell(rows - 1, 1));
    EXPECT_EQ(ToolingData().Insert(), Cell(rows - 1, 2));
    EXPECT_EQ(summary.lines.value("1245"), Cell(rows - 1, 1));
    EXPECT_EQ(summary.lines.value("1243"), Cell(rows - 1, 2));
    EXPECT_EQ(summary.lines.value("D2"), Cell(rows - 1, 5));
    // The hidden column 0 holds the chosen row's family code.
    EXPECT_EQ(page->ToolFamilyCode(), Cell(rows - 1, 0));
    EXPECT_FALSE(Label("lblHolderFamily")->text().isEmpty());
}
