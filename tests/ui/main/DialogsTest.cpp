// The start-up and information windows, driven through their widgets.
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "localization/LanguageManagerFactory.h"
#include "ui/main/frmDisclaimer.h"
#include "ui/common/frmInfo.h"
#include "ui/main/frmMeasurments.h"
#include "ui/main/frmSplash.h"
#include "ui/common/frmStatus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// The English texts of the built program folder for the dialogs.
class EnglishTexts {
public:
    // Members are built in declaration order, so LC_ALL already holds the English locale when the
    // language manager is created from the program folder. Installing the manager in the global
    // job state lets GetText and the dialogs' captions resolve through it for as long as this
    // object lives.
    EnglishTexts()
        : m_locale("LC_ALL", QByteArray("en_US.UTF-8"))
        , m_manager(CreateLanguageManager(ProgramFolder()))
    {
        Job().LanguageManager = m_manager.get();
    }
    // The global pointer is cleared in the destructor body, which runs before m_manager is
    // destroyed, so the job state never points at a freed manager. The locale is restored last, in
    // reverse declaration order.
    ~EnglishTexts() { Job().LanguageManager = nullptr; }

private:
    ScopedEnvironment m_locale;
    std::unique_ptr<ILanguageManager> m_manager;
};

} // namespace

TEST(Dialogs, SplashShowsTheVersionOnTwoLinesAndHidesOkUntilAbout)
{
    EnglishTexts texts;
    // The label text is a static function, checked before any window exists; a CR LF pair puts the
    // version and the build on separate lines.
    EXPECT_EQ(frmSplash::VersionLabelText(), QStringLiteral("Version 9.0.1\r\n[Build 80]"));
    frmSplash splash;
    splash.show();
    auto* ok = splash.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    auto* disclaimer = splash.findChild<QPushButton*>(QStringLiteral("cmdDisclaimer"));
    ASSERT_TRUE(ok && disclaimer);
    // In the start-up state only the disclaimer button is shown; OK is hidden.
    EXPECT_FALSE(ok->isVisible());
    EXPECT_TRUE(disclaimer->isVisible());
    EXPECT_EQ(disclaimer->text(), QStringLiteral("Disclaimer"));
    // Of the two images, only imgSplashO is shown in this state.
    EXPECT_FALSE(splash.findChild<QLabel*>(QStringLiteral("imgSplashQ"))->isVisible());
    EXPECT_TRUE(splash.findChild<QLabel*>(QStringLiteral("imgSplashO"))->isVisible());
    // Esc does not close the splash of start-up.
    splash.reject();
    // reject() is the path Esc takes in a QDialog, so the window staying visible here covers Esc
    // as well.
    EXPECT_TRUE(splash.isVisible());
    // Switching to the about state reveals OK, and clicking it closes the splash.
    splash.ShowAboutButtons();
    EXPECT_TRUE(ok->isVisible());
    ok->click();
    EXPECT_FALSE(splash.isVisible());
}

TEST(Dialogs, KeysOnTheSplashOfStartUpDoNothingAndEnterPressesOkOfTheAboutWindow)
{
    EnglishTexts texts;
    frmSplash splash;
    splash.show();
    // The splash is activated and events are processed so that the key clicks below reach a window
    // that has focus.
    splash.activateWindow();
    QApplication::processEvents();
    auto* disclaimer = splash.findChild<QPushButton*>(QStringLiteral("cmdDisclaimer"));
    // Every licence that opens is counted and closed with Esc, pressed until it takes it.
    int licences = 0;
    // A QPointer becomes null once the modal it points at is deleted, so the comparison never uses
    // a dangling pointer. Keeping the last modal seen means a licence that needs several Esc
    // presses is still counted once.
    QPointer<QWidget> counted;
    // The timer fires every 10 ms, but only while an event loop runs: during qWait, or inside the
    // nested loop of a modal window.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal != counted)
                ++licences;
            counted = modal;
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    closer.start();
    // Each key goes to the splash and also to its focused widget, because a focused push button
    // handles Return and Space itself.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        QTest::keyClick(&splash, key);
        if (QWidget* focus = splash.focusWidget())
            QTest::keyClick(focus, key);
    }
    // The wait gives the timer and any deferred key handling time to act before the count is
    // checked.
    QTest::qWait(50);
    EXPECT_EQ(licences, 0);
    EXPECT_TRUE(splash.isVisible());
    // No default button on the start-up splash means Return cannot press the disclaimer.
    EXPECT_FALSE(disclaimer->isDefault());
    // The mouse still shows the licence.
    disclaimer->click();
    // The count is already 1 without any wait, because the licence runs within the click and the
    // timer, firing in its event loop, closes it.
    EXPECT_EQ(licences, 1);

    splash.ShowAboutButtons();
    // In the about state, Return presses OK and so closes the splash.
    QTest::keyClick(&splash, Qt::Key_Return);
    EXPECT_FALSE(splash.isVisible());
}

TEST(Dialogs, LicenceTextJoinsThePartsWithBlankLinesAndTheAddressLineByLine)
{
    EnglishTexts texts;
    const QString text = frmDisclaimer::AgreementText();
    // The first two parts are each followed by a blank line, that is, two CR LF pairs.
    EXPECT_TRUE(text.startsWith(GetText(2001) + QStringLiteral("\r\n\r\n") + GetText(2002) + QStringLiteral("\r\n\r\n")));
    // Part 2021 is followed by a blank line. Parts 2022 to 2026 are joined with single CR LF
    // pairs, and the last one has no line break after it.
    EXPECT_TRUE(text.endsWith(GetText(2021) + QStringLiteral("\r\n\r\n") + GetText(2022) + QStringLiteral("\r\n")
                              + GetText(2023) + QStringLiteral("\r\n") + GetText(2024) + QStringLiteral("\r\n")
                              + GetText(2025) + QStringLiteral("\r\n") + GetText(2026)));
    frmDisclaimer licence;
    EXPECT_EQ(licence.windowTitle(), QStringLiteral("Disclaimer"));
    EXPECT_EQ(licence.findChild<QPushButton*>(QStringLiteral("cmdContinue"))->text(), QStringLiteral("Continue"));
    auto* proceed = licence.findChild<QPushButton*>(QStringLiteral("cmdContinue"));
    bool tookAnswer = false;
    // The callback runs once the licence's exec() has shown it as the active modal window.
    AnswerNextModal([&](QWidget* modal) {
        // Once the window takes an answer, Continue is the default button and Esc presses it.
        tookAnswer = QTest::qWaitFor([&] { return licence.TakesAnswer(); });
        EXPECT_TRUE(proceed->isEnabled());
        EXPECT_TRUE(proceed->isDefault());
        EXPECT_TRUE(proceed->hasFocus());
        QTest::keyClick(modal, Qt::Key_Escape);
        // Ending exec() this way lets a failure be reported instead of leaving the test blocked on
        // the modal.
        if (!tookAnswer)
            licence.done(QDialog::Rejected);  // the test goes on
    });
    // exec() returns once Esc has pressed Continue, or once the fallback above has rejected the
    // window.
    licence.exec();
    EXPECT_TRUE(tookAnswer);
    EXPECT_FALSE(licence.isVisible());
}

TEST(Dialogs, UnitQuestionNeedsAChoiceAndKeepsItForTheSecondUse)
{
    EnglishTexts texts;
    RecordingMessages messages;
    frmMeasurments units;
    // The three captions are fetched from text ids; the first of them is expected as the window
    // title below.
    units.SetCaptions(GetText(1045), GetText(1131), GetText(1230));
    EXPECT_EQ(units.windowTitle(), QStringLiteral("Choose the measurement system"));
    EXPECT_EQ(units.optUM(1)->text(), QStringLiteral("Inch Mesurements"));
    units.show();
    // OK with no option chosen records a single exclamation message, and the question stays open.
    units.cmdOK()->click();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.front().text, QStringLiteral("Choose a system."));
    EXPECT_EQ(messages.messages.front().icon, MessageIcon::Exclamation);
    EXPECT_TRUE(units.isVisible());
    units.reject();  // no close box, no Esc
    EXPECT_TRUE(units.isVisible());

    // Option 1 is the inch system, so the answer recorded below is "Inch".
    units.optUM(1)->click();
    units.cmdOK()->click();
    EXPECT_FALSE(units.isVisible());
    EXPECT_EQ(units.MeasurementSystem, QStringLiteral("Inch"));
    // The tooling question confirmed without a new choice answers the first choice.
    units.SetCaptions(GetText(1231), GetText(1132), GetText(1107));
    units.show();
    units.cmdOK()->click();
    EXPECT_FALSE(units.isVisible());
    EXPECT_EQ(units.MeasurementSystem, QStringLiteral("Inch"));
    // Still a single message: the kept choice meets the requirement, so OK gives no new warning on
    // the second use.
    EXPECT_EQ(messages.messages.size(), 1);
}

TEST(Dialogs, ToolingInformationClosesOnEscAndOnClicks)
{
    // There are four ways to close the window: Esc, a click on the window itself, a click on the
    // insert label, and a click on label lbl(2).
    for (int way = 0; way < 4; ++way) {
        frmInfo info;
        // Of the three strings, the second is shown in the holder label.
        info.SetTool(QStringLiteral("ZQN"), QStringLiteral("ZQN20-M"), QStringLiteral("ZQN15I1.5ISO"));
        info.show();
        EXPECT_EQ(info.lblHolder()->text(), QStringLiteral("ZQN20-M"));
        switch (way) {
        case 0:
            QTest::keyClick(&info, Qt::Key_Escape);
            break;
        case 1:
            // The click lands 2 px inside the window's lower-right corner.
            QTest::mouseClick(&info, Qt::LeftButton, {}, QPoint(info.width() - 2, info.height() - 2));
            break;
        case 2:
            QTest::mouseClick(info.lblInsert(), Qt::LeftButton);
            break;
        case 3:
            QTest::mouseClick(info.findChild<QLabel*>(QStringLiteral("lbl(2)")), Qt::LeftButton);
            break;
        }
        // The way number is printed with the failure, so it shows which way of closing did not
        // work.
        EXPECT_FALSE(info.isVisible()) << way;
    }
}

TEST(Dialogs, PleaseWaitCancelAsksAndEndsTheProgramOnlyOnYes)
{
    EnglishTexts texts;
    frmStatus status;
    QStringList asked;
    int ended = 0;
    bool answer = false;
    // Both hooks are replaced, so no real message box opens and the program does not end. The
    // question is recorded and answered with the current value of answer.
    status.askYesNo = [&](const QString& text) {
        asked << text;
        return answer;
    };
    status.endProgram = [&] { ++ended; };
    status.ShowStatus(GetText(1147), GetText(1161));
    // Shown without blocking the caller, yet the only window that takes input.
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(status.lbl(0)->text(), QStringLiteral("Please Wait"));
    EXPECT_EQ(status.lbl(1)->text(), QStringLiteral("searching for the right tool"));

    // With answer still false, the question is asked once, the program is not ended, and the
    // window stays open.
    status.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.front(), QStringLiteral("This will stop the program and force you to restart\r\nAre you sure you want to exit?"));
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(status.isVisible());

    answer = true;
    // This second click asks again, and this time Yes makes endProgram run once.
    status.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(ended, 1);
}

TEST(Dialogs, ReturnDuringTheToolSearchNeverEndsTheProgram)
{
    EnglishTexts texts;
    frmStatus status;
    int ended = 0;
    // askYesNo is left as it is, so the question is expected to come as a QMessageBox that the
    // timer below can find.
    status.endProgram = [&] { ++ended; };
    status.ShowStatus(GetText(1147), GetText(1161));
    status.activateWindow();
    QApplication::processEvents();
    // Every question that comes is answered with Return; its default answer is noted.
    int asked = 0;
    QString defaultAnswer;
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++asked;
            // The text of the default button is recorded; it stays empty when the box has none.
            defaultAnswer = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    answerer.start();

    // Return on the window presses nothing: no question comes.
    QTest::keyClick(&status, Qt::Key_Return);
    // The focused widget gets Return too, in case a focused button would handle the key itself.
    if (QWidget* focus = status.focusWidget())
        QTest::keyClick(focus, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ended, 0);

    // Cancel asks; Return on the question answers No.
    status.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    // The count is already 1 right after the click, because the click returns only once the timer
    // has answered the question.
    EXPECT_EQ(asked, 1);
    // The expected text is taken from the No button of a temporary box, so the check holds
    // whatever language Qt uses for its buttons.
    EXPECT_EQ(defaultAnswer, QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::No)
                                 .button(QMessageBox::No)->text());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(status.isVisible());
}
