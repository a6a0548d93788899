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
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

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

// Input for the licence window, queued for it as the window system queues it.
using LicenceInput = std::function<void(QWidget* licence)>;

void QueueKeyFor(QWidget* licence, Qt::Key key, const QString& text = QString())
{
    QWindow* window = licence->windowHandle();
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void QueueClickOnContinue(QWidget* licence)
{
    auto* button = licence->findChild<QPushButton*>(QStringLiteral("cmdContinue"));
    const QPoint at = button->rect().center();
    const QPointF local = button->mapTo(licence, at);
    const QPointF global = button->mapToGlobal(at);
    QWindow* window = licence->windowHandle();
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// Watches the licence window of a first start: queues `early` input for it as it appears (when it
// is shown and again when it is put on the screen), as a key pressed a moment before reaches a
// window that just opened; queues `chosen` input, as a user who has seen it, from a moment on
// until it closes. Tells which of the two closed it. The unit questions are answered with the
// metric system.
class LicenceOnAFirstStart : public QObject {
public:
    LicenceOnAFirstStart(LicenceInput early, LicenceInput chosen)
        : m_early(std::move(early)), m_chosen(std::move(chosen))
    {
        qApp->installEventFilter(this);
        m_user.setInterval(50);
        QObject::connect(&m_user, &QTimer::timeout, [this] { Act(); });
        m_user.start();
    }
    ~LicenceOnAFirstStart() override { qApp->removeEventFilter(this); }

    int shown = 0;               // licence windows that opened
    int earlyDelivered = 0;      // early keys and clicks that reached the open licence
    bool closedEarly = false;    // closed before the user's chosen input was queued
    bool closedByChoice = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()
            && widget->objectName() == QStringLiteral("frmDisclaimer")) {
            m_licence = widget;
            ++shown;
            m_shownFor.start();
            m_exposedOnce = false;
            m_early(widget);
        } else if (m_licence && watched == m_licence->windowHandle()) {
            if (event->type() == QEvent::Expose && !m_exposedOnce && m_licence->windowHandle()->isExposed()) {
                m_exposedOnce = true;
                m_early(m_licence);
            }
            if (!m_choiceQueued && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
                ++earlyDelivered;
        } else if (event->type() == QEvent::Hide && widget && widget == m_licence) {
            (m_choiceQueued ? closedByChoice : closedEarly) = true;
        }
        return false;
    }

private:
    void Act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->objectName() == QStringLiteral("frmMeasurments")) {
            modal->findChild<QAbstractButton*>(QStringLiteral("optUM(0)"))->click();
            modal->findChild<QAbstractButton*>(QStringLiteral("cmdOK"))->click();
        } else if (modal == m_licence && m_shownFor.elapsed() > 600) {
            // A user reads before choosing; the choice is made again until the window goes.
            m_choiceQueued = true;
            m_chosen(modal);
        }
    }

    LicenceInput m_early;
    LicenceInput m_chosen;
    QPointer<QWidget> m_licence;
    QElapsedTimer m_shownFor;
    bool m_exposedOnce = false;
    bool m_choiceQueued = false;
    QTimer m_user;
};

} // namespace

// A key or a click already on its way when the licence window opens reaches it after it appeared,
// before anyone could read it: it does not close the licence. Once it is shown, the same key or
// click does.
TEST(StartUpKeys, InputQueuedAsTheLicenceOpensDoesNotCloseItAChoiceAfterwardsDoes)
{
    struct Case {
        const char* what;
        LicenceInput input;
    };
    const Case cases[] = {
        {"Return", [](QWidget* w) { QueueKeyFor(w, Qt::Key_Return, QStringLiteral("\r")); }},
        {"Enter", [](QWidget* w) { QueueKeyFor(w, Qt::Key_Enter, QStringLiteral("\r")); }},
        {"Space on Continue", [](QWidget* w) { QueueKeyFor(w, Qt::Key_Space, QStringLiteral(" ")); }},
        {"Esc", [](QWidget* w) { QueueKeyFor(w, Qt::Key_Escape); }},
        {"a click on Continue", [](QWidget* w) { QueueClickOnContinue(w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartUpFixture f;
        f.environment.dialogs = nullptr;  // the program's own start-up windows
        f.environment.splashMilliseconds = 0;
        std::unique_ptr<ProgramSession> session;
        LicenceOnAFirstStart licence(c.input, c.input);
        session = f.Start();
        ASSERT_EQ(session->outcome, StartUpOutcome::Running) << session->error.toStdString();
        EXPECT_EQ(licence.shown, 1);
        // Both early ones reached the open window, and it stayed.
        EXPECT_GE(licence.earlyDelivered, 2);
        EXPECT_FALSE(licence.closedEarly);
        EXPECT_TRUE(licence.closedByChoice);
        EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UM")), QStringLiteral("Metric"));
    }
}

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
