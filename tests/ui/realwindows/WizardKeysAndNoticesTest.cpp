// The wizard as a machinist meets it, driven through the real widgets as start-up builds them:
// the Enter key, the focus, the pointer over the frames, the notices and the figures shown.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/SummarySink.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/main/FrmTree.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <cmath>

namespace zq::test {
namespace {

class WizardAsMet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.Start()); }
    RealProgram app;
};

void PressEnter(QWidget* focused)
{
    focused->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(focused, Qt::Key_Return);
}

TEST_F(WizardAsMet, EnterOnTheListsAndBoxesPressesNextOnceAndOnAFocusedButtonPressesThatButton)
{
    auto* types = app.Find<QListWidget>(QStringLiteral("lstEIRL"));
    types->setCurrentRow(0);
    PressEnter(types);
    ASSERT_EQ(app.wizard->Tab(), 1);

    auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
    standards->setCurrentItem(standards->findItems(QStringLiteral("ISO Metric"), Qt::MatchExactly).value(0));
    PressEnter(standards);
    ASSERT_EQ(app.wizard->Tab(), 2);

    auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
    TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("16"));
    // Enter in a box while Next is disabled does nothing.
    ASSERT_FALSE(app.next->isEnabled());
    PressEnter(app.Box(QStringLiteral("txtD0")));
    EXPECT_EQ(app.wizard->Tab(), 2);
    TypeInto(app.Box(QStringLiteral("txtLength")), QStringLiteral("20"));
    ASSERT_TRUE(app.next->isEnabled());
    PressEnter(app.Box(QStringLiteral("txtLength")));
    ASSERT_EQ(app.wizard->Tab(), 3);

    // On the focused Back button, Enter presses Back.
    PressEnter(app.back);
    ASSERT_EQ(app.wizard->Tab(), 2);
    PressEnter(pitch);
    ASSERT_EQ(app.wizard->Tab(), 3);
    auto* climb = app.Find<QAbstractButton>(QStringLiteral("optMethod(0)"));
    climb->click();
    PressEnter(climb);
    ASSERT_EQ(app.wizard->Tab(), 4);

    // The tool grid's own Enter moves one step, not two.
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    int row = -1;
    for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r)
        if (tools->model()->index(r, 0).data().toString() == QStringLiteral("Standard"))
            row = r;
    ASSERT_GE(row, 0);
    tools->setCurrentIndex(tools->model()->index(row, 1));
    PressEnter(tools);
    EXPECT_EQ(app.wizard->Tab(), 5);
}


// A click into a value box of the operation step selects its number, so typing replaces it.
TEST_F(WizardAsMet, AClickIntoAnOperationBoxSelectsItsNumberSoTypingReplacesIt)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    struct Case {
        const char* box;
        const char* typed;
    };
    for (const Case& c : {Case{"txtSpeed", "123"}, Case{"txtFeed", "0.07"}, Case{"txtRetraction", "150"},
                          Case{"txtEntranceFeed", "40"}}) {
        SCOPED_TRACE(c.box);
        QLineEdit* box = app.Box(QString::fromLatin1(c.box));
        ASSERT_FALSE(box->text().isEmpty());
        app.Find<QWidget>(QStringLiteral("grdSpeeds"))->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
    }
    EXPECT_DOUBLE_EQ(OperationData().V_CuttingSpeed(), 123.0);
    EXPECT_DOUBLE_EQ(OperationData().Zr_ZAxisRetraction(), 150.0);
    EXPECT_DOUBLE_EQ(OperationData().Approach(), 40.0);
}

// Pixels of exactly this colour inside the label's frame.
int PixelsOf(QLabel* label, const QColor& colour)
{
    const QImage image = label->grab(label->contentsRect()).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
    return count;
}

// The pointer arriving over a point of the widget: the enter and move events the widget gets.
void MovePointer(const RealProgram&, QWidget* widget, QPoint point)
{
    const QPointF local(point);
    const QPointF global = widget->mapToGlobal(local);
    QEnterEvent enter{local, local, global};
    QApplication::sendEvent(widget, &enter);
    QMouseEvent move{QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier};
    QApplication::sendEvent(widget, &move);
    QApplication::processEvents();
}

// Finish's holder notice stays while the pointer passes over the step, and reads in both
// colours of its blinking.
TEST_F(WizardAsMet, TheHolderNoticeStaysUnderThePointerAndReadsInBothBlinkColours)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    app.wizard->resize(1000, 700);
    app.main->resize(1200, 900);
    QApplication::processEvents();
    const QString text = QStringLiteral("Left hand holder: change M3 to M4");
    app.wizard->ShowBlinkingNotice(text);
    auto* notice = app.Find<QLabel>(QStringLiteral("lblComment(2)"));
    ASSERT_TRUE(notice->isVisible());

    // Over a controller (its caption turns blue), then over each frame (back to black).
    auto* siemens = app.Find<QWidget>(QStringLiteral("optController(2)"));
    MovePointer(app, siemens, siemens->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(siemens->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << "the pointer did not arrive";
    for (int i = 0; i < 4; ++i) {
        auto* frame = app.Find<QWidget>(QStringLiteral("fraDesc(%1)").arg(i));
        MovePointer(app, frame, QPoint(3, frame->height() - 3));
        QApplication::processEvents();
        EXPECT_TRUE(notice->isVisible()) << i;
        EXPECT_EQ(notice->text(), text) << i;
    }
    EXPECT_EQ(siemens->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // Yellow with black text, then red with white text: text of its own colour in each phase.
    ASSERT_TRUE(app.wizard->Timer1()->isActive());
    app.wizard->Timer1_Timer();
    EXPECT_EQ(notice->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_GT(PixelsOf(notice, QColor(0, 0, 0)), 20);
    app.wizard->Timer1_Timer();
    EXPECT_EQ(notice->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_GT(PixelsOf(notice, QColor(255, 255, 255)), 20);

    // A new entry of the step sets the notice afresh.
    app.back->click();
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 8);
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(WizardAsMet, TheOperationStepNamesItsCarbideAndRpmAndTheLaterStepsCarryTitleAndLogos)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    auto* rpmUnit = app.Find<QLabel>(QStringLiteral("Label4"));
    EXPECT_EQ(rpmUnit->text(), QStringLiteral("RPM"));
    EXPECT_TRUE(rpmUnit->isVisible());
    auto* carbide = app.Find<QLabel>(QStringLiteral("lblDesc(1)"));
    EXPECT_EQ(carbide->text(), GetText(1040));
    EXPECT_EQ(carbide->text(), QStringLiteral("Carbide Chosen"));
    EXPECT_TRUE(carbide->isVisible());

    const std::pair<int, const char*> titles[] = {{0, "lbl(0)"}, {5, "lbl(6)"}, {6, "lbl(7)"}, {7, "lbl(5)"},
                                                  {8, "lbl(8)"}};
    for (const auto& [page, name] : titles) {
        SCOPED_TRACE(name);
        auto* title = app.Find<QLabel>(QString::fromLatin1(name));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->parentWidget(), app.wizard->Page(page));
        EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 9.75);
        EXPECT_TRUE(title->font().bold());
        EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        EXPECT_FALSE(title->text().isEmpty());
        auto* logo = app.Find<QLabel>(QStringLiteral("logo_o(%1)").arg(page));
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->isVisibleTo(app.wizard->Page(page)));
        EXPECT_EQ(logo->toolTip().isEmpty(), page > 5);  // the later logos get no tool tip
    }
    EXPECT_EQ(app.Find<QLabel>(QStringLiteral("lbl(8)"))->text(), GetText(1258));
}

// Entering the measurements step returns the chamfer choice to "Without chamfer" with its
// rules run: the record, the chamfer boxes and the path options follow.
TEST_F(WizardAsMet, EnteringTheMeasurementsStepReturnsTheChamferChoiceToWithout)
{
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 1);
    // The chamfer step as a multi-pocket chamfering tool left it.
    auto* with = app.Find<QAbstractButton>(QStringLiteral("optWithChamfer"));
    with->setEnabled(true);
    with->click();
    ASSERT_EQ(ToolingData().WPKPathType(), QStringLiteral("With Chamfer"));
    ASSERT_TRUE(app.Box(QStringLiteral("txtChamferLargeDia"))->isEnabled());

    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    EXPECT_EQ(ToolingData().WPKPathType(), QStringLiteral("Without Chamfer"));
    // The chamfer step and the path step show it when they are shown.
    app.wizard->SetTab(7);
    EXPECT_TRUE(app.Find<QAbstractButton>(QStringLiteral("optWithoutChamfer"))->isChecked());
    EXPECT_FALSE(with->isChecked());
    EXPECT_FALSE(app.Box(QStringLiteral("txtChamferLargeDia"))->isEnabled());
    EXPECT_TRUE(app.Box(QStringLiteral("txtChamferLargeDia"))->text().isEmpty());
    app.wizard->SetTab(5);
    EXPECT_TRUE(app.Find<QAbstractButton>(QStringLiteral("optPathCont"))->isEnabled());
}

// Leaving the standard step shows the nominal size the thread has, none after a new standard.
TEST_F(WizardAsMet, LeavingTheStandardStepClearsANominalSizeTheThreadNoLongerHas)
{
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    app.next->click();
    auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
    standards->setCurrentItem(standards->findItems(QStringLiteral("NPT"), Qt::MatchExactly).value(0));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
    ASSERT_GE(pitch->findText(QStringLiteral("14")), 0);
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("14")));
    auto* sizes = app.Find<QComboBox>(QStringLiteral("cboNTS"));
    ASSERT_GE(sizes->count(), 2);
    sizes->setCurrentIndex(1);
    ASSERT_EQ(ThreadData().NTSIndx(), 1);

    app.back->click();
    ASSERT_EQ(app.wizard->Tab(), 1);
    standards->setCurrentItem(standards->findItems(QStringLiteral("ISO Metric"), Qt::MatchExactly).value(0));
    ASSERT_EQ(ThreadData().NTSIndx(), -1);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    EXPECT_EQ(sizes->currentIndex(), -1);
    EXPECT_EQ(ThreadData().NTSIndx(), -1);
}

// The language's fonts reach the wizard's controls as they reach the other windows.
TEST(WizardFonts, TheLanguagesCharacterSetReachesEveryWizardControl)
{
    RealProgram app("ru_RU.UTF-8");
    ASSERT_TRUE(app.Start());
    ILanguageManager* manager = Job().LanguageManager;
    ASSERT_NE(manager, nullptr);
    const int charset = manager->GetCharset();
    EXPECT_EQ(charset, 204);
    for (const char* name : {"lstEIRL", "lbl(0)", "cmdChangeTab(1)", "txtD0", "gridMaterials", "txtSpeed",
                             "optController(0)", "lblComment(2)"}) {
        SCOPED_TRACE(name);
        auto* control = app.Find<QWidget>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property("fontCharset").toInt(), charset);
        const QString summaryCharset = app.Find<QWidget>(QStringLiteral("FrmTree"))->findChildren<QWidget*>().value(0)
                                           ->property("fontCharset").toString();
        EXPECT_EQ(summaryCharset, QString::number(charset));
    }
}

// The page shows the spindle speed the program and the summary carry, also where N has a
// fraction of a half or more.
TEST_F(WizardAsMet, TheSpindleSpeedOnTheStepIsTheProgramsAndTheSummarys)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    const double d2 = ToolingData().D2();
    ASSERT_GT(d2, 0.0);
    int speed = 100;
    while (std::fmod(speed * 1000 / (d2 * 3.14159265358979), 1.0) < 0.5)
        ++speed;
    TypeInto(app.Box(QStringLiteral("txtSpeed")), QString::number(speed));
    const QString shown = app.Find<QLabel>(QStringLiteral("lblRPM"))->text();
    const int whole = static_cast<int>(speed * 1000 / (d2 * 3.14159265358979));
    EXPECT_EQ(shown, QString::number(whole));

    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated);
    EXPECT_TRUE(app.program->ProgramText().contains(QStringLiteral(" S%1\r\n").arg(shown)))
        << app.program->ProgramText().left(400).toStdString();
    QTreeWidgetItem* line = app.tree->Node(SummaryKey::Text(1276));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text(0).contains(QStringLiteral(" %1 ").arg(shown))) << line->text(0).toStdString();
}

// Tab visits what can be typed or chosen, in the order it stands, and leaves the grids.
QStringList TabChain(QWidget* start, int steps)
{
    start->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            break;
        names << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return names;
}

TEST_F(WizardAsMet, TabSkipsTheUnitBoxesLeavesTheGridsAndFollowsTheControllersAsTheyStand)
{
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    app.next->click();
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    const QStringList measurements = TabChain(app.Box(QStringLiteral("txtD0")), 12);
    for (const QString& name : measurements)
        EXPECT_FALSE(name.startsWith(QStringLiteral("txtUM"))) << measurements.join(u' ').toStdString();
    const qsizetype grid = measurements.indexOf(QStringLiteral("gridMaterials"));
    ASSERT_GE(grid, 0) << measurements.join(u' ').toStdString();
    ASSERT_LT(grid + 1, measurements.size());
    EXPECT_NE(measurements[grid + 1], QStringLiteral("gridMaterials")) << measurements.join(u' ').toStdString();

    app.wizard->Load();
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    const QStringList operation = TabChain(app.Find<QWidget>(QStringLiteral("grdSpeeds")), 24);
    QStringList controllers;
    for (const QString& name : operation) {
        EXPECT_NE(name, QStringLiteral("txtUNfeed"));
        EXPECT_NE(name, QStringLiteral("txtEntranceUN"));
        if (name.startsWith(QStringLiteral("optController")) && !controllers.contains(name))
            controllers << name;
    }
    EXPECT_EQ(operation.value(1), QStringLiteral("txtCarbide")) << operation.join(u' ').toStdString();
    EXPECT_EQ(controllers, (QStringList{"optController(0)", "optController(1)", "optController(6)",
                                        "optController(2)", "optController(3)", "optController(4)",
                                        "optController(5)"}))
        << operation.join(u' ').toStdString();
}

} // namespace
} // namespace zq::test
