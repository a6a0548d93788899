// The wizard keeps what the user typed, through the real windows as start-up builds them: Restart
// walks the same job again, the summary never shows a placeholder or a result of inputs that
// changed, and a pitch that selects the 1/16" taper pipe size says so as a hand choice does.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/SummarySink.h"
#include "core/VbNumbers.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/support/JobReset.h"
#include "ui/main/FrmTree.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace zq::test {
namespace {

// Every line of the summary, top to bottom, as the tree shows it.
QStringList SummaryLines(RealProgram& app)
{
    QStringList lines;
    auto* tree = app.Find<QTreeWidget>(QStringLiteral("tvwFolders"));
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        lines << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    return lines;
}

QString LineText(RealProgram& app, int textId)
{
    QTreeWidgetItem* line = app.tree->Node(SummaryKey::Text(textId));
    return line ? line->text(0) : QStringLiteral("<no line %1>").arg(textId);
}

QString ProgramText(RealProgram& app)
{
    return app.program->txtCNCProgram()->toPlainText();
}

void ChooseType(RealProgram& app, int row)
{
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(row);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 1);
}

void ChooseStandard(RealProgram& app, const QString& name)
{
    auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> found = standards->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name.toStdString();
    standards->setCurrentItem(found.first());
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
}

void ChooseInList(RealProgram& app, const QString& list, const QString& text)
{
    auto* box = app.Find<QComboBox>(list);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

// Chooses an entry of a list box the way the user does with the arrow keys (each step a choice).
void ArrowTo(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setFocus();
    while (box->currentIndex() != index) {
        const int before = box->currentIndex();
        QTest::keyClick(box, before < index ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(box->currentIndex(), before);
    }
}

// From the method step on: the method, the tool at `toolRow` of the list, the path step's
// choices, then the operation step with typed values.
void WalkFromMethod(RealProgram& app, int toolRow, bool twoPasses)
{
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 3);
    app.Find<QAbstractButton>(QStringLiteral("optMethod(1)"))->click();
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 4);
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    ASSERT_GT(tools->model()->rowCount(), toolRow);
    tools->setCurrentIndex(tools->model()->index(toolRow, 1));
    app.next->click();
    ASSERT_GE(app.wizard->Tab(), 5);
    if (app.wizard->Tab() == 5) {
        if (twoPasses) {
            app.Find<QAbstractButton>(QStringLiteral("optTwoPasses"))->click();
            TypeInto(app.Box(QStringLiteral("txtFirstPassPercentage")), QStringLiteral("65"));
        }
        for (int i = 0; i < 3 && app.wizard->Tab() != 8; ++i)
            app.next->click();
    }
    ASSERT_EQ(app.wizard->Tab(), 8) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Activate();
    TypeInto(app.Box(QStringLiteral("txtSpeed")), QStringLiteral("123"));
    TypeInto(app.Box(QStringLiteral("txtFeed")), QStringLiteral("0.07"));
    TypeInto(app.Box(QStringLiteral("txtEntranceFeed")), QStringLiteral("40"));
    TypeInto(app.Box(QStringLiteral("txtRetraction")), QStringLiteral("150"));
}

// Restart, then Next on every step up to the operation step, changing nothing.
void RestartAndWalkOn(RealProgram& app)
{
    ASSERT_EQ(app.next->text(), GetText(1023));
    app.next->click();  // Restart
    ASSERT_EQ(app.wizard->Tab(), 0);
    for (int i = 0; i < 8 && app.wizard->Tab() != 8; ++i)
        app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 8) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Activate();
}

struct WalkedJob {
    const char* name;
    std::function<void(RealProgram&)> measurements;  // steps 0 to 2
    int toolRow;
    bool twoPasses;
};

TEST(RestartKeepsTheJob, EveryTypedValueStaysAndFinishMakesTheSameProgram)
{
    const WalkedJob jobs[] = {
        {"1/2-14 NPT internal, length typed 20 mm",
         [](RealProgram& app) {
             ChooseType(app, 0);
             ChooseStandard(app, QStringLiteral("NPT"));
             ChooseInList(app, QStringLiteral("cboPitch"), QStringLiteral("14"));
             ChooseInList(app, QStringLiteral("cboNTS"), QStringLiteral("1/2"));
             TypeInto(app.Box(QStringLiteral("txtLength")), QStringLiteral("20"));
         },
         0, false},
        {"M16 x 1.5 external, Do 16.0004 and length 20.25 typed, the second tool, two passes",
         [](RealProgram& app) {
             ChooseType(app, 2);
             ChooseStandard(app, QStringLiteral("ISO Metric"));
             ChooseInList(app, QStringLiteral("cboPitch"), QStringLiteral("1.5"));
             TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("16.0004"));
             TypeInto(app.Box(QStringLiteral("txtLength")), QStringLiteral("20.25"));
         },
         1, true},
    };
    for (const WalkedJob& job : jobs) {
        SCOPED_TRACE(job.name);
        RealProgram app;
        ASSERT_TRUE(app.Start());
        ASSERT_NO_FATAL_FAILURE(job.measurements(app));
        const QString lengthText = app.Box(QStringLiteral("txtLength"))->text();
        const QString majorText = app.Box(QStringLiteral("txtD0"))->text();
        const double length = ThreadData().Length();
        ASSERT_NO_FATAL_FAILURE(WalkFromMethod(app, job.toolRow, job.twoPasses));
        const QString holder = ToolingData().Holder();
        app.Finish();
        ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
        const QString program = ProgramText(app);
        const QStringList summary = SummaryLines(app);
        ASSERT_TRUE(summary.contains(GetText(1284) + QStringLiteral(" = ") + NumberText(length) + QStringLiteral(" mm")));

        ASSERT_NO_FATAL_FAILURE(RestartAndWalkOn(app));
        // The boxes read what was typed (in the step's own display form where it loses nothing).
        EXPECT_EQ(app.Box(QStringLiteral("txtLength"))->text().toDouble(), lengthText.toDouble());
        if (app.Box(QStringLiteral("txtD0"))->isVisible()) {
            EXPECT_EQ(app.Box(QStringLiteral("txtD0"))->text().toDouble(), majorText.toDouble());
        }
        EXPECT_EQ(ThreadData().Length(), length);
        EXPECT_EQ(ToolingData().Holder(), holder);
        EXPECT_EQ(app.Box(QStringLiteral("txtSpeed"))->text(), QStringLiteral("123"));
        EXPECT_EQ(app.Box(QStringLiteral("txtFeed"))->text(), QStringLiteral("0.07"));
        EXPECT_EQ(app.Box(QStringLiteral("txtEntranceFeed"))->text(), QStringLiteral("40"));
        EXPECT_EQ(app.Box(QStringLiteral("txtRetraction"))->text(), QStringLiteral("150"));
        app.Finish();
        ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
        EXPECT_EQ(ProgramText(app), program);
        EXPECT_EQ(SummaryLines(app), summary);
    }
}

TEST(RestartKeepsTheJob, AnotherStandardAfterRestartStartsItsMeasurementsAfresh)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated);
    app.next->click();  // Restart
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 1);
    ASSERT_NO_FATAL_FAILURE(ChooseStandard(app, QStringLiteral("American UN")));
    EXPECT_EQ(ThreadData().Standard(), QStringLiteral("UN"));
    EXPECT_EQ(ThreadData().MajorDia(), 0.0);
    EXPECT_EQ(ThreadData().Length(), 0.0);
    EXPECT_FALSE(app.next->isEnabled());
}

// ---- Restart brings back only what still holds ------------------------------------------------

// A job walked from the thread type list to the operation step: the thread, then the tool of the
// list whose family, holder and insert match (each left out when null).
struct ToolJob {
    const char* name;
    int threadType;        // row of the thread type list: 0 internal, 2 external right hand
    const char* standard;  // as the standard list shows it
    const char* pitch;     // written with "."; the list may show the user's separator
    const char* size;      // the nominal size of a taper pipe thread; null: Do 16 and length 20 typed
    const char* family;
    const char* holder;
    const char* insert;
};

const ToolJob kNpt2InchExternalInsert{"2\" NPT external, WRV500-4 / QV11.5NPT", 2, "NPT", "11.5", "2", nullptr,
                                      "WRV500-4", "QV11.5NPT"};
const ToolJob kM16x15InternalSolid{"M16 x 1.5 internal, WPKM100-1.5ISO", 0, "ISO Metric", "1.5", nullptr, nullptr,
                                   "WPKM100-1.5ISO", nullptr};
const ToolJob kM16x1InternalSolid{"M16 x 1 internal, the first chamfering cutter", 0, "ISO Metric", "1", nullptr, "WPK",
                                  nullptr, nullptr};

void ChooseListedNumber(RealProgram& app, const QString& list, const char* number)
{
    auto* box = app.Find<QComboBox>(list);
    QString text = QString::fromLatin1(number);
    if (box->findText(text) < 0)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    ASSERT_NO_FATAL_FAILURE(ChooseInList(app, list, text));
}

// From the thread type step (page 0) to the operation step, changing only what the job names.
void WalkToolJob(RealProgram& app, const ToolJob& job)
{
    ASSERT_EQ(app.wizard->Tab(), 0);
    ASSERT_NO_FATAL_FAILURE(ChooseType(app, job.threadType));
    ASSERT_NO_FATAL_FAILURE(ChooseStandard(app, QString::fromLatin1(job.standard)));
    ASSERT_NO_FATAL_FAILURE(ChooseListedNumber(app, QStringLiteral("cboPitch"), job.pitch));
    if (job.size) {
        ASSERT_NO_FATAL_FAILURE(ChooseInList(app, QStringLiteral("cboNTS"), QString::fromLatin1(job.size)));
    } else {
        TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("16"));
        TypeInto(app.Box(QStringLiteral("txtLength")), QStringLiteral("20"));
    }
    ASSERT_NO_FATAL_FAILURE(app.ClimbToTooling());
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    const auto matches = [&](int r, int column, const char* wanted) {
        return !wanted || tools->model()->index(r, column).data().toString() == QString::fromLatin1(wanted);
    };
    int row = -1;
    for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r)
        if (matches(r, 0, job.family) && matches(r, 1, job.holder) && matches(r, 2, job.insert))
            row = r;
    ASSERT_GE(row, 0) << "the tool is not offered";
    tools->setCurrentIndex(tools->model()->index(row, 1));
    for (int i = 0; i < 4 && app.wizard->Tab() != 8; ++i)
        app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 8) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Activate();
}

// What the operation step shows.
struct OperationShown {
    QString carbide, speed, feed, feedLabel, retraction, entranceFeed;
};

OperationShown ShownOperation(RealProgram& app)
{
    return {app.Box(QStringLiteral("txtCarbide"))->text(), app.Box(QStringLiteral("txtSpeed"))->text(),
            app.Box(QStringLiteral("txtFeed"))->text(), app.Find<QLabel>(QStringLiteral("lblFeed"))->text(),
            app.Box(QStringLiteral("txtRetraction"))->text(), app.Box(QStringLiteral("txtEntranceFeed"))->text()};
}

void ExpectSameOperation(const OperationShown& shown, const OperationShown& fresh)
{
    EXPECT_EQ(shown.carbide, fresh.carbide);
    EXPECT_EQ(shown.speed, fresh.speed);
    EXPECT_EQ(shown.feed, fresh.feed);
    EXPECT_EQ(shown.feedLabel, fresh.feedLabel);
    EXPECT_EQ(shown.retraction, fresh.retraction);
    EXPECT_EQ(shown.entranceFeed, fresh.entranceFeed);
}

// Two tools whose speeds grids list the same rows (the solid chamfering cutter and the WRV insert
// both offer K20, NQB and NQX at the same speeds) recommend different feeds. After Restart the
// second tool's operation step is entered as after a fresh start, and Finish writes the fresh
// start's program.
TEST(RestartKeepsTheJob, AnotherToolWithTheSameSpeedsRowsIsEnteredAsAfterAFreshStart)
{
    struct Case {
        const char* locale;
        ToolJob first;
        ToolJob second;
    };
    const Case cases[] = {
        {"en_US.UTF-8", kNpt2InchExternalInsert, kM16x15InternalSolid},
        {"fr_FR.UTF-8", kM16x1InternalSolid, kNpt2InchExternalInsert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.first.name + ", then " + c.second.name);
        OperationShown fresh;
        QString freshProgram;
        {
            ResetJob();  // a new process: the records as they start
            RealProgram app(c.locale);
            ASSERT_TRUE(app.Start());
            ASSERT_NO_FATAL_FAILURE(WalkToolJob(app, c.second));
            fresh = ShownOperation(app);
            app.Finish();
            ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
            freshProgram = ProgramText(app);
        }
        ResetJob();
        RealProgram app(c.locale);
        ASSERT_TRUE(app.Start());
        ASSERT_NO_FATAL_FAILURE(WalkToolJob(app, c.first));
        const OperationShown first = ShownOperation(app);
        ASSERT_NE(first.feed, fresh.feed) << "the two tools recommend the same feed";
        app.Finish();
        ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
        ASSERT_EQ(app.next->text(), GetText(1023));
        app.next->click();  // Restart

        ASSERT_NO_FATAL_FAILURE(WalkToolJob(app, c.second));
        ExpectSameOperation(ShownOperation(app), fresh);
        app.Finish();
        ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
        EXPECT_EQ(ProgramText(app), freshProgram);
    }
}

// ---- No placeholder in the summary -------------------------------------------------------------

void ExpectNoPlaceholder(RealProgram& app, const char* where)
{
    for (const QString& line : SummaryLines(app))
        EXPECT_FALSE(line.contains(QStringLiteral("9999"))) << where << ": " << line.toStdString();
}

TEST(SummaryPlaceholders, NoStepShowsTheMarkOfAMinorDiameterWithoutFormula)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    // External ACME has no minor diameter formula; the record marks it, the summary shows none.
    ASSERT_NO_FATAL_FAILURE(ChooseType(app, 2));
    ASSERT_NO_FATAL_FAILURE(ChooseStandard(app, QStringLiteral("ACME")));
    ExpectNoPlaceholder(app, "ACME chosen");
    EXPECT_EQ(LineText(app, 1239), GetText(1239));
    auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
    ASSERT_GT(pitch->count(), 0);
    pitch->setCurrentIndex(0);
    TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("25.4"));
    ASSERT_EQ(ThreadData().MinorDia(), 9999);
    ExpectNoPlaceholder(app, "ACME Do typed");
    EXPECT_EQ(LineText(app, 1239), GetText(1239));

    // Back to the standard step and on with ISO: the standard is applied, Do not typed yet.
    app.back->click();
    app.back->click();
    ASSERT_EQ(app.wizard->Tab(), 0);
    ASSERT_NO_FATAL_FAILURE(ChooseType(app, 0));
    ASSERT_NO_FATAL_FAILURE(ChooseStandard(app, QStringLiteral("ISO Metric")));
    ExpectNoPlaceholder(app, "ISO chosen");
    EXPECT_EQ(LineText(app, 1239), GetText(1239));
}

TEST(SummaryPlaceholders, RestartOfAStandardThreadShowsItsDiametersNotAMark)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated);
    const QString minor = LineText(app, 1239);
    ASSERT_NE(minor, GetText(1239));
    app.next->click();  // Restart
    for (int i = 0; i < 3; ++i) {
        app.next->click();
        ExpectNoPlaceholder(app, "after Restart");
        EXPECT_EQ(LineText(app, 1239), minor) << app.wizard->Tab();
    }
}

// ---- The 1/16" taper pipe size chosen by a pitch -----------------------------------------------

TEST(SixteenthInchBySize, APitchThatSelectsTheSizeSaysSoAsTheHandChoiceDoes)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(ChooseType(app, 2));  // external right hand
    ASSERT_NO_FATAL_FAILURE(ChooseStandard(app, QStringLiteral("NPT")));
    auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
    auto* sizes = app.Find<QComboBox>(QStringLiteral("cboNTS"));
    ASSERT_NO_FATAL_FAILURE(ArrowTo(pitch, QStringLiteral("18")));
    // The first size of the 18 list by hand: no message.
    app.fixture.messages.messages.clear();
    ASSERT_NO_FATAL_FAILURE(ArrowTo(sizes, sizes->itemText(0)));
    ASSERT_EQ(sizes->currentIndex(), 0);
    EXPECT_TRUE(app.fixture.messages.messages.isEmpty());

    // Pitch 27 keeps the place in the size list: 1/16", told at once.
    ASSERT_NO_FATAL_FAILURE(ArrowTo(pitch, QStringLiteral("27")));
    ASSERT_EQ(sizes->currentText(), QStringLiteral("1/16"));
    ASSERT_EQ(app.fixture.messages.messages.size(), 1);
    const RecordedMessage byPitch = app.fixture.messages.messages[0];
    EXPECT_EQ(byPitch.text, QStringLiteral(
        "External 1/16\" taper pipe threads cannot be milled: no entry arc fits so small a thread."));

    // The same size chosen by hand: the same message with the same icon and title.
    ASSERT_NO_FATAL_FAILURE(ArrowTo(sizes, QStringLiteral("1/8")));
    app.fixture.messages.messages.clear();
    ASSERT_NO_FATAL_FAILURE(ArrowTo(sizes, QStringLiteral("1/16")));
    ASSERT_EQ(app.fixture.messages.messages.size(), 1);
    EXPECT_EQ(app.fixture.messages.messages[0].text, byPitch.text);
    EXPECT_EQ(app.fixture.messages.messages[0].icon, byPitch.icon);
    EXPECT_EQ(app.fixture.messages.messages[0].title, byPitch.title);
    EXPECT_EQ(byPitch.icon, MessageIcon::Exclamation);

    // A pitch whose list puts another size there says nothing.
    app.fixture.messages.messages.clear();
    ASSERT_NO_FATAL_FAILURE(ArrowTo(pitch, QStringLiteral("18")));
    EXPECT_TRUE(app.fixture.messages.messages.isEmpty());
}

// ---- Result lines follow the inputs ------------------------------------------------------------

// The spindle speed line as the inputs now give it, or the label alone.
bool SpindleSpeedLineFollows(RealProgram& app)
{
    const QString line = LineText(app, 1276);
    if (line == GetText(1276))
        return true;
    const double n = OperationData().V_CuttingSpeed() * 1000 / (ToolingData().D2() * kPiSevenDecimals);
    return line == GetText(1276) + QStringLiteral(" = ") + NumberText(Int(n)) + QStringLiteral(" ") + GetText(1158);
}

TEST(ResultLinesFollowTheInputs, AChangedSpeedLeavesNoApproachFeedOfTheSpeedBefore)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated);
    ASSERT_NE(LineText(app, 1277), GetText(1277));
    ASSERT_NE(LineText(app, 1276), GetText(1276));

    app.Find<QSpinBox>(QStringLiteral("UpDown1(0)"))->stepBy(10);
    // Every line worked out by Finish: the label alone, or worked out again from the new speed.
    for (int id : kResultLineTexts) {
        if (id != 1276) {
            EXPECT_EQ(LineText(app, id), GetText(id)) << id;
        }
    }
    EXPECT_TRUE(SpindleSpeedLineFollows(app)) << LineText(app, 1276).toStdString();

    // A box without a speed leaves no spindle speed of the speed before.
    TypeInto(app.Box(QStringLiteral("txtSpeed")), QStringLiteral("0"));
    EXPECT_EQ(LineText(app, 1276), GetText(1276));
}

TEST(ResultLinesFollowTheInputs, AnotherToolLeavesNoSpindleSpeedOfTheToolBefore)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    TypeInto(app.Box(QStringLiteral("txtSpeed")), QStringLiteral("140"));
    ASSERT_NE(LineText(app, 1276), GetText(1276));
    ASSERT_TRUE(SpindleSpeedLineFollows(app));
    const double d2 = ToolingData().D2();

    // Back to the tooling step, and a tool of another diameter.
    for (int i = 0; i < 3 && app.wizard->Tab() != 4; ++i)
        app.back->click();
    ASSERT_EQ(app.wizard->Tab(), 4);
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    int other = -1;
    for (int r = 0; r < tools->model()->rowCount() && other < 0; ++r) {
        tools->setCurrentIndex(tools->model()->index(r, 1));
        if (ToolingData().D2() != d2)
            other = r;
    }
    ASSERT_GE(other, 0) << "no tool of another diameter";
    EXPECT_TRUE(SpindleSpeedLineFollows(app)) << LineText(app, 1276).toStdString();
    // Also with the thread changed.
    app.back->click();
    app.back->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("18"));
    EXPECT_TRUE(SpindleSpeedLineFollows(app)) << LineText(app, 1276).toStdString();
    for (int id : kResultLineTexts) {
        if (id != 1276) {
            EXPECT_EQ(LineText(app, id), GetText(id)) << id;
        }
    }
}

} // namespace
} // namespace zq::test
