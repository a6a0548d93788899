// The windows of start-up as a machinist meets them: the splash drawn while it waits, the
// release notes in the middle of the screen, the unit questions with caption and note whole.
#include "tests/ui/layout/TextFit.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "localization/LanguageManagerFactory.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/StartUp.h"
#include "ui/main/frmMeasurments.h"
#include "ui/main/frmWhatsNew.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// Counts the paint events of the windows of one name.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QString name) : m_name(std::move(name)) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_name)
            ++paints;
        return false;
    }
    int paints = 0;

private:
    QString m_name;
};

} // namespace

// The splash has been drawn when start-up goes on to its pause (which lets no paint through on
// its own).
TEST(StartUpWindows, TheSplashIsDrawnBeforeStartUpPauses)
{
    StartUpFixture fixture;  // the program's texts for the splash's captions
    PaintCounter counter(QStringLiteral("frmSplash"));
    const std::unique_ptr<IStartUpDialogs> dialogs = CreateStartUpDialogs();
    dialogs->ShowSplash();
    EXPECT_GT(counter.paints, 0);
    dialogs->HideSplash();
}

// Shown at load, before the main window is on the screen, the release notes open in the middle
// of the screen rather than at its corner.
TEST(StartUpWindows, TheReleaseNotesOpenInTheMiddleOfTheScreen)
{
    StartUpFixture fixture;
    fixture.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    fixture.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    fixture.RemoveOption(QStringLiteral("WhatsNew"));
    QPoint centre;
    bool shown = false;
    AnswerNextModal([&](QWidget* modal) {
        shown = qobject_cast<frmWhatsNew*>(modal) != nullptr;
        centre = modal->geometry().center();
        modal->close();
    });
    const auto session = fixture.Start();
    ASSERT_TRUE(shown);
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((centre - screen).manhattanLength(), 4) << centre.x() << "," << centre.y();
}

// Both unit questions in each language: the caption fits the window's width with room for the
// title bar's buttons, the choices and the note show whole.
TEST(StartUpWindows, TheUnitQuestionsShowCaptionAndNoteWholeInEveryLanguage)
{
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8",
                               "pl_PL.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8"}) {
        ScopedEnvironment language("LC_ALL", QByteArray(locale));
        TempProgramFolder folder;
        const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
        ASSERT_NE(manager, nullptr);
        manager->SetLocalLanguage(true);
        Job().LanguageManager = manager.get();
        for (const auto& [caption, metric, inch] : {std::tuple{1045, 1131, 1230}, std::tuple{1231, 1132, 1107}}) {
            frmMeasurments units;
            units.SetCaptions(GetText(caption), GetText(metric), GetText(inch));
            units.show();
            QApplication::processEvents();
            QFont bold = units.font();
            bold.setBold(true);
            EXPECT_GE(units.width(), QFontMetrics(bold).horizontalAdvance(units.windowTitle()) + 100)
                << locale << " " << units.windowTitle().toStdString();
            const QStringList cut = CutTexts(&units);
            EXPECT_TRUE(cut.isEmpty()) << locale << ":\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
            EXPECT_FALSE(units.findChild<QLabel*>(QStringLiteral("Label1"))->text().isEmpty());
        }
        Job().LanguageManager = nullptr;
    }
}
