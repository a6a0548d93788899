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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <gtest/gtest.h>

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

class OnThisScreen : public ::testing::TestWithParam<const char*> {};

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
    QMdiArea* area = p.main->mdiArea();
    QScrollArea* scroller = p.wizard->PageScroller();
    auto* pages = p.wizard->findChild<QStackedWidget*>(QStringLiteral("sstWizard"));
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < frmZQWizard::kPageCount; ++page) {
        pages->setCurrentIndex(page);
        ShowEveryControl(pages->currentWidget());
        SettleLayouts();
        for (ChildRole role : {ChildRole::Tree, ChildRole::Wizard}) {
            const QMdiSubWindow* child = p.main->SubWindow(role);
            EXPECT_TRUE(area->rect().contains(child->geometry()))
                << "page " << page << ": child " << Describe(child->geometry()).toStdString() << " outside "
                << Describe(area->rect()).toStdString();
        }
        if (LargeScreen()) {
            EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << "page " << page;
            EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << "page " << page;
            const QStringList cut = CutTexts(pages->currentWidget());
            EXPECT_TRUE(cut.isEmpty()) << "page " << page << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
        }
        for (QPushButton* button : {p.wizard->BackButton(), p.wizard->NextButton()})
            EXPECT_TRUE(area->rect().contains(RectIn(button, area))) << "page " << page;
        for (QWidget* control : Controls(pages->currentWidget())) {
            // The whole control, not its text cursor (a spin box reports only its cursor to
            // ensureWidgetVisible), scrolled into view as a user would with the scroll bars.
            const QRect whole(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
            scroller->ensureVisible(whole.center().x(), whole.center().y(), whole.width() / 2 + 1,
                                    whole.height() / 2 + 1);
            QApplication::processEvents();
            // In view, or as much of it as the view holds (a list larger than the view).
            const QRect place = RectIn(control, scroller->viewport());
            const QRect shown = place.intersected(scroller->viewport()->rect());
            EXPECT_GE(shown.width(), std::min(place.width(), 24))
                << "page " << page << ": " << control->objectName().toStdString() << " at "
                << Describe(place).toStdString() << " out of the view "
                << Describe(scroller->viewport()->rect()).toStdString();
            EXPECT_GE(shown.height(), std::min(place.height(), 16))
                << "page " << page << ": " << control->objectName().toStdString() << " at "
                << Describe(place).toStdString() << " out of the view "
                << Describe(scroller->viewport()->rect()).toStdString();
            EXPECT_TRUE(area->rect().contains(RectIn(scroller->viewport(), area))) << "page " << page;
        }
        scroller->ensureVisible(0, 0);
    }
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
    ScopedEnvironment language("LC_ALL", QByteArray(GetParam()));
    TempProgramFolder folder;
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    ASSERT_NE(manager, nullptr);
    manager->SetLocalLanguage(true);
    Job().LanguageManager = manager.get();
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
    Job().LanguageManager = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Languages, OnThisScreen, ::testing::ValuesIn(kLocales), LocaleName);
