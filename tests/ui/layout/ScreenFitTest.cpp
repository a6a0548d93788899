// The windows on the screen of a laptop, in every language: the run's screen is 1366 x 768 or
// 1024 x 768 (the test main's --screen). On the larger one every window and every wizard page
// shows whole, without scrolling; on either one the main window stays on the screen, its
// children stay inside it, and every control of every page can be brought into view.
#include "tests/ui/layout/TextFit.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "localization/LanguageManagerFactory.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/MessageBoxNotifier.h"
#include "ui/main/frmDisclaimer.h"
#include "ui/main/frmMeasurments.h"
#include "ui/main/frmSplash.h"
#include "ui/main/frmWhatsNew.h"
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace zq;
using namespace zq::test;

namespace {

constexpr const char* kLocales[] = {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8",
                                    "pl_PL.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8"};

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A laptop's usual screen: everything shows whole there.
bool LargeScreen()
{
    return Screen().width() >= 1366;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The rectangle of a widget in the coordinates of another.
QRect RectIn(const QWidget* widget, const QWidget* in)
{
    return QRect(widget->mapTo(in, QPoint(0, 0)), widget->size());
}

// The controls a user works with: the page's own named, shown controls that take the focus or a
// click.
QList<QWidget*> Controls(QWidget* page)
{
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !widget->isVisibleTo(page))
            continue;
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget))
            controls << widget;
    }
    return controls;
}

// On the larger screen every page (in its largest state) shows whole, without a scroll bar; on
// either, the children stay inside the main window, Back and Next are in view and every control
// can be scrolled into view.
void ExpectEveryPageInReach(LaidOutProgram& p, const std::string& when)
{
    QMdiArea* area = p.main->mdiArea();
    QScrollArea* scroller = p.wizard->PageScroller();
    auto* pages = p.wizard->findChild<QStackedWidget*>(QStringLiteral("sstWizard"));
    ASSERT_NE(pages, nullptr);
    const int shown = pages->currentIndex();
    for (int page = 0; page < frmZQWizard::kPageCount; ++page) {
        pages->setCurrentIndex(page);
        ShowEveryControl(pages->currentWidget());
        SettleLayouts();
        EXPECT_TRUE(Screen().contains(p.main->frameGeometry()))
            << when << ", page " << page << ": main window " << Describe(p.main->frameGeometry()).toStdString()
            << " on " << Describe(Screen()).toStdString();
        for (ChildRole role : {ChildRole::Tree, ChildRole::Wizard, ChildRole::ProgramView}) {
            const QMdiSubWindow* child = p.main->SubWindow(role);
            if (child->isHidden())
                continue;
            EXPECT_TRUE(area->rect().contains(child->geometry()))
                << when << ", page " << page << ": child " << Describe(child->geometry()).toStdString()
                << " outside " << Describe(area->rect()).toStdString();
        }
        if (LargeScreen()) {
            EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << when << ", page " << page;
            EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << when << ", page " << page;
            const QStringList cut = CutTexts(pages->currentWidget());
            EXPECT_TRUE(cut.isEmpty()) << when << ", page " << page << ":\n  "
                                       << cut.join(QStringLiteral("\n  ")).toStdString();
        }
        for (QPushButton* button : {p.wizard->BackButton(), p.wizard->NextButton()})
            EXPECT_TRUE(area->rect().contains(RectIn(button, area))) << when << ", page " << page;
        for (QWidget* control : Controls(pages->currentWidget())) {
            // The whole control, not its text cursor (a spin box reports only its cursor to
            // ensureWidgetVisible), scrolled into view as a user would with the scroll bars.
            const QRect whole(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
            scroller->ensureVisible(whole.center().x(), whole.center().y(), whole.width() / 2 + 1,
                                    whole.height() / 2 + 1);
            QApplication::processEvents();
            // In view, or as much of it as the view holds (a list larger than the view).
            const QRect place = RectIn(control, scroller->viewport());
            const QRect seen = place.intersected(scroller->viewport()->rect());
            EXPECT_GE(seen.width(), std::min(place.width(), 24))
                << when << ", page " << page << ": " << control->objectName().toStdString() << " at "
                << Describe(place).toStdString() << " out of the view "
                << Describe(scroller->viewport()->rect()).toStdString();
            EXPECT_GE(seen.height(), std::min(place.height(), 16))
                << when << ", page " << page << ": " << control->objectName().toStdString() << " at "
                << Describe(place).toStdString() << " out of the view "
                << Describe(scroller->viewport()->rect()).toStdString();
            EXPECT_TRUE(area->rect().contains(RectIn(scroller->viewport(), area))) << when << ", page " << page;
        }
        scroller->ensureVisible(0, 0);
    }
    pages->setCurrentIndex(shown);
    SettleLayouts();
}

// Scrolls the wizard's page to its far right and bottom, as a user does to reach the last
// controls of a page larger than the window.
void ScrollToTheEnd(frmZQWizard* wizard)
{
    QScrollArea* scroller = wizard->PageScroller();
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
}

// The page the wizard has just opened shows from its top left, or from where the start of the
// control that has the focus (its top left corner, as much of it as half the view holds) comes
// into view.
void ExpectOpenedAtItsStart(frmZQWizard* wizard, const std::string& when)
{
    QScrollArea* scroller = wizard->PageScroller();
    const int across = scroller->horizontalScrollBar()->value();
    const int down = scroller->verticalScrollBar()->value();
    QWidget* focus = QApplication::focusWidget();
    const QWidget* page = wizard->Page(wizard->Tab());
    if (focus && page->isAncestorOf(focus)) {
        const QSize half = scroller->viewport()->size() / 2;
        const QRect start(focus->mapTo(scroller->widget(), QPoint(0, 0)), focus->size().boundedTo(half));
        const QRect view = scroller->viewport()->rect();
        const std::string on = when + ": focus on " + focus->objectName().toStdString();
        // Scrolled no further than the start of the control needs.
        if (start.right() < view.width()) {
            EXPECT_EQ(across, 0) << on;
        }
        if (start.bottom() < view.height()) {
            EXPECT_EQ(down, 0) << on;
        }
        EXPECT_TRUE(view.contains(RectIn(focus, scroller->viewport()).topLeft())) << on << " out of view";
    } else {
        EXPECT_EQ(across, 0) << when;
        EXPECT_EQ(down, 0) << when;
    }
}

// The pitch as the list shows it in the language's decimal separator.
void ChoosePitch(QComboBox* pitch, const char* text)
{
    QString shown = QString::fromLatin1(text);
    int at = pitch->findText(shown);
    if (at < 0)
        at = pitch->findText(shown.replace(QLatin1Char('.'), QLatin1Char(',')));
    ASSERT_GE(at, 0) << text;
    pitch->setCurrentIndex(at);
}

// A machinist's chamfer job, step by step with the Next button: M16 x 1.5 internal right hand
// ISO, 20 mm long, climb, the chamfering coolant-through cutter WPKM100-1.5ISO, one pass, the
// chamfer at its default values, the operation page's defaults, then Finish. `opened` runs on
// every page the wizard opens and on Finish (page -1); before each Next the page is scrolled to
// its end. Stops after the page `last` was opened (-1: after Finish).
void WalkAChamferJob(LaidOutProgram& p, int last, const std::function<void(int page)>& opened)
{
    frmZQWizard* wizard = p.wizard;
    QPushButton* next = wizard->NextButton();
    auto press = [&](int expected) {
        ScrollToTheEnd(wizard);
        next->click();
        SettleLayouts();
        ASSERT_EQ(wizard->Tab(), expected) << "messages: " << p.fixture.messages.messages.size();
        opened(expected);
    };
    opened(0);
    p.main->findChild<QListWidget*>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    press(1);
    auto* standards = p.main->findChild<QListWidget*>(QStringLiteral("lstStandard"));
    const auto iso = standards->findItems(QStringLiteral("ISO Metric"), Qt::MatchExactly);
    ASSERT_FALSE(iso.isEmpty());
    standards->setCurrentItem(iso.first());
    press(2);
    ChoosePitch(p.main->findChild<QComboBox*>(QStringLiteral("cboPitch")), "1.5");
    for (const auto& [name, text] : {std::pair{"txtD0", "16"}, std::pair{"txtLength", "20"}}) {
        auto* box = p.main->findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setFocus();
        box->selectAll();
        box->insert(QString::fromLatin1(text));
    }
    press(3);
    if (last == 3)
        return;
    p.main->findChild<QAbstractButton*>(QStringLiteral("optMethod(0)"))->click();
    press(4);
    auto* tools = p.main->findChild<QTableView*>(QStringLiteral("grdTools"));
    int row = -1;
    for (int r = 0; r < tools->model()->rowCount() && row < 0; ++r) {
        if (tools->model()->index(r, 1).data().toString() == QStringLiteral("WPKM100-1.5ISO"))
            row = r;
    }
    ASSERT_GE(row, 0);
    tools->setCurrentIndex(tools->model()->index(row, 1));
    press(5);
    p.main->findChild<QAbstractButton*>(QStringLiteral("optFullPass"))->click();
    press(7);
    if (last == 7)
        return;
    ASSERT_TRUE(p.main->findChild<QAbstractButton*>(QStringLiteral("optWithChamfer"))->isChecked());
    press(8);
    ScrollToTheEnd(wizard);
    next->click();
    SettleLayouts();
    ASSERT_EQ(next->text(), GetText(1023))
        << "no program: " << (p.fixture.messages.messages.isEmpty()
                                  ? std::string()
                                  : p.fixture.messages.messages.first().text.toStdString());
    opened(-1);
}

// The program view shows a useful part of the program: at least eight lines of forty
// characters.
void ExpectProgramViewReadable(LaidOutProgram& p)
{
    const QMdiSubWindow* program = p.main->SubWindow(ChildRole::ProgramView);
    auto* text = program->findChild<QPlainTextEdit*>(QStringLiteral("txtCNCProgram"));
    ASSERT_NE(text, nullptr);
    const QFontMetrics metrics(text->font());
    const QRect view = text->viewport()->rect().intersected(
        QRect(text->viewport()->mapTo(p.main->mdiArea(), QPoint(0, 0)), text->viewport()->size())
            .intersected(p.main->mdiArea()->rect())
            .translated(-text->viewport()->mapTo(p.main->mdiArea(), QPoint(0, 0))));
    EXPECT_GE(view.height(), 8 * metrics.lineSpacing()) << Describe(program->geometry()).toStdString();
    EXPECT_GE(view.width(), 40 * metrics.horizontalAdvance(QLatin1Char('0')))
        << Describe(program->geometry()).toStdString();
}

class OnThisScreen : public ::testing::TestWithParam<const char*> {};

// The language of a locale in force for the job while it lives: LC_ALL set, the program folder's
// tables read in the local language.
class LocaleLanguage {
public:
    explicit LocaleLanguage(const char* locale)
        : m_locale("LC_ALL", QByteArray(locale)), m_manager(CreateLanguageManager(m_folder.path()))
    {
        if (!m_manager)
            return;
        m_manager->SetLocalLanguage(true);
        Job().LanguageManager = m_manager.get();
    }
    ~LocaleLanguage()
    {
        if (m_manager)
            Job().LanguageManager = nullptr;
    }
    LocaleLanguage(const LocaleLanguage&) = delete;
    LocaleLanguage& operator=(const LocaleLanguage&) = delete;
    bool ok() const { return m_manager != nullptr; }

private:
    ScopedEnvironment m_locale;
    TempProgramFolder m_folder;
    std::unique_ptr<ILanguageManager> m_manager;
};

std::string LocaleName(const ::testing::TestParamInfo<const char*>& info)
{
    return std::string(info.param).substr(0, 5);
}

} // namespace

// The main window opens on the screen, its three children inside it; on the larger screen the
// summary and every page show whole without a scroll bar; on either, every control of every
// page can be scrolled into view inside the main window, and Back and Next are always in view.
TEST_P(OnThisScreen, EveryPageFitsOrScrollsEveryControlIntoView)
{
    LaidOutProgram p(GetParam());
    ASSERT_NE(p.wizard, nullptr);
    // The tooling step as a machinist reaches it: M16 x 1.5 internal right hand, 20 mm long,
    // so that its grid holds the catalogue's tools.
    p.main->findChild<QListWidget*>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
    p.wizard->NextButton()->click();
    auto* standards = p.main->findChild<QListWidget*>(QStringLiteral("lstStandard"));
    const auto iso = standards->findItems(QStringLiteral("ISO"), Qt::MatchStartsWith);
    ASSERT_FALSE(iso.isEmpty());
    standards->setCurrentItem(iso.first());
    p.wizard->NextButton()->click();
    auto* pitch = p.main->findChild<QComboBox*>(QStringLiteral("cboPitch"));
    pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
    for (const auto& [name, text] : {std::pair{"txtD0", "16"}, std::pair{"txtLength", "20"}}) {
        auto* box = p.main->findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setFocus();
        box->selectAll();
        box->insert(QString::fromLatin1(text));
    }
    p.wizard->NextButton()->click();
    p.main->findChild<QAbstractButton*>(QStringLiteral("optMethod(0)"))->click();
    p.wizard->NextButton()->click();
    ASSERT_EQ(p.wizard->Tab(), 4);
    SettleLayouts();
    EXPECT_TRUE(Screen().contains(p.main->frameGeometry()))
        << "main window " << Describe(p.main->frameGeometry()).toStdString() << " on "
        << Describe(Screen()).toStdString();
    ExpectEveryPageInReach(p, "before Finish");
}

// Every page opens at its top left (or where its focused control shows), not where the page
// before was scrolled: on the small screen a machinist scrolls each page to its end before Next.
// After Finish, Restart opens the first page at its top left too.
TEST_P(OnThisScreen, EveryPageOpensAtItsTopLeft)
{
    LaidOutProgram p(GetParam());
    ASSERT_NE(p.wizard, nullptr);
    // The window the user works in has the keyboard focus, as on a desktop.
    p.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.main));
    WalkAChamferJob(p, -1, [&](int page) {
        if (page >= 0)
            ExpectOpenedAtItsStart(p.wizard, "page " + std::to_string(page));
    });
    ScrollToTheEnd(p.wizard);
    p.wizard->NextButton()->click();  // Restart
    SettleLayouts();
    ASSERT_EQ(p.wizard->Tab(), 0);
    ExpectOpenedAtItsStart(p.wizard, "after Restart");
}

// The chamfer page opens with Dc, Dc max and the gap filled in; each value shows in the view,
// in boxes that stay beside their labels however wide the page is.
TEST_P(OnThisScreen, TheChamferBoxesShowTheirValues)
{
    LaidOutProgram p(GetParam());
    ASSERT_NE(p.wizard, nullptr);
    WalkAChamferJob(p, 7, [](int) {});
    if (::testing::Test::HasFatalFailure())
        return;
    QScrollArea* scroller = p.wizard->PageScroller();
    for (const char* name : {"txtChamferLargeDia", "txtChamferMaxDia", "txtChamferGap"}) {
        auto* box = p.wizard->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_FALSE(box->text().isEmpty()) << name;
        // Right-aligned: the value ends at the box's right edge.
        const QRect place = RectIn(box, scroller->viewport());
        EXPECT_TRUE(scroller->viewport()->rect().contains(place))
            << name << " \"" << box->text().toStdString() << "\" at " << Describe(place).toStdString()
            << " out of the view " << Describe(scroller->viewport()->rect()).toStdString();
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->text())) << name;
    }
}

// After Finish the program view is shown beside the summary and the wizard, and every page is
// still whole on the larger screen (in reach on the smaller); so again after Restart. The main
// window stays on the screen at every step.
TEST_P(OnThisScreen, EveryPageStaysWholeAfterFinishAndRestart)
{
    LaidOutProgram p(GetParam());
    ASSERT_NE(p.wizard, nullptr);
    WalkAChamferJob(p, -1, [&](int page) {
        EXPECT_TRUE(Screen().contains(p.main->frameGeometry()))
            << "page " << page << ": main window " << Describe(p.main->frameGeometry()).toStdString() << " on "
            << Describe(Screen()).toStdString();
    });
    if (::testing::Test::HasFatalFailure())
        return;
    const QMdiSubWindow* program = p.main->SubWindow(ChildRole::ProgramView);
    ASSERT_FALSE(program->isHidden());
    ExpectProgramViewReadable(p);
    ExpectEveryPageInReach(p, "after Finish");
    p.wizard->NextButton()->click();  // Restart
    SettleLayouts();
    ASSERT_EQ(p.wizard->Tab(), 0);
    ExpectEveryPageInReach(p, "after Restart");
}

// Spanish on the laptop's screen: the program widens the main window for its children (here
// after the user made it narrow and chose the other language) and centres it; the window system
// then adds its frame and places the window lower than asked. The program keeps it within the
// screen's free area.
TEST(MainWindowOnTheScreen, StaysOnTheScreenWhenTheWindowSystemPlacesItLower)
{
    LaidOutProgram p("es_ES.UTF-8");
    ASSERT_NE(p.main, nullptr);
    p.main->resize(p.main->width() / 2, p.main->height());
    SettleLayouts();
    const int width = p.main->width();
    p.main->Item(QStringLiteral("mnuEnglishLang"))->trigger();
    ASSERT_GT(p.main->width(), width) << "the window does not widen for its children";
    // The frame the window system adds pushes the window down.
    const QRect asked = p.main->frameGeometry();
    p.main->move(asked.x(), Screen().bottom() + 1 - asked.height() + 20);
    SettleLayouts();
    EXPECT_TRUE(Screen().contains(p.main->frameGeometry()))
        << "main window " << Describe(p.main->frameGeometry()).toStdString() << " on "
        << Describe(Screen()).toStdString();
}

// The user makes the main window small: it keeps that size, and the children stay inside it.
TEST_P(OnThisScreen, TheChildrenStayInsideAMainWindowTheUserMadeSmall)
{
    LaidOutProgram p(GetParam());
    ASSERT_NE(p.main, nullptr);
    p.main->SubWindow(ChildRole::ProgramView)->show();  // as Finish shows it
    SettleLayouts();
    p.main->resize(600, 400);
    SettleLayouts();
    EXPECT_EQ(p.main->size(), QSize(600, 400));
    const QRect area = p.main->mdiArea()->rect();
    for (ChildRole role : {ChildRole::Tree, ChildRole::Wizard, ChildRole::ProgramView}) {
        const QRect child = p.main->SubWindow(role)->geometry();
        EXPECT_TRUE(area.contains(child)) << static_cast<int>(role) << ": " << Describe(child).toStdString();
    }
    EXPECT_GT(p.main->SubWindow(ChildRole::ProgramView)->height(), 0);
    // Back and Next stay in view.
    for (QPushButton* button : {p.wizard->BackButton(), p.wizard->NextButton()})
        EXPECT_TRUE(area.contains(RectIn(button, p.main->mdiArea())));
}

// The start-up windows and the About window in each language: on the screen, every text whole.
TEST_P(OnThisScreen, TheStartUpWindowsFitAndShowTheirTextsWhole)
{
    const LocaleLanguage language(GetParam());
    ASSERT_TRUE(language.ok());
    auto check = [](QWidget& window, const char* what) {
        window.show();
        SettleLayouts();
        EXPECT_LE(window.width(), Screen().width()) << what;
        EXPECT_LE(window.height(), Screen().height()) << what;
        const QStringList cut = CutTexts(&window);
        EXPECT_TRUE(cut.isEmpty()) << what << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
        window.hide();
    };
    {
        frmSplash splash;
        check(splash, "splash");
        splash.ShowAboutButtons();
        check(splash, "about");
    }
    {
        frmDisclaimer licence;
        check(licence, "licence");
    }
    {
        frmWhatsNew notes;
        check(notes, "release notes");
    }
    for (const auto& [caption, metric, inch] : {std::tuple{1045, 1131, 1230}, std::tuple{1231, 1132, 1107}}) {
        frmMeasurments units;
        units.SetCaptions(GetText(caption), GetText(metric), GetText(inch));
        check(units, "units");
    }
}

// However short the message, its box is wide enough for the title bar the window system gives
// it: the title in a bold caption font beside the window's icon and three caption buttons (100
// px for the four); and the box stays within the screen.
TEST_P(OnThisScreen, AMessageBoxIsWideEnoughForItsTitle)
{
    const LocaleLanguage language(GetParam());
    ASSERT_TRUE(language.ok());
    MessageBoxNotifier notifier;
    // Short messages: "Gap must be positive", "Invalid value for first pass", a lone "OK".
    const QString texts[] = {GetText(1103), GetText(1117), QStringLiteral("OK")};
    for (const QString& text : texts) {
        QRect box;
        QString title;
        AnswerNextModal([&](QWidget* modal) {
            SettleLayouts();
            box = modal->frameGeometry();
            title = modal->windowTitle();
            if (auto* message = qobject_cast<QMessageBox*>(modal))
                message->button(QMessageBox::Ok)->click();
            else
                modal->close();
        });
        notifier.ShowMessage(text, MessageIcon::Critical, QString());
        EXPECT_EQ(title, QStringLiteral("ZQ CNC Generator"));
        QFont caption = QApplication::font();
        caption.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(caption).horizontalAdvance(title) + 100)
            << text.toStdString() << ": " << Describe(box).toStdString();
        EXPECT_LE(box.width(), Screen().width()) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OnThisScreen, ::testing::ValuesIn(kLocales), LocaleName);
