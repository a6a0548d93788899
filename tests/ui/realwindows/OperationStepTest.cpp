// The operation step in the wizard as start-up builds it: its spinners, the checks of a
// manually described tool, and the rule that what the boxes show is what the program uses.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "core/VbNumbers.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace zq::test {
namespace {

// Each test starts the real program. Spinner(0) is the speed arrows and Spinner(3) the retraction
// arrows, found by the name "UpDown1(n)".
class OperationStep : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.Start()); }
    QStringList Messages() const
    {
        QStringList texts;
        for (const RecordedMessage& message : app.fixture.messages.messages)
            texts << message.text;
        return texts;
    }
    // Called right before an action, so the next check sees only the messages that action raised.
    void ClearMessages() { app.fixture.messages.messages.clear(); }
    QSpinBox* Spinner(int index) const { return app.Find<QSpinBox>(QStringLiteral("UpDown1(%1)").arg(index)); }

    RealProgram app;
};

TEST_F(OperationStep, SpeedAndRetractionArrowsStepTheNumberInTheBoxUpAndDown)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    QLineEdit* speed = app.Box(QStringLiteral("txtSpeed"));
    QSpinBox* speedArrows = Spinner(0);
    const int shown = speed->text().toInt();
    // Above 2 so that after one step up and two steps down the speed, shown - 1, is still
    // positive.
    ASSERT_GT(shown, 2) << speed->text().toStdString();

    speedArrows->stepBy(1);
    EXPECT_EQ(speed->text(), QString::number(shown + 1));
    EXPECT_DOUBLE_EQ(OperationData().V_CuttingSpeed(), shown + 1);
    // Key presses go through the spinner's own keyboard handling, not only stepBy.
    QTest::keyClick(speedArrows, Qt::Key_Down);
    QTest::keyClick(speedArrows, Qt::Key_Down);
    EXPECT_EQ(speed->text(), QString::number(shown - 1));
    EXPECT_DOUBLE_EQ(OperationData().V_CuttingSpeed(), shown - 1);

    // A typed number is where the next step starts.
    TypeInto(speed, QStringLiteral("150"));
    // After typing 150 one Up gives 151, so the arrows step from the number in the box, not from a
    // value the spinner kept.
    QTest::keyClick(speedArrows, Qt::Key_Up);
    EXPECT_EQ(speed->text(), QStringLiteral("151"));
    EXPECT_DOUBLE_EQ(OperationData().V_CuttingSpeed(), 151.0);
    // The spindle speed as the internal thread's program writes it: whole revolutions.
    EXPECT_EQ(app.Find<QLabel>(QStringLiteral("lblRPM"))->text(),
              FormatNumber(Int(OperationData().N_SpindleSpeed()), u"###0"));

    QLineEdit* retraction = app.Box(QStringLiteral("txtRetraction"));
    QSpinBox* retractionArrows = Spinner(3);
    // Retraction starts at 200: one step up gives 201, two steps down give 199.
    ASSERT_EQ(retraction->text().toDouble(), 200.0) << retraction->text().toStdString();
    retractionArrows->stepBy(1);
    EXPECT_EQ(retraction->text(), QStringLiteral("201"));
    EXPECT_DOUBLE_EQ(OperationData().Zr_ZAxisRetraction(), 201.0);
    QTest::keyClick(retractionArrows, Qt::Key_Down);
    QTest::keyClick(retractionArrows, Qt::Key_Down);
    EXPECT_EQ(retraction->text(), QStringLiteral("199"));
    EXPECT_DOUBLE_EQ(OperationData().Zr_ZAxisRetraction(), 199.0);

    // The stepped values are the program's.
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated) << Messages().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(OperationData().V_CuttingSpeed(), 151.0);
    EXPECT_DOUBLE_EQ(OperationData().Zr_ZAxisRetraction(), 199.0);
    // The program's spindle speed is the whole revolutions of 151 m/min on the tool.
    const double rpm = 151.0 * 1000.0 / (3.14159265358979 * ToolingData().D2());
    EXPECT_TRUE(app.program->ProgramText().contains(QStringLiteral(" S%1\r\n").arg(static_cast<int>(rpm))))
        << app.program->ProgramText().left(400).toStdString();
}

TEST_F(OperationStep, AFeedOfZeroIsRefusedOnBackAndFinishWithTheRecommendedMinimumPutIn)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    QLineEdit* feed = app.Box(QStringLiteral("txtFeed"));
    // Each pass types 0 again because the previous refusal put 0.1 into the box; tab 8 is the
    // operation step.
    for (QPushButton* button : {app.back, app.next}) {
        SCOPED_TRACE(button->objectName().toStdString());
        TypeInto(feed, QStringLiteral("0"));
        ClearMessages();
        button->click();
        EXPECT_EQ(Messages(), QStringList{GetText(1226)});
        EXPECT_EQ(app.fixture.messages.messages.value(0).icon, MessageIcon::Exclamation);
        EXPECT_EQ(app.wizard->Tab(), 8);
        EXPECT_FALSE(Job().ProgramGenerated);
        EXPECT_EQ(feed->text(), QStringLiteral("0.1"));
        EXPECT_DOUBLE_EQ(OperationData().F_FeedPerTooth(), 0.1);
    }
    // Text that is no number counts as 0.
    TypeInto(feed, QStringLiteral("x"));
    ClearMessages();
    app.next->click();
    EXPECT_EQ(Messages(), QStringList{GetText(1226)});
    EXPECT_FALSE(Job().ProgramGenerated);
}

TEST_F(OperationStep, ASpeedOrRetractionThatIsNoUsableNumberNeverReachesAProgram)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    struct Case {
        const char* box;
        const char* text;
    };
    const Case cases[] = {
        {"txtSpeed", "abc"}, {"txtSpeed", "0"}, {"txtSpeed", "-150"}, {"txtSpeed", ""},
        // Above the arrows' range: a typed speed obeys it too.
        {"txtSpeed", "10001"}, {"txtSpeed", "99999999999999999999"},
        {"txtRetraction", "abc"}, {"txtRetraction", "0"}, {"txtRetraction", "-5"},
        {"txtEntranceFeed", "0"},
    };
    // A known speed with a fraction, so the speed cases below restore "150.5" and not whatever the
    // step showed.
    TypeInto(app.Box(QStringLiteral("txtSpeed")), QStringLiteral("150.5"));
    // One bad box at a time: Finish must be refused with exactly one message and the keyboard
    // focus on that box.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.text + "'");
        QLineEdit* box = app.Box(QString::fromLatin1(c.box));
        const QString before = box->text();
        TypeInto(box, QString::fromLatin1(c.text));
        ClearMessages();
        app.Finish();
        EXPECT_FALSE(Job().ProgramGenerated);
        EXPECT_EQ(app.wizard->Tab(), 8);
        EXPECT_EQ(Messages().size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), box)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
            << " active " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        // The earlier text goes back in so the next case has only its own bad box.
        TypeInto(box, before);
    }
    // The numbers shown are the numbers used.
    TypeInto(app.Box(QStringLiteral("txtSpeed")), QStringLiteral("160"));
    TypeInto(app.Box(QStringLiteral("txtRetraction")), QStringLiteral("50"));
    ClearMessages();
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated) << Messages().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(OperationData().V_CuttingSpeed(), 160.0);
    EXPECT_DOUBLE_EQ(OperationData().Zr_ZAxisRetraction(), 50.0);
}

// The spindle speed beside the speed box is the one a typed speed gives; a box that holds no
// speed shows none, never the speed of an earlier number.
TEST_F(OperationStep, TheRpmLabelShowsNoNumberWhileTheSpeedBoxHoldsNoSpeed)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    QLineEdit* speed = app.Box(QStringLiteral("txtSpeed"));
    auto* rpm = app.Find<QLabel>(QStringLiteral("lblRPM"));
    const double d2 = ToolingData().D2();
    ASSERT_GT(d2, 0.0);
    const struct {
        const char* typed;
        double speed;  // 0: none
    } cases[] = {{"150", 150}, {"0", 0}, {"120", 120}, {"abc", 0}, {"", 0}, {"90", 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TypeInto(speed, QString::fromLatin1(c.typed));
        if (c.speed == 0) {
            EXPECT_TRUE(rpm->text().isEmpty()) << rpm->text().toStdString();
        } else {
            // With a D2 of 10 mm, 150 gives 150000 / 31.416 = 4774.6, shown as "4774".
            EXPECT_EQ(rpm->text(), QString::number(static_cast<int>(c.speed * 1000 / (d2 * 3.14159265358979))));
        }
    }
}

// The thread steps for an internal "OTHER PARALLEL" thread, 1.5 pitch, 16 x 14 x 20, reaching
// the manual tool fields.
void WalkToManualTool(RealProgram& app)
{
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    // Next is clicked only from step 0; the caller may already be on step 1, as the manual-tool
    // test is after stepping back.
    if (app.wizard->Tab() == 0)
        app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 1);
    auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
    // An exact match is needed; the fixture below turns on special-tooling mode so this standard
    // is listed.
    const QList<QListWidgetItem*> other = standards->findItems(QStringLiteral("OTHER PARALLEL"), Qt::MatchExactly);
    ASSERT_FALSE(other.isEmpty());
    standards->setCurrentItem(other.first());
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    TypeInto(app.Box(QStringLiteral("txtPitch")), QStringLiteral("1.5"));
    TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("16"));
    TypeInto(app.Box(QStringLiteral("txtDi")), QStringLiteral("14"));
    TypeInto(app.Box(QStringLiteral("txtLength")), QStringLiteral("20"));
    ASSERT_NO_FATAL_FAILURE(app.ClimbToTooling());
    // The manual D2 field must be visible on the tooling step, or the cases that type into it mean
    // nothing.
    ASSERT_TRUE(app.Box(QStringLiteral("txtD2"))->isVisible());
}

// Special-tooling mode offers the "OTHER" standards and the manual tool.
class ManualToolStep : public OperationStep {
protected:
    void SetUp() override
    {
        // Written before the base SetUp starts the program, so start-up reads the mode; writing it
        // afterwards would come too late.
        SaveSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue, QStringLiteral("1"));
        OperationStep::SetUp();
    }
};

TEST_F(ManualToolStep, AManualToolIsCheckedBeforeTheOperationStepAndAnEarlierToolNeverServes)
{
    // A catalogue tool first: its D2 and Le stay in the record.
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    const double catalogueD2 = ToolingData().D2();
    ASSERT_GT(catalogueD2, 0.0);
    // Steps back to the standard step, the point from which WalkToManualTool goes on.
    while (app.wizard->Tab() > 1)
        app.back->click();
    ASSERT_NO_FATAL_FAILURE(WalkToManualTool(app));

    struct Case {
        const char* d2;
        const char* le;
        int text;
    };
    // Empty, zero or unparsable values ("0." reads as 0) give 1144; Le 1 below pitch 1.5 gives
    // 1123; D2 14.5 above the minor diameter 14 gives 1071.
    const Case cases[] = {
        {"", "", 1144}, {"10", "", 1144}, {"0", "10", 1144}, {"10", "0.", 1144},
        {"10", "1", 1123},    // Le below the pitch
        {"14.5", "10", 1071}, // D2 above the minor diameter of an internal thread
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("D2 '") + c.d2 + "' Le '" + c.le + "'");
        if (app.wizard->Tab() != 4) {
            // Off the tooling step, the next cases would type into hidden boxes, so the test stops
            // here.
            ADD_FAILURE() << "not on the tooling step";
            return;
        }
        TypeInto(app.Box(QStringLiteral("txtD2")), QString::fromLatin1(c.d2));
        TypeInto(app.Box(QStringLiteral("txtLe")), QString::fromLatin1(c.le));
        ClearMessages();
        // Up to three Next clicks, stopping at the first message or at step 8, so a check made on
        // a later click still counts, and the step must still be 4.
        for (int i = 0; i < 3 && app.wizard->Tab() != 8 && Messages().isEmpty(); ++i)
            app.next->click();
        EXPECT_EQ(Messages(), QStringList{GetText(c.text)});
        EXPECT_EQ(app.fixture.messages.messages.value(0).icon, MessageIcon::Exclamation);
        EXPECT_EQ(app.wizard->Tab(), 4);
        // Next must not read Finish (text 1014), which it reads only on the operation step.
        EXPECT_NE(app.next->text(), GetText(1014));
        if (app.wizard->Tab() == 4 && !app.Box(QStringLiteral("txtD2"))->isVisible())
            ADD_FAILURE() << "the manual fields are hidden on the tooling step";
    }

    // Usable numbers: the tool the user sees is the program's.
    TypeInto(app.Box(QStringLiteral("txtD2")), QStringLiteral("10"));
    TypeInto(app.Box(QStringLiteral("txtLe")), QStringLiteral("12"));
    ClearMessages();
    for (int i = 0; i < 3 && app.wizard->Tab() != 8; ++i)
        app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 8) << Messages().join(u'|').toStdString();
    // The typed 10 and 12 replace the catalogue tool's values in the record.
    EXPECT_DOUBLE_EQ(ToolingData().D2(), 10.0);
    EXPECT_DOUBLE_EQ(ToolingData().Le(), 12.0);
    ClearMessages();
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated) << Messages().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(ToolingData().D2(), 10.0);
    EXPECT_DOUBLE_EQ(ToolingData().Le(), 12.0);
}

} // namespace
} // namespace zq::test
