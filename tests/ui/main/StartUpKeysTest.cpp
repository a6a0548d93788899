// Return pressed again and again while the program starts, on its own splash window, the licence
// text and the two unit questions, in every language: the program comes up with its main window,
// and ends only when the user chooses so.
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "ui/main/MDIForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// The window a key goes to: the modal window in front, else the splash window.
QWidget* KeyWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == QStringLiteral("frmSplash"))
            return widget;
    }
    return nullptr;
}

// Presses Return on whatever start-up shows, as a user impatient to begin does; a unit question
// gets Return twice with nothing chosen before its first choice is clicked.
class ReturnPresser {
public:
    ReturnPresser()
    {
        m_timer.setInterval(15);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Press(); });
        m_timer.start();
    }
    QStringList pressedOn;
    int licencesFromSplash = 0;  // presses on a licence window opened over the splash

private:
    void Press()
    {
        QWidget* window = KeyWindow();
        if (!window)
            return;
        if (window->objectName() == QStringLiteral("frmMeasurments") && ++m_onQuestion % 3 == 0) {
            if (auto* metric = window->findChild<QAbstractButton*>(QStringLiteral("optUM(0)")))
                metric->click();
        }
        if (!pressedOn.contains(window->objectName()))
            pressedOn << window->objectName();
        // The licence start-up shows on the first run stands alone; one over the splash came
        // from a key pressed on the splash.
        QWidget* owner = window->parentWidget();
        if (window->objectName() == QStringLiteral("frmDisclaimer") && owner
            && owner->objectName() == QStringLiteral("frmSplash"))
            ++licencesFromSplash;
        // Posted as the window system delivers keys: whatever the key opens runs in the event
        // loop, not inside this timer.
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                         QStringLiteral("\r")));
        QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                                                         QStringLiteral("\r")));
    }

    QTimer m_timer;
    int m_onQuestion = 0;
};

} // namespace

TEST(StartUpKeys, ReturnOnTheSplashTheLicenceAndTheQuestionsNeverEndsTheProgram)
{
    const char* locales[] = {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8",
                             "pl_PL.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8"};
    for (const char* locale : locales) {
        for (bool firstRun : {true, false}) {
            SCOPED_TRACE(std::string(locale) + (firstRun ? " first run" : " later run"));
            StartUpFixture f(locale);
            if (!firstRun) {
                f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
                f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
            }
            f.environment.dialogs = nullptr;  // the program's own start-up windows
            f.environment.splashMilliseconds = 150;
            std::unique_ptr<ProgramSession> session;
            {
                ReturnPresser presser;
                session = f.Start();
                EXPECT_TRUE(presser.pressedOn.contains(QStringLiteral("frmSplash")));
                // No key on the splash opens the licence (start-up would wait behind it).
                EXPECT_EQ(presser.licencesFromSplash, 0);
                if (firstRun) {
                    EXPECT_TRUE(presser.pressedOn.contains(QStringLiteral("frmDisclaimer")));
                    EXPECT_TRUE(presser.pressedOn.contains(QStringLiteral("frmMeasurments")));
                }
            }
            ASSERT_EQ(session->outcome, StartUpOutcome::Running) << session->error.toStdString();
            ASSERT_TRUE(session->mainWindow);
            QApplication::processEvents();
            EXPECT_TRUE(session->mainWindow->isVisible());
            // Only the question's own reminder to choose, nothing else.
            for (const RecordedMessage& message : f.messages.messages)
                EXPECT_EQ(message.text, GetText(1289));
            EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UM")), QStringLiteral("Metric"));
            // Nothing of start-up is left open in front of the main window.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}
