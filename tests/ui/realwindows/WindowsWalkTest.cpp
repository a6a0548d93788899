// The windows as a machinist meets them, through the real widgets as start-up builds them: Tab
// through every step, a refused Finish, the summary of a chamfer job, Restart of a conical job,
// Qt's own texts in the program's language and the program view's font.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "core/SummarySink.h"
#include "core/VbNumbers.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/main/FrmTree.h"
#include "ui/main/ResultCommands.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidgetItem>

namespace zq::test {
namespace {

// ---- Tab order --------------------------------------------------------------------------------

// The control a focused widget belongs to: the inner line edit of a combo or spin box is that box.
QWidget* ControlOf(QWidget* widget)
{
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
        return parent;
    return widget;
}

// Whether `a` stands before `b` as the page is read: of their first ancestors below the page
// that differ, one wholly above the other comes first, and of two side by side the left one.
bool StandsBefore(QWidget* a, QWidget* b, QWidget* page)
{
    QList<QWidget*> chainA;
    QList<QWidget*> chainB;
    for (QWidget* w = a; w && w != page; w = w->parentWidget())
        chainA.prepend(w);
    for (QWidget* w = b; w && w != page; w = w->parentWidget())
        chainB.prepend(w);
    qsizetype i = 0;
    while (i < chainA.size() && i < chainB.size() && chainA[i] == chainB[i])
        ++i;
    if (i == chainA.size() || i == chainB.size())
        return i == chainA.size() && i != chainB.size();
    const QRect ra = chainA[i]->geometry();
    const QRect rb = chainB[i]->geometry();
    const int slack = 2;
    if (ra.y() + ra.height() <= rb.y() + slack)
        return true;
    if (rb.y() + rb.height() <= ra.y() + slack)
        return false;
    return ra.x() < rb.x();
}

// Every control of the page Tab can stop at (shown, enabled, taking Tab focus itself), in the
// order the page is read.
QList<QWidget*> ReadingOrder(QWidget* page)
{
    QList<QWidget*> left;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        QWidget* control = ControlOf(w);
        if (!left.contains(control))
            left << control;
    }
    QList<QWidget*> ordered;
    while (!left.isEmpty()) {
        qsizetype pick = 0;
        for (qsizetype i = 0; i < left.size(); ++i) {
            bool first = true;
            for (qsizetype j = 0; j < left.size() && first; ++j)
                first = j == i || !StandsBefore(left[j], left[i], page);
            if (first) {
                pick = i;
                break;
            }
        }
        ordered << left.takeAt(pick);
    }
    return ordered;
}

// The page's controls in the order Tab visits them, from the first control of the page.
QList<QWidget*> TabOrder(QWidget* page, QWidget* first)
{
    QList<QWidget*> visited;
    first->setFocus(Qt::TabFocusReason);
    QWidget* last = nullptr;
    for (int i = 0; i < 300; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == last)
            break;  // Tab went nowhere
        last = focused;
        QWidget* control = ControlOf(focused);
        if (page->isAncestorOf(control)) {
            if (visited.contains(control))
                break;  // round once
            visited << control;
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
}

QStringList Names(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets)
        names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names;
}

class TabOrderCheck {
public:
    explicit TabOrderCheck(RealProgram& app) : m_app(app) {}

    // Tab through the step shown now and compare with the order its controls stand in.
    void Check(const QString& where)
    {
        SCOPED_TRACE(where.toStdString());
        auto* pages = m_app.Find<QStackedWidget>(QStringLiteral("sstWizard"));
        ASSERT_NE(pages, nullptr);
        QWidget* page = pages->currentWidget();
        m_app.Activate();
        const QList<QWidget*> expected = ReadingOrder(page);
        ASSERT_FALSE(expected.isEmpty()) << "no control to type into on " << where.toStdString();
        const QStringList visited = Names(TabOrder(page, expected.first()));
        EXPECT_EQ(visited, Names(expected)) << where.toStdString() << "\n  Tab:    " << visited.join(u' ').toStdString()
                                            << "\n  screen: " << Names(expected).join(u' ').toStdString();
        ++checked;
    }

    int checked = 0;

private:
    RealProgram& m_app;
};

QListWidgetItem* StandardItem(RealProgram& app, const QString& name)
{
    auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> found = standards->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Special-tooling mode: the standard list offers every standard, the typed ones too.
void OfferEveryStandard()
{
    SaveSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue, QStringLiteral("1"));
}

TEST(TabOrder, TabGoesThroughEveryBoxOfEveryStepInTheOrderTheBoxesStand)
{
    RealProgram app;
    OfferEveryStandard();
    ASSERT_TRUE(app.Start());
    TabOrderCheck tab(app);

    // The thread type and the standard.
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    tab.Check(QStringLiteral("thread type"));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 1);
    tab.Check(QStringLiteral("standard"));

    // The measurements step as every standard lays it out, internal and external.
    auto* standards = app.Find<QListWidget>(QStringLiteral("lstStandard"));
    for (int side : {0, 2}) {
        app.wizard->SetTab(0);
        app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(side);
        app.next->click();
        ASSERT_EQ(app.wizard->Tab(), 1);
        for (int row = 0; row < standards->count(); ++row) {
            const QString name = standards->item(row)->text();
            standards->setCurrentRow(row);
            app.next->click();
            ASSERT_EQ(app.wizard->Tab(), 2) << name.toStdString();
            tab.Check(QStringLiteral("measurements, %1 %2").arg(side == 0 ? u"internal" : u"external", name));
            app.back->click();
            ASSERT_EQ(app.wizard->Tab(), 1);
        }
    }

    // The rest of the steps on the way to Finish, an M16 x 1.5 internal thread.
    app.wizard->SetTab(0);
    app.fixture.messages.messages.clear();
    ASSERT_NO_FATAL_FAILURE(app.WalkToTooling());
    tab.Check(QStringLiteral("tooling"));
    app.back->click();
    ASSERT_EQ(app.wizard->Tab(), 3);
    tab.Check(QStringLiteral("method"));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 4);
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    ASSERT_GT(tools->model()->rowCount(), 0);
    tools->setCurrentIndex(tools->model()->index(0, 1));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 5);
    tab.Check(QStringLiteral("path type"));
    app.wizard->SetTab(6);
    ASSERT_EQ(app.wizard->Tab(), 6);
    tab.Check(QStringLiteral("effective inserts"));
    app.wizard->SetTab(8);
    ASSERT_EQ(app.wizard->Tab(), 8);
    tab.Check(QStringLiteral("operation"));
    ASSERT_TRUE(StandardItem(app, QStringLiteral("OTHER CONICAL")));

    // The chamfer step as a chamfering cutter opens it, with the chamfer chosen.
    app.wizard->SetTab(4);
    ASSERT_EQ(app.wizard->Tab(), 4);
    int row = -1;
    for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r)
        if (tools->model()->index(r, 1).data().toString() == QStringLiteral("WPKM100-1.5ISO"))
            row = r;
    ASSERT_GE(row, 0);
    tools->setCurrentIndex(tools->model()->index(row, 1));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 5);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 7) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Find<QAbstractButton>(QStringLiteral("optWithChamfer"))->click();
    tab.Check(QStringLiteral("chamfer"));
    EXPECT_EQ(tab.checked, 2 + 2 * standards->count() + 6);
}

// The tooling step with the fields of a tool described by hand, as an "OTHER PARALLEL" thread
// opens it, and the measurements step of that thread filled in.
TEST(TabOrder, TheFieldsOfAToolDescribedByHandFollowTheScreenToo)
{
    RealProgram app;
    OfferEveryStandard();
    ASSERT_TRUE(app.Start());
    TabOrderCheck tab(app);
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    app.next->click();
    QListWidgetItem* other = StandardItem(app, QStringLiteral("OTHER PARALLEL"));
    ASSERT_NE(other, nullptr);
    app.Find<QListWidget>(QStringLiteral("lstStandard"))->setCurrentItem(other);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    TypeInto(app.Box(QStringLiteral("txtPitch")), QStringLiteral("1.5"));
    TypeInto(app.Box(QStringLiteral("txtD0")), QStringLiteral("16"));
    TypeInto(app.Box(QStringLiteral("txtDi")), QStringLiteral("14"));
    TypeInto(app.Box(QStringLiteral("txtLength")), QStringLiteral("20"));
    tab.Check(QStringLiteral("measurements, typed"));
    ASSERT_NO_FATAL_FAILURE(app.ClimbToTooling());
    ASSERT_TRUE(app.Box(QStringLiteral("txtD2"))->isVisible());
    tab.Check(QStringLiteral("tooling, a tool described by hand"));
    EXPECT_EQ(tab.checked, 2);
}

// ---- A refused Finish ---------------------------------------------------------------------------

QString LineText(RealProgram& app, int textId)
{
    QTreeWidgetItem* line = app.tree->Node(SummaryKey::Text(textId));
    return line ? line->text(0) : QStringLiteral("<no line %1>").arg(textId);
}

// 1/16-27 NPT external right hand: the thread steps through the lists, the first material, the
// first tool offered and the steps after it as they come, up to the operation step.
void WalkSmallNptExternal(RealProgram& app)
{
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(2);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 1);
    QListWidgetItem* npt = StandardItem(app, QStringLiteral("NPT"));
    ASSERT_NE(npt, nullptr);
    app.Find<QListWidget>(QStringLiteral("lstStandard"))->setCurrentItem(npt);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
    ASSERT_GE(pitch->findText(QStringLiteral("27")), 0);
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("27")));
    auto* sizes = app.Find<QComboBox>(QStringLiteral("cboNTS"));
    ASSERT_GE(sizes->findText(QStringLiteral("1/16")), 0);
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("1/16")));
    app.next->click();
    if (app.wizard->Tab() == 2)
        return;  // refused on the measurements step
    ASSERT_EQ(app.wizard->Tab(), 3) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Find<QAbstractButton>(QStringLiteral("optMethod(0)"))->click();
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 4);
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    ASSERT_GT(tools->model()->rowCount(), 0);
    tools->setCurrentIndex(tools->model()->index(0, 1));
    for (int i = 0; i < 4 && app.wizard->Tab() != 8; ++i)
        app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 8) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Activate();
}

// The result lines read as a changed input leaves them: the label alone, no number.
void ExpectResultLinesEmpty(RealProgram& app)
{
    for (int id : kResultLineTexts) {
        if (app.tree->Node(SummaryKey::Text(id))) {  // a conical thread has no clearance line
            EXPECT_EQ(LineText(app, id), GetText(id)) << id;
        }
    }
}

// The 1/16-27 NPT external thread, refused before any program: no result line shows a number.
TEST(RefusedFinish, ARefusedSmallConicalThreadLeavesTheResultLinesEmptyAndNoNegativeTime)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    app.fixture.messages.messages.clear();
    WalkSmallNptExternal(app);
    ASSERT_FALSE(app.fixture.messages.messages.isEmpty()) << "the small external NPT thread is refused";
    if (app.wizard->Tab() == 8) {
        app.Finish();
    }
    ASSERT_FALSE(Job().ProgramGenerated);
    ExpectResultLinesEmpty(app);
    EXPECT_FALSE(LineText(app, 1271).contains(u'-')) << LineText(app, 1271).toStdString();
    EXPECT_EQ(app.program->ProgramText(), GetText(1285));
}

TEST(RefusedFinish, AFeedTooLargeToWriteWholeIsRefusedByFinish)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    // Within the speed's range, but a feed per tooth that no feed word can carry whole.
    TypeInto(app.Box(QStringLiteral("txtFeed")), QStringLiteral("99999999999999"));
    app.fixture.messages.messages.clear();
    app.Finish();
    EXPECT_FALSE(Job().ProgramGenerated);
    ASSERT_EQ(app.fixture.messages.messages.size(), 1);
    EXPECT_TRUE(app.fixture.messages.messages[0].text.contains(GetText(1275)))
        << app.fixture.messages.messages[0].text.toStdString();
    EXPECT_EQ(app.program->ProgramText(), GetText(1285));
    ExpectResultLinesEmpty(app);
}

} // namespace
} // namespace zq::test

namespace zq::test {
namespace {

// ---- The summary of a chamfer job ---------------------------------------------------------------

// M16 x 1.5 internal, 20 long, the chamfering cutter WPKM100-1.5ISO, two passes, with the chamfer
// as the chamfer step proposes it (its default gap untouched), Fanuc.
void WalkChamferJob(RealProgram& app)
{
    ASSERT_NO_FATAL_FAILURE(app.WalkToTooling());
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    int row = -1;
    for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r)
        if (tools->model()->index(r, 1).data().toString() == QStringLiteral("WPKM100-1.5ISO"))
            row = r;
    ASSERT_GE(row, 0);
    tools->setCurrentIndex(tools->model()->index(row, 1));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 5);
    app.Find<QAbstractButton>(QStringLiteral("optTwoPasses"))->click();
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 7) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Find<QAbstractButton>(QStringLiteral("optWithChamfer"))->click();
    ASSERT_EQ(ToolingData().WPKPathType(), QStringLiteral("With Chamfer"));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 8) << app.fixture.messages.messages.value(0).text.toStdString();
    app.Find<QAbstractButton>(QStringLiteral("optController(0)"))->click();
    app.Activate();
}

TEST(SummaryOfAProgram, HoldsEveryChamferValueTheProgramWasWrittenWith)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(WalkChamferJob(app));
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
    const clsTooling& tooling = ToolingData();
    ASSERT_EQ(tooling.ChamferGap(), 0.02);
    const QString text = app.tree->CreateText();
    // Every chamfer line with the value the program used.
    const struct {
        int label;
        double value;
    } lines[] = {{1255, tooling.ChamferLargeDiameter()}, {1256, tooling.ChamferGap()},
                 {1257, tooling.ChamferLowestPoint()}};
    for (const auto& line : lines) {
        const QString expected = GetText(line.label) + QStringLiteral(" = ") + NumberText(line.value);
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
}

TEST(SummaryOfAProgram, HoldsThePassChoiceTheWizardStartedWith)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());  // one pass, as the wizard starts
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
    const QString text = app.tree->CreateText();
    for (const QString& expected : {GetText(1267) + QStringLiteral(" = 1"), GetText(1268) + QStringLiteral(" = 100 %"),
                                    GetText(1269) + QStringLiteral(" = 0 %")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

// ---- Restart of a conical job -------------------------------------------------------------------

TEST(RestartOfAConicalJob, TheNominalSizeListShowsTheSizeTheSummaryShows)
{
    RealProgram app;
    ASSERT_TRUE(app.Start());
    app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    app.next->click();
    QListWidgetItem* npt = StandardItem(app, QStringLiteral("NPT"));
    ASSERT_NE(npt, nullptr);
    app.Find<QListWidget>(QStringLiteral("lstStandard"))->setCurrentItem(npt);
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    auto* pitch = app.Find<QComboBox>(QStringLiteral("cboPitch"));
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("14")));
    auto* sizes = app.Find<QComboBox>(QStringLiteral("cboNTS"));
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("1/2")));
    ASSERT_EQ(ThreadData().NTS(), QStringLiteral("1/2"));
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 3);
    app.Find<QAbstractButton>(QStringLiteral("optMethod(0)"))->click();
    app.next->click();
    auto* tools = app.Find<QTableView>(QStringLiteral("grdTools"));
    ASSERT_GT(tools->model()->rowCount(), 0);
    tools->setCurrentIndex(tools->model()->index(0, 1));
    for (int i = 0; i < 4 && app.wizard->Tab() != 8; ++i)
        app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 8);
    app.Activate();
    app.Finish();
    ASSERT_TRUE(Job().ProgramGenerated) << app.fixture.messages.messages.value(0).text.toStdString();
    ASSERT_EQ(app.next->text(), GetText(1023));

    app.next->click();  // Restart
    ASSERT_EQ(app.wizard->Tab(), 0);
    app.next->click();
    app.next->click();
    ASSERT_EQ(app.wizard->Tab(), 2);
    EXPECT_EQ(LineText(app, 1282), GetText(1282) + QStringLiteral(" = 1/2"));
    EXPECT_EQ(sizes->currentText(), QStringLiteral("1/2"));
    EXPECT_EQ(pitch->currentText(), QStringLiteral("14"));
    // Next goes on with the same thread.
    app.next->click();
    EXPECT_EQ(app.wizard->Tab(), 3);
    EXPECT_EQ(ThreadData().NTS(), QStringLiteral("1/2"));
}

// ---- Qt's own texts and the program view's font -------------------------------------------------

// Qt's own text of a standard button in the language in force.
QString CancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST(QtOwnTexts, SpeakTheProgramsLanguageAndFollowTheLanguageMenu)
{
    RealProgram app("de_DE.UTF-8");
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Datei&name:"));
    auto* english = app.main->findChild<QAction*>(QStringLiteral("mnuEnglishLang"));
    auto* local = app.main->findChild<QAction*>(QStringLiteral("mnuLocalLang"));
    ASSERT_TRUE(english && local);
    english->trigger();
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    local->trigger();
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen"));
}

TEST(QtOwnTexts, RussianAndJapaneseToo)
{
    for (const auto& [locale, cancel] : {std::pair{"ru_RU.UTF-8", "Отмена"}, std::pair{"ja_JP.UTF-8", "キャンセル"}}) {
        RealProgram app(locale);
        ASSERT_TRUE(app.Start());
        EXPECT_EQ(CancelText(), QString::fromUtf8(cancel)) << locale;
    }
    RealProgram english("en_US.UTF-8");
    ASSERT_TRUE(english.Start());
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
}

TEST(ProgramViewFont, IsFixedPitchInEveryLanguage)
{
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                               "pl_PL.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8"}) {
        RealProgram app(locale);
        ASSERT_TRUE(app.Start());
        auto* view = app.program->findChild<QPlainTextEdit*>(QStringLiteral("txtCNCProgram"));
        ASSERT_NE(view, nullptr);
        const QFontMetrics metrics(view->font());
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiiii")), metrics.horizontalAdvance(QStringLiteral("MMMMM")))
            << locale << " " << QFontInfo(view->font()).family().toStdString();
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("G01 X1.000")),
                  metrics.horizontalAdvance(QStringLiteral("M30 Y-9999")))
            << locale;
    }
}

} // namespace
} // namespace zq::test
