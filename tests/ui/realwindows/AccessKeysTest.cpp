// The Alt letters of the main window as start-up builds it, in every language of the shipped
// packs: each letter of a menu title or of a wizard button does one thing, and pressing it does
// that thing.
#include "tests/ui/realwindows/RealWindows.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <map>

namespace zq::test {
namespace {

const char* const kLocales[] = {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                                "pl_PL.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8"};

// The Alt key sequence a caption gives its control, as Qt reads the "&" (empty when none).
QKeySequence AltKey(const QString& caption)
{
    return QKeySequence::mnemonic(caption);
}

// Presses Alt and the caption's letter where the keyboard focus is, as the user does.
void PressAlt(const RealProgram& app, const QString& caption)
{
    const QKeySequence key = AltKey(caption);
    ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : app.main;
    // With the letter's text: the Cyrillic letters have no ASCII key of their own.
    const QString letter = QString(QChar(static_cast<char16_t>(key[0].key()))).toLower();
    QTest::sendKeyEvent(QTest::Click, target, key[0].key(), letter, key[0].keyboardModifiers());
}

TEST(AccessKeys, NoAltLetterIsUsedTwiceAmongTheMenusAndTheWizardButtonsInAnyLanguage)
{
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        RealProgram app(locale);
        ASSERT_TRUE(app.Start());
        // The menu titles of the bar, the two buttons as they stand, and the captions the Next
        // button takes on the operation step and after a program is generated.
        QStringList captions;
        for (const QAction* menu : app.main->menuBar()->actions())
            if (!menu->isSeparator())
                captions << menu->text();
        ASSERT_EQ(captions.size(), 6);
        captions << app.back->text() << app.next->text() << GetText(1014) << GetText(1023);
        std::map<QKeySequence, QString> owner;
        for (const QString& caption : captions) {
            const QKeySequence key = AltKey(caption);
            EXPECT_FALSE(key.isEmpty()) << caption.toStdString() << " has no Alt letter";
            if (key.isEmpty())
                continue;
            const auto [it, fresh] = owner.emplace(key, caption);
            EXPECT_TRUE(fresh) << key.toString().toStdString() << " is both " << it->second.toStdString()
                               << " and " << caption.toStdString();
        }
    }
}

// Back and Next by their Alt letters, in every language.
TEST(AccessKeys, AltLettersPressNextAndBackInEveryLanguage)
{
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        RealProgram app(locale);
        ASSERT_TRUE(app.Start());
        app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setCurrentRow(0);
        ASSERT_TRUE(app.next->isEnabled());
        app.Find<QListWidget>(QStringLiteral("lstEIRL"))->setFocus();
        ASSERT_NO_FATAL_FAILURE(PressAlt(app, app.next->text()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.wizard->Tab() == 1; }, 2000)) << "Alt did not press Next";
        ASSERT_NO_FATAL_FAILURE(PressAlt(app, app.back->text()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.wizard->Tab() == 0; }, 2000)) << "Alt did not press Back";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
    }
}

// On the operation step the Next button reads Finish: its Alt letter generates the program.
TEST(AccessKeys, AltLetterOfFinishGeneratesTheProgram)
{
    RealProgram app("en_US.UTF-8");
    ASSERT_TRUE(app.Start());
    ASSERT_NO_FATAL_FAILURE(app.WalkToOperation());
    ASSERT_NO_FATAL_FAILURE(PressAlt(app, app.next->text()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Job().ProgramGenerated; }, 3000)) << "Alt did not press Finish";
    EXPECT_EQ(app.next->text(), GetText(1023));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
}

} // namespace
} // namespace zq::test
