// The two grids that choose something for the job - the materials and the tools - in the wizard
// as start-up builds it: the row the user sees highlighted is the row the job uses.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/JobState.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/frmZQWizard.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace zq::test {
namespace {

class SelectionGrids : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Start());
    }
    RealProgram app;
};

// The rows of the grid that stand highlighted.
QList<int> HighlightedRows(const QTableWidget* grid)
{
    QList<int> rows;
    for (const QTableWidgetItem* item : grid->selectedItems())
        if (!rows.contains(item->row()))
            rows << item->row();
    return rows;
}

// The chosen material as the grid shows it: highlighted, current, bold, in view, and the job's.
void ExpectChosen(const RealProgram& app, const QTableWidget* grid, int row)
{
    SCOPED_TRACE(row);
    EXPECT_EQ(app.wizard->MaterialRow(), row);
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_EQ(HighlightedRows(grid), QList<int>{row});
    for (int r = 0; r < grid->rowCount(); ++r)
        EXPECT_EQ(grid->item(r, 1)->font().bold(), r == row) << r;
    EXPECT_EQ(ThreadData().Material(), grid->item(row, 1)->text());
    const QRect cell = grid->visualItemRect(grid->item(row, 1));
    EXPECT_TRUE(grid->viewport()->rect().contains(cell)) << "the chosen row is out of view";
}

TEST_F(SelectionGrids, TheHighlightedMaterialIsTheChosenOneAtLoadAndAfterEveryKey)
{
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    app.next->click();
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    auto* grid = app.Find<QTableWidget>(QStringLiteral("gridMaterials"));
    ASSERT_GT(grid->rowCount(), 7);
    QApplication::processEvents();
    ExpectChosen(app, grid, 4);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    ExpectChosen(app, grid, 5);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    ExpectChosen(app, grid, 3);
    // Left onto the group letter keeps the row; Tab leaves the grid and chooses nothing.
    QTest::keyClick(grid, Qt::Key_Left);
    ExpectChosen(app, grid, 3);
    EXPECT_EQ(grid->currentColumn(), 1);
    QTest::keyClick(grid, Qt::Key_Tab);
    ExpectChosen(app, grid, 3);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    ExpectChosen(app, grid, grid->rowCount() - 1);

    // A click chooses the row under the pointer, also on a group letter merged over its rows.
    grid->scrollToTop();
    ASSERT_GT(grid->rowSpan(0, 0), 1) << "the first group has one material only";
    const QPoint letterOfRow1(grid->columnViewportPosition(0) + 3, grid->rowViewportPosition(1) + grid->rowHeight(1) / 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, letterOfRow1);
    ExpectChosen(app, grid, 1);
    EXPECT_EQ(grid->currentColumn(), 1);
    const QPoint nameOfRow2(grid->columnViewportPosition(1) + 10, grid->rowViewportPosition(2) + grid->rowHeight(2) / 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, nameOfRow2);
    ExpectChosen(app, grid, 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, nameOfRow2);
    ExpectChosen(app, grid, 2);

    // On to the method step and back, and a refill of the grid (as a units change makes it):
    // the chosen row is still the highlighted one.
    app.Find<QComboBox>(QStringLiteral("cboPitch"))->setCurrentIndex(0);
    TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("16"));
    TypeInto(app.Box(QStringLiteral("txtLength")), QStringLiteral("20"));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 3);
    app.back->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    QApplication::processEvents();
    ExpectChosen(app, grid, 2);
    app.wizard->FillList();
    QApplication::processEvents();
    ExpectChosen(app, grid, 2);
}

TEST_F(SelectionGrids, ARightClickOnTheToolGridShowsThatRowAndChoosesNothing)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToTooling());
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    ASSERT_GT(tools->model()->rowCount(), 2);
    tools->setCurrentIndex(tools->model()->index(0, 1));
    const QString holder = ToolingData().Holder();
    const double d2 = ToolingData().D2();
    ASSERT_EQ(holder, tools->model()->index(0, 1).data().toString());
    const int other = 2;
    const QString otherHolder = tools->model()->index(other, 1).data().toString();
    ASSERT_NE(otherHolder, holder);

    tools->scrollTo(tools->model()->index(other, 1));
    const QRect cell = tools->visualRect(tools->model()->index(other, 1));
    ASSERT_TRUE(tools->viewport()->rect().contains(cell.center()))
        << cell.x() << "," << cell.y() << " " << tools->viewport()->width() << "x" << tools->viewport()->height() << " visible " << tools->isVisible();
    QTest::mouseClick(tools->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, cell.center(), tools->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(tools->viewport(), &menu);

    QList<QWidget*> infos;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmInfo") && w->isVisible())
            infos << w;
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0]->findChild<QLabel*>(QStringLiteral("lblHolder"))->text(), otherHolder);
    EXPECT_EQ(infos[0]->findChild<QLabel*>(QStringLiteral("lblInsert"))->text(),
              tools->model()->index(other, 2).data().toString());
    // The job's tool and the grid's chosen row are as they were.
    EXPECT_EQ(ToolingData().Holder(), holder);
    EXPECT_DOUBLE_EQ(ToolingData().D2(), d2);
    EXPECT_EQ(tools->currentIndex().row(), 0);
    EXPECT_EQ(tools->selectionModel()->selectedRows().value(0).row(), 0);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(infos[0], &escape);
    EXPECT_FALSE(infos[0]->isVisible());
    EXPECT_EQ(ToolingData().Holder(), holder);
}

// The family rows the grid shows, by their family code (column 0).
QStringList GridFamilies(const QTableView* tools)
{
    QStringList families;
    for (int r = 0; r < tools->model()->rowCount(); ++r)
        families << tools->model()->index(r, 0).data().toString();
    return families;
}

// Whether the grid shows only rows of one family, and the job's tool is its first row.
void ExpectOneFamilyFirstRowChosen(const QTableView* tools, int allRows)
{
    const QStringList families = GridFamilies(tools);
    ASSERT_FALSE(families.isEmpty());
    EXPECT_LT(families.size(), allRows);
    EXPECT_EQ(families.count(families.first()), families.size()) << families.join(',').toStdString();
    EXPECT_EQ(ToolingData().Holder(), tools->model()->index(0, 1).data().toString());
    EXPECT_EQ(tools->currentIndex().row(), 0);
}

TEST_F(SelectionGrids, TheFamilyFilterFollowsTheKeyboardAsItDoesTheClick)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToTooling());
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    auto* families = app.Find<QListWidget>(QStringLiteral("lstFamily"));
    ASSERT_TRUE(families->isVisible());
    ASSERT_GT(families->count(), 3);
    ASSERT_EQ(families->currentRow(), 0);
    const int allRows = tools->model()->rowCount();

    // The arrow key chooses the next family: the grid shows its rows and its first tool is chosen.
    families->setFocus(Qt::TabFocusReason);
    QTest::keyClick(families, Qt::Key_Down);
    ASSERT_EQ(families->currentRow(), 1);
    ExpectOneFamilyFirstRowChosen(tools, allRows);
    const QString first = GridFamilies(tools).value(0);
    // End: the last family.
    QTest::keyClick(families, Qt::Key_End);
    ASSERT_EQ(families->currentRow(), families->count() - 1);
    ExpectOneFamilyFirstRowChosen(tools, allRows);
    EXPECT_NE(GridFamilies(tools).value(0), first);
    // Home: "All" again, every tool, the first one chosen.
    QTest::keyClick(families, Qt::Key_Home);
    ASSERT_EQ(families->currentRow(), 0);
    EXPECT_EQ(tools->model()->rowCount(), allRows);
    EXPECT_EQ(ToolingData().Holder(), tools->model()->index(0, 1).data().toString());

    // The click still filters, and a click on the family already chosen chooses its first tool
    // again.
    const QRect second = families->visualItemRect(families->item(2));
    QTest::mouseClick(families->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    ASSERT_EQ(families->currentRow(), 2);
    ExpectOneFamilyFirstRowChosen(tools, allRows);
    ASSERT_GT(tools->model()->rowCount(), 1) << families->item(2)->text().toStdString();
    tools->setCurrentIndex(tools->model()->index(1, 1));
    ASSERT_EQ(ToolingData().Holder(), tools->model()->index(1, 1).data().toString());
    QTest::mouseClick(families->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    EXPECT_EQ(ToolingData().Holder(), tools->model()->index(0, 1).data().toString());
    EXPECT_EQ(tools->currentIndex().row(), 0);
}

} // namespace
} // namespace zq::test
