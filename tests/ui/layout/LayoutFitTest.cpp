// The windows as start-up builds them in each language of the shipped packs: every text of
// every wizard page shows whole, the summary shows its lines without "...", and the children
// keep their mosaic at the sizes they need.
#include "tests/ui/layout/TextFit.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/Settings.h"
#include "ui/main/ArrangeChildWindows.h"
#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

constexpr const char* kLocales[] = {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8",
                                    "pl_PL.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8"};

void Settle()
{
    SettleLayouts();
}

using Program = LaidOutProgram;

class EveryLanguage : public ::testing::TestWithParam<const char*> {};

std::string LocaleName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param).substr(0, 5);
}

} // namespace

// Each page as start-up builds it, then with every control it can show, in each language:
// no label, option, button, frame caption, locked box or grid heading is cut.
TEST_P(EveryLanguage, EveryWizardPageShowsItsTextsWhole)
{
    Program p(GetParam());
    ASSERT_NE(p.wizard, nullptr);
    auto* pages = p.wizard->findChild<QStackedWidget*>(QStringLiteral("sstWizard"));
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < frmZQWizard::kPageCount; ++page) {
        pages->setCurrentIndex(page);
        Settle();
        QStringList cut = CutTexts(pages->currentWidget());
        cut += CutTexts(p.wizard->BackButton()->parentWidget());
        ShowEveryControl(pages->currentWidget());
        Settle();
        cut += CutTexts(pages->currentWidget());
        cut.removeDuplicates();
        EXPECT_TRUE(cut.isEmpty()) << "page " << page << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
        // The wizard window shows the whole page: it is never smaller than the page needs.
        const QMdiSubWindow* frame = p.main->SubWindow(ChildRole::Wizard);
        EXPECT_GE(frame->width(), frame->minimumSizeHint().width()) << "page " << page;
        EXPECT_GE(frame->height(), frame->minimumSizeHint().height()) << "page " << page;
    }
}

// The summary shows every line of the current language whole, without scrolling sideways.
TEST_P(EveryLanguage, TheSummaryShowsEveryLabelWhole)
{
    Program p(GetParam());
    ASSERT_NE(p.tree, nullptr);
    auto* tree = p.tree->findChild<QTreeWidget*>(QStringLiteral("tvwFolders"));
    tree->expandAll();
    Settle();
    const QFontMetrics metrics(tree->font());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect row = tree->visualItemRect(*it);
        const int textRight = row.left() + tree->iconSize().width() + metrics.horizontalAdvance((*it)->text(0));
        EXPECT_LE(textRight, tree->viewport()->width()) << (*it)->text(0).toStdString();
    }
    EXPECT_GE(tree->header()->sectionSize(0), tree->header()->sectionSizeHint(0));
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(kLocales), LocaleName);

// The main window opens showing the summary, the wizard and the program view side by side and
// one under the other at the sizes they need, within a desktop of 1600 x 1000.
TEST(ChildMosaic, TheOpeningSizeHoldsTheChildrenAtTheirNeeds)
{
    ChildNeeds needs;
    needs.treeWidth = 300;
    needs.wizard = QSize(600, 520);
    needs.programHeight = 300;
    EXPECT_EQ(OpeningClientSize(needs, QSize(1580, 920)), QSize(900, 820));
    // A small screen bounds it; the arrangement then grows what must grow.
    EXPECT_EQ(OpeningClientSize(needs, QSize(800, 600)), QSize(800, 600));
}

TEST(ChildMosaic, ALargerMainWindowKeepsTheProportions)
{
    ChildNeeds needs;
    needs.treeWidth = 300;
    needs.wizard = QSize(600, 520);
    needs.programHeight = 280;
    struct Case {
        QSize client;
        int treeWidth, wizardHeight;
    };
    const Case cases[] = {
        {{900, 800}, 300, 520},    // the opening size: the needs
        {{1800, 1600}, 600, 1040}, // twice as large: every part twice as large
        {{600, 500}, 300, 520},    // smaller: never below the needs
        {{1200, 800}, 400, 520},   // wider only: the summary widens, the wizard keeps its height
    };
    for (const Case& c : cases) {
        int treeWidth = 0, wizardHeight = 0;
        ProportionalChildSizes(needs, c.client, treeWidth, wizardHeight);
        EXPECT_EQ(treeWidth, c.treeWidth) << c.client.width() << "x" << c.client.height();
        EXPECT_EQ(wizardHeight, c.wizardHeight) << c.client.width() << "x" << c.client.height();
    }
}

// Where a shown program view goes: under the wizard while the room there holds its least size
// (the wizard keeps its needed height); on a screen too low for that, under the summary when
// the summary's column is wide enough (the wizard keeps the whole right column); else it shares
// the height under the wizard.
TEST(ChildMosaic, TheProgramViewNeverTakesTheWizardsRoomWhereItCanGoElsewhere)
{
    ChildNeeds needs;
    needs.treeWidth = 400;
    needs.wizard = QSize(800, 600);
    needs.programHeight = 360;
    needs.programLeast = QSize(320, 160);
    struct Case {
        const char* name;
        QSize client;
        bool underSummary;
        int wizardHeight, programHeight;
    };
    const Case cases[] = {
        {"room under the wizard", {1200, 900}, false, 600, 0},
        {"exactly the least under it", {1200, 760}, false, 600, 0},
        {"a laptop: too low", {1200, 700}, true, 700, 350},
        {"narrow and low: the summary column too narrow", {900, 700}, false, 467, 0},
        {"too low even for two program views", {1200, 300}, false, 200, 0},
    };
    for (const Case& c : cases) {
        const ChildSizes sizes = FitChildSizes(needs, c.client, true);
        EXPECT_EQ(sizes.programUnderSummary, c.underSummary) << c.name;
        EXPECT_EQ(sizes.wizardHeight, c.wizardHeight) << c.name;
        if (c.underSummary) {
            EXPECT_EQ(sizes.programHeight, c.programHeight) << c.name;
        }
        EXPECT_EQ(sizes.treeWidth + sizes.wizardWidth, c.client.width()) << c.name;
    }
    // Without a program view the wizard keeps its need on the low screen.
    EXPECT_EQ(FitChildSizes(needs, {1200, 700}, false).wizardHeight, 600);
}

// Maximised, the wizard grows taller with the window (its materials list with it); the
// program view keeps the rest.
TEST(ChildMosaic, AMaximisedWindowGivesTheWizardMoreHeight)
{
    Program p("en_US.UTF-8");
    ASSERT_NE(p.main, nullptr);
    p.main->Item(QStringLiteral("mnuWinCNC"))->trigger();
    Settle();
    const int before = p.main->SubWindow(ChildRole::Wizard)->height();
    const QSize client = p.main->mdiArea()->size();
    p.main->resize(p.main->width() + client.width(), p.main->height() + client.height());
    Settle();
    const QMdiSubWindow* wizard = p.main->SubWindow(ChildRole::Wizard);
    const QMdiSubWindow* tree = p.main->SubWindow(ChildRole::Tree);
    EXPECT_GT(wizard->height(), before * 3 / 2);
    EXPECT_EQ(wizard->x(), tree->width());
    EXPECT_GT(p.main->SubWindow(ChildRole::ProgramView)->height(), 0);
}

// The user's own resizing leaves the main window where it is.
TEST(ChildMosaic, ResizingByTheUserDoesNotMoveTheMainWindow)
{
    Program p("en_US.UTF-8");
    ASSERT_NE(p.main, nullptr);
    p.main->move(40, 30);
    Settle();
    const QPoint place = p.main->pos();
    p.main->resize(p.main->width() + 60, p.main->height() + 40);
    Settle();
    EXPECT_EQ(p.main->pos(), place);
}

// The Window menu's check marks follow the windows, however they are shown or hidden.
TEST(ChildMosaic, TheWindowMenuChecksTheProgramViewWhileItIsShown)
{
    Program p("en_US.UTF-8");
    ASSERT_NE(p.main, nullptr);
    QAction* item = p.main->Item(QStringLiteral("mnuWinCNC"));
    EXPECT_FALSE(item->isChecked());
    p.main->SubWindow(ChildRole::ProgramView)->show();  // as Finish shows it
    Settle();
    EXPECT_TRUE(item->isChecked());
    p.main->SubWindow(ChildRole::ProgramView)->close();  // its close box hides it
    Settle();
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(p.main->Item(QStringLiteral("mnuWinWizard"))->isChecked());
    EXPECT_TRUE(p.main->Item(QStringLiteral("mnuWinTree"))->isChecked());
}

// From Japanese to English through the Language menu, back on the first page after the tool
// search (whose please-wait window has a "lbl(0)" of its own): the first page's heading follows.
TEST(ChildMosaic, SwitchingFromJapaneseToEnglishRetitlesTheFirstPage)
{
    Program p("ja_JP.UTF-8");
    ASSERT_NE(p.wizard, nullptr);
    auto* heading = p.wizard->Page(0)->findChild<QLabel*>(QStringLiteral("lbl(0)"));
    ASSERT_NE(heading, nullptr);
    EXPECT_NE(heading->text(), QStringLiteral("The Thread - Type"));
    QPushButton* next = p.wizard->NextButton();
    p.main->findChild<QListWidget*>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    next->click();
    auto* standards = p.main->findChild<QListWidget*>(QStringLiteral("lstStandard"));
    const auto iso = standards->findItems(QStringLiteral("ISO"), Qt::MatchStartsWith);
    ASSERT_FALSE(iso.isEmpty());
    standards->setCurrentItem(iso.first());
    next->click();
    auto* pitch = p.main->findChild<QComboBox*>(QStringLiteral("cboPitch"));
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
    for (const auto& [box, text] : {std::pair{"txtD0", "16"}, std::pair{"txtLength", "20"}}) {
        auto* edit = p.main->findChild<QLineEdit*>(QString::fromLatin1(box));
        edit->setFocus();
        edit->selectAll();
        edit->insert(QString::fromLatin1(text));
    }
    next->click();
    p.main->findChild<QAbstractButton*>(QStringLiteral("optMethod(0)"))->click();
    next->click();
    ASSERT_EQ(p.wizard->Tab(), 4);
    while (p.wizard->Tab() > 0)
        p.wizard->BackButton()->click();
    p.main->Item(QStringLiteral("mnuEnglishLang"))->trigger();
    Settle();
    EXPECT_EQ(heading->text(), QStringLiteral("The Thread - Type"));
    EXPECT_TRUE(CutTexts(p.wizard).isEmpty()) << CutTexts(p.wizard).join(QStringLiteral("\n")).toStdString();
}
