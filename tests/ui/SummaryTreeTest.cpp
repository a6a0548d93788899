// The data summary tree: its skeleton, the value lines the records write, lines added and
// removed by the thread record, and the reset after a changed input.
#include "tests/ui/ResultViewsFixture.h"

#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "ui/main/ActionPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QPlainTextEdit>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>

namespace zq::test {
namespace {

// Builds the key of a line labelled by a text number; ChildKeys shows such a key as the bare
// number, so T(1234) appears as "1234".
SummaryKey T(int id)
{
    return SummaryKey::Text(id);
}

// Builds the key of a line named by a fixed symbol such as "Do" or "EI"; ChildKeys shows it as the
// symbol itself.
SummaryKey F(const char* symbol)
{
    return SummaryKey::Fixed(QString::fromLatin1(symbol));
}

using SummaryTreeTest = ResultViewsTest;

// One row of the table below: the units and decimal separator set before the call, the arguments
// SetNodeInformation takes, and the three results read back afterwards.
struct NodeInformationCase {
    const char* name;
    SummaryKey key;
    const char* units;
    const char* separator;
    const char* information;
    const char* toDo;
    // Digits kept after rounding; it is only applied when the action is exactly "Change".
    int decimals;
    const char* line;         // the text the line shows afterwards
    const char* information2; // the caller's information afterwards
    // The line's picture afterwards: "Text" once it shows a value, "AnyDoc" while it shows its
    // label alone.
    const char* picture;
};

TEST_F(SummaryTreeTest, SetNodeInformationRoundsAndAddsUnits)
{
    const NodeInformationCase cases[] = {
        {"five decimals", F("Do"), "Metric", ".", "12.3456789", "Change", 5, "Do = 12.34568 mm", "12.34568 mm", "Text"},
        {"percent", T(1263), "Metric", ".", "30", "Change", 5, "Approach = 30 %", "30 %", "Text"},
        {"no change", T(1260), "Metric", ".", "Climb", "NoChange", 0, "Method = Climb", "Climb", "Text"},
        {"empty value", T(1271), "Metric", ".", "", "NoChange", 0, "Cutting Time", "", "AnyDoc"},
        {"empty value with Change", F("D2"), "Metric", ".", "", "Change", 5, "D2", "", "AnyDoc"},
        {"whole part rounds down", F("Le"), "Metric", ".", "-2.5", "Change", 0, "Le = -3 mm", "-3 mm", "Text"},
        {"two decimals keep the text", T(1268), "Metric", ".", "70.25", "Change", 2,
         "First pass of profile height h = 70.25 %", "70.25 %", "Text"},
        {"trailing zeros go", T(1284), "Metric", ".", "15.000001", "Change", 5, "Length = 15 mm", "15 mm", "Text"},
        {"inch", F("Do"), "Inch", ".", "0.7874015748", "Change", 5, "Do = 0.7874 in", "0.7874 in", "Text"},
        {"inch percentage", T(1269), "Inch", ".", "70", "Change", 2, "Second pass of profile height h = 70 %",
         "70 %", "Text"},
        {"any other units read as inch", F("D"), "", ".", "16", "Change", 5, "D = 16 in", "16 in", "Text"},
        {"comma locale", F("Do"), "Metric", ",", "12,3456789", "Change", 5, "Do = 12,34568 mm", "12,34568 mm", "Text"},
        {"Change is case-sensitive", F("Do"), "Metric", ".", "12.3456789", "change", 5, "Do = 12.3456789",
         "12.3456789", "Text"},
    };
    for (const NodeInformationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The separator is held for this one case only, so the comma row reads and writes
        // "12,34568" while the others keep ".".
        ScopedDecimalSeparator sep{QString::fromLatin1(c.separator)};
        Job().MeasurementUnits = QString::fromLatin1(c.units);
        // The units are set first so the refreshed tree writes in them; the refresh also drops the
        // previous case's value, so each row starts from a bare line.
        tree->SetUIStrings();
        QString information = QString::fromLatin1(c.information);
        // The information is passed by reference and is rewritten with the rounded value and its
        // unit, which the second check reads.
        tree->SetNodeInformation(c.key, information, QString::fromLatin1(c.toDo), static_cast<qint16>(c.decimals));
        EXPECT_EQ(LineText(c.key), QString::fromLatin1(c.line));
        EXPECT_EQ(information, QString::fromLatin1(c.information2));
        EXPECT_EQ(Picture(c.key), QString::fromLatin1(c.picture));
    }
}

// "*" opens every node below the chosen one at once; each line keeps the icon it shows when its
// nodes are opened one by one with the mouse (a document, never a folder).
TEST_F(SummaryTreeTest, OpeningTheWholeTreeWithTheStarKeepsTheLinesIcons)
{
    QString value = QStringLiteral("16 mm");
    tree->SetNodeInformation(F("Do"), value, QString(), 0);
    tree->show();
    QTreeWidget* view = tree->tree();
    // Collapsing first makes every node start closed, so the icons recorded below are the ones
    // each leaf shows before the star opens anything.
    view->collapseAll();
    QMap<QTreeWidgetItem*, qint64> opened;
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        if ((*it)->childCount() == 0)
            opened.insert(*it, (*it)->icon(0).cacheKey());
    }
    // More than twenty leaves must be recorded, so the comparison covers the whole skeleton rather
    // than a near-empty tree.
    ASSERT_GT(opened.size(), 20);
    // The star opens everything below the current item; choosing the root makes it open the whole
    // tree.
    view->setCurrentItem(view->topLevelItem(0));
    QKeyEvent star(QEvent::KeyPress, Qt::Key_Asterisk, Qt::NoModifier, QStringLiteral("*"));
    QApplication::sendEvent(view, &star);
    // The parent of "Do" is a nested group, so its being open shows that the star reached below
    // the first level.
    ASSERT_TRUE(tree->Node(F("Do"))->parent()->isExpanded());
    for (auto it = opened.cbegin(); it != opened.cend(); ++it)
        EXPECT_EQ(it.key()->icon(0).cacheKey(), it.value()) << it.key()->text(0).toStdString();
    QApplication::processEvents();  // the hourglass of the opening goes
    // No override cursor may remain once the opening has finished.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Writing an empty value after a real one must bring back the bare label and the "AnyDoc" picture,
// not leave "Cycles = " behind.
TEST_F(SummaryTreeTest, AValueEmptiedAgainShowsTheLabelAlone)
{
    tree->SetLine({T(1273), QStringLiteral("2"), SummaryToDo::NoChange, 0});
    EXPECT_EQ(LineText(T(1273)), QStringLiteral("Cycles = 2"));
    tree->SetLine({T(1273), QString(), SummaryToDo::NoChange, 0});
    EXPECT_EQ(LineText(T(1273)), QStringLiteral("Cycles"));
    EXPECT_EQ(Picture(T(1273)), QStringLiteral("AnyDoc"));
}

// With "Change", text that does not read as a number is ignored: the line keeps its earlier "Do =
// 20 mm" and the caller's string stays "abc".
TEST_F(SummaryTreeTest, TextThatIsNoNumberWithChangeLeavesTheLineAsItWas)
{
    tree->SetLine({F("Do"), QStringLiteral("20"), SummaryToDo::Change, 5});
    QString information = QStringLiteral("abc");
    tree->SetNodeInformation(F("Do"), information, QStringLiteral("Change"), 5);
    EXPECT_EQ(LineText(F("Do")), QStringLiteral("Do = 20 mm"));
    EXPECT_EQ(information, QStringLiteral("abc"));
}

// The whole summary text is compared before and after, so a write to a removed line must neither
// recreate the node nor change any other line.
TEST_F(SummaryTreeTest, AWriteToARemovedLineChangesNothing)
{
    tree->RemoveLine(T(1272));
    const QString before = tree->CreateText();
    tree->SetLine({T(1272), QStringLiteral("0.5"), SummaryToDo::Change, 5});
    EXPECT_EQ(tree->Node(T(1272)), nullptr);
    EXPECT_EQ(tree->CreateText(), before);
    // Removing it again is no failure either.
    tree->RemoveLine(T(1272));
}

TEST_F(SummaryTreeTest, TheSkeletonHasEveryLineInOrderWithItsPicturesAndExpansion)
{
    // The view is looked up by its object name, which shows the skeleton is built in the widget
    // that carries that name.
    QTreeWidget* view = tree->findChild<QTreeWidget*>(QStringLiteral("tvwFolders"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->topLevelItemCount(), 1);
    const QTreeWidgetItem* root = view->topLevelItem(0);
    // The root text names the metric units, which the fixture uses by default.
    EXPECT_EQ(root->text(0), QStringLiteral("Ormath Thread Metric Data"));
    EXPECT_EQ(root->data(0, FrmTree::PictureRole).toString(), QStringLiteral("Zelvane"));
    EXPECT_EQ(root->data(0, FrmTree::OpenPictureRole).toString(), QStringLiteral("Zelvane"));
    EXPECT_TRUE(root->isExpanded());

    EXPECT_EQ(ChildKeys(T(1233)), (QStringList{"1234", "1241", "1258"}));
    EXPECT_EQ(ChildKeys(T(1234)), (QStringList{"1235", "1236"}));
    EXPECT_EQ(ChildKeys(T(1241)), (QStringList{"1242", "1247"}));
    EXPECT_EQ(ChildKeys(T(1258)), (QStringList{"1259", "1270"}));
    EXPECT_EQ(ChildKeys(T(1235)),
              (QStringList{"EI", "RL", "1279", "1280", "1281", "1282", "Do", "1284", "1129"}));
    EXPECT_EQ(ChildKeys(T(1236)), (QStringList{"1237", "1238", "1239", "1240"}));
    EXPECT_EQ(ChildKeys(T(1242)), (QStringList{"1243", "1244", "1245", "1246"}));
    EXPECT_EQ(ChildKeys(T(1247)), (QStringList{"1248", "1249", "Le", "L1", "D2", "D", "1254", "1255", "1256",
                                               "1257"}));
    EXPECT_EQ(ChildKeys(T(1259)), (QStringList{"1260", "1261", "1262", "1263", "1264", "1265", "1266", "1267",
                                               "1268", "1269"}));
    EXPECT_EQ(ChildKeys(T(1270)), (QStringList{"1271", "1272", "1273", "1274", "1275", "1276", "1277"}));

    // The three sections take the cabinet pictures and start open.
    for (int section : {1234, 1241, 1258}) {
        EXPECT_EQ(Picture(T(section)), QStringLiteral("CabClose"));
        EXPECT_EQ(tree->Node(T(section))->data(0, FrmTree::OpenPictureRole).toString(), QStringLiteral("CabOpen"));
        EXPECT_TRUE(tree->Node(T(section))->isExpanded());
    }
    // The six groups take the folder pictures; only 1235, 1242 and 1259 start open, as the next
    // two loops check.
    for (int group : {1235, 1236, 1242, 1247, 1259, 1270}) {
        EXPECT_EQ(Picture(T(group)), QStringLiteral("ClosedFolder"));
        EXPECT_EQ(tree->Node(T(group))->data(0, FrmTree::OpenPictureRole).toString(),
                  QStringLiteral("OpenFolder"));
    }
    for (int open : {1235, 1242, 1259})
        EXPECT_TRUE(tree->Node(T(open))->isExpanded()) << open;
    for (int closed : {1236, 1247, 1270})
        EXPECT_FALSE(tree->Node(T(closed))->isExpanded()) << closed;
    EXPECT_EQ(Picture(F("EI")), QStringLiteral("AnyDoc"));
    // A leaf line still carries "OpenFolder" as its open picture, even though it never opens.
    EXPECT_EQ(tree->Node(F("EI"))->data(0, FrmTree::OpenPictureRole).toString(), QStringLiteral("OpenFolder"));
    EXPECT_EQ(LineText(T(1277)), QStringLiteral("Approach At Tool Centre"));
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("Data Summary"));
}

// Addnodes appends a missing line at the end of the given parent, so 1272 returns after 1277
// rather than in its skeleton place.
TEST_F(SummaryTreeTest, AddnodesAddsAtTheEndAndLeavesExistingNodesAlone)
{
    bool done = false;
    tree->RemoveLine(T(1272));
    tree->Addnodes(T(1270), T(1272), done, QStringLiteral("AnyDoc"), QStringLiteral("OpenFolder"));
    EXPECT_FALSE(done);
    EXPECT_EQ(ChildKeys(T(1270)), (QStringList{"1271", "1273", "1274", "1275", "1276", "1277", "1272"}));
    EXPECT_EQ(LineText(T(1272)), QStringLiteral("CL - Clearance"));

    // An existing line stays where it is, with its text and pictures.
    tree->SetLine({T(1260), QStringLiteral("Climb"), SummaryToDo::NoChange, 0});
    // 1260 already exists under 1259, so naming 1270 as the parent neither moves it nor replaces
    // its text or "Text" picture.
    tree->Addnodes(T(1270), T(1260), done, QStringLiteral("ClosedFolder"), QStringLiteral("CabOpen"));
    EXPECT_FALSE(done);
    EXPECT_EQ(ChildKeys(T(1259)).first(), QStringLiteral("1260"));
    EXPECT_EQ(LineText(T(1260)), QStringLiteral("Method = Climb"));
    EXPECT_EQ(Picture(T(1260)), QStringLiteral("Text"));

    // An existing node with children answers Done.
    tree->Addnodes(T(1234), T(1235), done, QStringLiteral("AnyDoc"), QStringLiteral("OpenFolder"));
    // Done is set only when the node already exists and has children; 1234 keeps its two children
    // unchanged.
    EXPECT_TRUE(done);
    EXPECT_EQ(ChildKeys(T(1234)), (QStringList{"1235", "1236"}));

    // A missing parent adds nothing.
    done = false;
    // The first call finds 1272 already present; after the removal the second call names an
    // unknown parent, and the line stays absent.
    tree->Addnodes(T(9999), T(1272), done, QStringLiteral("AnyDoc"), QStringLiteral("OpenFolder"));
    tree->RemoveLine(T(1272));
    tree->Addnodes(T(9999), T(1272), done, QStringLiteral("AnyDoc"), QStringLiteral("OpenFolder"));
    EXPECT_EQ(tree->Node(T(1272)), nullptr);
}

TEST_F(SummaryTreeTest, TheThreadRecordReshapesTheTreeForConicalAndCylindricalStandards)
{
    ThreadData().SetEI(QStringLiteral("I"));
    ThreadData().SetStandard(QStringLiteral("NPT"));
    EXPECT_EQ(tree->Node(T(1240)), nullptr);
    EXPECT_EQ(tree->Node(T(1272)), nullptr);
    EXPECT_EQ(LineText(T(1279)), QStringLiteral("Standard = NPT"));
    EXPECT_EQ(LineText(F("EI")), QStringLiteral("EI = I"));

    // Switching to ISO removes 1282 and puts 1240 and 1272 back, each at the end of its group.
    ThreadData().SetStandard(QStringLiteral("ISO"));
    EXPECT_EQ(tree->Node(T(1282)), nullptr);
    EXPECT_EQ(ChildKeys(T(1236)).last(), QStringLiteral("1240"));
    EXPECT_EQ(ChildKeys(T(1270)).last(), QStringLiteral("1272"));

    ThreadData().SetStandard(QStringLiteral("NPT"));
    // Going back to NPT appends the line ISO had removed at the end of 1235.
    EXPECT_EQ(ChildKeys(T(1235)).last(), QStringLiteral("1282"));

    // A language refresh restores every line in its place and drops the values.
    tree->SetUIStrings();
    EXPECT_EQ(ChildKeys(T(1235)),
              (QStringList{"EI", "RL", "1279", "1280", "1281", "1282", "Do", "1284", "1129"}));
    EXPECT_EQ(ChildKeys(T(1270)), (QStringList{"1271", "1272", "1273", "1274", "1275", "1276", "1277"}));
    EXPECT_EQ(LineText(F("EI")), QStringLiteral("EI"));
    EXPECT_EQ(LineText(T(1279)), QStringLiteral("Standard"));
}

TEST_F(SummaryTreeTest, KillOperationClearsTheCalculatedValuesAndForgetsTheProgram)
{
    // Values are written into every operation line from 1271 to 1277, so the check after
    // KillOperation covers each of them.
    for (int id = 1271; id <= 1277; ++id)
        tree->SetLine({T(id), QStringLiteral("5"), SummaryToDo::NoChange, 0});
    // Showing a program adds its stamp to both window titles and brings up the program's action
    // buttons; KillOperation has to undo all three.
    ShowProgram(QStringLiteral("O1000\r\nM30"), QStringLiteral("14093005"));
    ASSERT_EQ(programView->windowTitle(), QStringLiteral("CNC Program 14093005"));
    ASSERT_EQ(tree->windowTitle(), QStringLiteral("Data Summary 14093005"));
    ASSERT_FALSE(programView->actions()->isHidden());

    tree->KillOperation();

    // Every calculated operation line, the clearance and the approach feed included: each was
    // worked out from the inputs that changed.
    for (int id = 1271; id <= 1277; ++id) {
        EXPECT_EQ(LineText(T(id)), GetText(id)) << id;
        EXPECT_EQ(Picture(T(id)), QStringLiteral("AnyDoc")) << id;
    }
    EXPECT_FALSE(Job().ProgramGenerated);
    // The stamp itself is kept; only the titles drop it.
    EXPECT_EQ(Job().ProgramStamp, QStringLiteral("14093005"));
    EXPECT_EQ(programView->txtCNCProgram()->toPlainText(),
              QStringLiteral("Your CNC program will appear here after you click on Finish!"));
    EXPECT_EQ(programView->windowTitle(), QStringLiteral("CNC Program"));
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("Data Summary"));
    EXPECT_TRUE(programView->actions()->isHidden());
}

// Setting a value on a record writes its summary line with no direct call on the tree. Only the
// start of the time is checked, so the test does not fix how digits after the third are shown.
TEST_F(SummaryTreeTest, RecordsWriteTheirLinesThroughTheSink)
{
    OperationData().SetCuttingTime(1.23456);
    EXPECT_TRUE(LineText(T(1271)).startsWith(QStringLiteral("Cutting Time = 1.234")));
    ThreadData().SetRL(QStringLiteral("L"));
    EXPECT_EQ(LineText(F("RL")), QStringLiteral("RL = L"));
}

// The root text is rebuilt from the units only when RefreshRootText is called.
TEST_F(SummaryTreeTest, TheRootFollowsTheUnits)
{
    Job().MeasurementUnits = kInch;
    tree->RefreshRootText();
    EXPECT_EQ(LineText(T(1233)), QStringLiteral("Ormath Thread Inch Data"));
}

TEST_F(SummaryTreeTest, ClosingWithTheCloseButtonOnlyHidesTheWindows)
{
    int hidden = 0;
    QObject::connect(tree.get(), &FrmTree::hiddenByUser, [&] { ++hidden; });
    tree->show();
    // close() returns false because the window is only hidden. The nodes stay in place, and
    // hiddenByUser is emitted once.
    EXPECT_FALSE(tree->close());
    EXPECT_TRUE(tree->isHidden());
    EXPECT_EQ(hidden, 1);
    EXPECT_NE(tree->Node(T(1233)), nullptr);

    ShowProgram(QStringLiteral("O1000\r\nM30"), QStringLiteral("01020304"));
    // The program window behaves the same way: once hidden and shown again, it still holds the
    // program text.
    EXPECT_FALSE(programView->close());
    EXPECT_TRUE(programView->isHidden());
    programView->show();
    EXPECT_EQ(programView->ProgramText(), QStringLiteral("O1000\r\nM30"));
}

} // namespace
} // namespace zq::test
