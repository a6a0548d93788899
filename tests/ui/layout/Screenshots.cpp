// A tool, not a test of CTest: walks the wizard as a machinist does in the languages given by
// ZQ_SHOT_LOCALES (default: en_US, de_DE, ja_JP, ru_RU) and writes a picture of the main window
// at every page as it opens, after Finish, and of every page after Finish and after Restart,
// into ZQ_SHOT_DIR, printing where the main window stands on its screen; under a
// real display (xvfb-run -s "-screen 0 1366x768x24") also a picture of the whole screen at each
// step ("-screen"), and pictures of the About window and the licence. Run it under a real
// display (xvfb-run) or offscreen.
#include "tests/ui/layout/TextFit.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/Settings.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmDisclaimer.h"
#include "ui/main/frmSplash.h"
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

using namespace zq;
using namespace zq::test;

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QTest::qWait(50);
}

void Type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    box->insert(text);
}

} // namespace

TEST(Screenshots, EveryPageInTheChosenLanguages)
{
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR", QDir::tempPath() + QStringLiteral("/zq-shots"));
    QDir().mkpath(folder);
    const QStringList locales = qEnvironmentVariable("ZQ_SHOT_LOCALES", QStringLiteral("en_US,de_DE,ja_JP,ru_RU"))
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& locale : locales) {
        const QByteArray name = (locale + QStringLiteral(".UTF-8")).toLatin1();
        StartUpFixture fixture(name.constData());
        fixture.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
        fixture.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
        auto session = fixture.Start();
        ASSERT_EQ(session->outcome, StartUpOutcome::Running);
        MDIForm1& main = *session->mainWindow;
        main.show();
        Settle();
        auto* wizard = main.findChild<frmZQWizard*>();
        auto* next = wizard->NextButton();
        auto shot = [&](const QString& what) {
            Settle();
            const QRect frame = main.frameGeometry();
            const QRect area = main.screen()->availableGeometry();
            std::printf("%s %s: main window %d,%d %dx%d on %d,%d %dx%d%s; page scrolled to %d,%d, focus %s\n",
                        qPrintable(locale), qPrintable(what), frame.x(), frame.y(), frame.width(), frame.height(),
                        area.x(), area.y(), area.width(), area.height(),
                        area.contains(frame) ? "" : "  OFF THE SCREEN",
                        wizard->PageScroller()->horizontalScrollBar()->value(),
                        wizard->PageScroller()->verticalScrollBar()->value(),
                        QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "-");
            main.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, locale, what));
            if (QGuiApplication::platformName() == QStringLiteral("xcb"))
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QStringLiteral("%1/%2-%3-screen.png").arg(folder, locale, what));
            const QStringList cut = CutTexts(&main);
            if (!cut.isEmpty())
                ADD_FAILURE() << locale.toStdString() << " " << what.toStdString() << ":\n  "
                              << cut.join(QStringLiteral("\n  ")).toStdString();
        };
        shot(QStringLiteral("page0"));
        {
            frmSplash about(&main);
            about.ShowAboutButtons();
            about.show();
            Settle();
            about.grab().save(QStringLiteral("%1/%2-about.png").arg(folder, locale));
            frmDisclaimer licence(&main);
            licence.show();
            // As it is read: Continue takes the answer a moment after the window is shown.
            EXPECT_TRUE(QTest::qWaitFor([&] { return licence.TakesAnswer(); }));
            Settle();
            licence.grab().save(QStringLiteral("%1/%2-licence.png").arg(folder, locale));
        }
        main.findChild<QListWidget*>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
        next->click();
        auto* standards = main.findChild<QListWidget*>(QStringLiteral("lstStandard"));
        standards->setCurrentRow(0);
        shot(QStringLiteral("page1"));
        const auto iso = standards->findItems(QStringLiteral("ISO"), Qt::MatchStartsWith);
        if (!iso.isEmpty())
            standards->setCurrentItem(iso.first());
        next->click();
        auto* pitch = main.findChild<QComboBox*>(QStringLiteral("cboPitch"));
        if (pitch->findText(QStringLiteral("1.5")) >= 0)
            pitch->setCurrentIndex(pitch->findText(QStringLiteral("1.5")));
        Type(main.findChild<QLineEdit*>(QStringLiteral("txtD0")), QStringLiteral("16"));
        Type(main.findChild<QLineEdit*>(QStringLiteral("txtLength")), QStringLiteral("20"));
        shot(QStringLiteral("page2"));
        next->click();
        main.findChild<QAbstractButton*>(QStringLiteral("optMethod(0)"))->click();
        shot(QStringLiteral("page3"));
        next->click();
        Settle();
        shot(QStringLiteral("page4"));
        // The chamfering cutter, so that the chamfer page is walked too (else a standard holder).
        auto* tools = main.findChild<QTableView*>(QStringLiteral("grdTools"));
        int chosen = -1;
        for (int r = 0; r < tools->model()->rowCount(); ++r) {
            const QString holder = tools->model()->index(r, 1).data().toString();
            if (holder == QStringLiteral("WPKM100-1.5ISO")
                || (chosen < 0 && tools->model()->index(r, 0).data().toString() == QStringLiteral("Standard")))
                chosen = r;
        }
        if (chosen >= 0)
            tools->setCurrentIndex(tools->model()->index(chosen, 1));
        next->click();
        shot(QStringLiteral("page5"));
        main.findChild<QAbstractButton*>(QStringLiteral("optFullPass"))->click();
        next->click();
        if (wizard->Tab() == 7) {
            shot(QStringLiteral("page7"));
            next->click();
        }
        shot(QStringLiteral("page8"));
        next->click();
        shot(QStringLiteral("finish"));
        // Every page after Finish, as the stacked pages show them, then after Restart.
        auto* pages = wizard->findChild<QStackedWidget*>(QStringLiteral("sstWizard"));
        for (int page = 0; page < frmZQWizard::kPageCount; ++page) {
            pages->setCurrentIndex(page);
            shot(QStringLiteral("finish-page%1").arg(page));
        }
        pages->setCurrentIndex(8);
        next->click();  // Restart
        for (int page = 0; page < frmZQWizard::kPageCount; ++page) {
            pages->setCurrentIndex(page);
            shot(QStringLiteral("restart-page%1").arg(page));
        }
        pages->setCurrentIndex(0);
        // The other language from the first page.
        Settle();
        next->click();
        next->click();
        shot(QStringLiteral("restart-kept-page2"));
        wizard->findChild<QPushButton*>(QStringLiteral("cmdChangeTab(0)"))->click();
        wizard->findChild<QPushButton*>(QStringLiteral("cmdChangeTab(0)"))->click();
        Settle();
        main.Item(QStringLiteral("mnuEnglishLang"))->trigger();
        shot(QStringLiteral("restart-english"));
        main.Item(QStringLiteral("mnuLocalLang"))->trigger();
        main.showMaximized();
        shot(QStringLiteral("maximised"));
        main.showNormal();
        Settle();
    }
}
