// Start-up: the first-run questions, the settings it writes, a missing catalogue and a second
// instance, each against a copy of the program folder with private settings.
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "ui/main/MDIForm1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// Event text the recording dialogs log for the measurement question: a "units:" prefix, the title,
// then each choice after a '|'. The event lists are compared whole, so the program's wording of
// the question and of its choices must match this string letter for letter.
const QString kMeasurementQuestion =
    QStringLiteral("units: Choose the measurement system|Metric Measurements|Inch Mesurements");
const QString kToolingQuestion = QStringLiteral("units: Choose the Tooling System|Metric Tooling|Inch Tooling");

// Counts only visible top-level widgets, so a window that start-up hid but did not delete does not
// count.
int VisibleTopLevelWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}

} // namespace

// No units are stored, so this is a first run: the licence and both unit questions must appear,
// and the queued answers decide the stored units.
TEST(StartUp, FirstRunShowsLicenceThenBothQuestionsAndSavesTheAnswers)
{
    StartUpFixture f;
    // Answers are taken in the order the questions come: "Inch" goes to the measurement question
    // and "Metric" to the tooling question, as the checks on UM and UMTooling below show.
    f.dialogs.answers = {QStringLiteral("Inch"), QStringLiteral("Metric")};
    auto session = f.Start();

    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    // The licence with the splash hidden, the splash back behind the measurement question, then
    // the tooling question; the splash goes when the main window is there.
    EXPECT_EQ(f.dialogs.events, QStringList({QStringLiteral("splash"), QStringLiteral("no splash"),
                                             QStringLiteral("licence"), QStringLiteral("splash"),
                                             kMeasurementQuestion, kToolingQuestion,
                                             QStringLiteral("no splash")}));
    EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UM")), QStringLiteral("Inch"));
    EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UMTooling")), QStringLiteral("Metric"));
    EXPECT_EQ(Job().MeasurementUnits, QStringLiteral("Inch"));
    EXPECT_EQ(Job().ToolingUnits, QStringLiteral("Metric"));
    // The version start-up writes is a fixed literal here, so this check has to change whenever
    // the program's version does.
    EXPECT_EQ(f.Setting(kSectionGeneral, QStringLiteral("Version")), QStringLiteral("9.80"));
    // Compared as QDir, so a different spelling of the same folder, such as a trailing separator,
    // still matches.
    EXPECT_EQ(QDir(f.Setting(kSectionGeneral, QStringLiteral("AppPath"))), QDir(f.folder.path()));
    // The path type start-up sets, compared letter for letter as the program spells it.
    EXPECT_EQ(Job().PathType, QStringLiteral("PathInterrrupted"));
    EXPECT_TRUE(f.messages.messages.isEmpty());
    ASSERT_TRUE(session->mainWindow);
    EXPECT_TRUE(session->mainWindow->isVisible());
    // The menus follow the answers.
    EXPECT_FALSE(session->mainWindow->Item(QStringLiteral("mnuOptionsUM(0)"))->isChecked());
    // Index 1 of the measurement menu is checked for "Inch" and index 0 of the tooling menu for
    // "Metric", so the index order of each menu follows the choices of its question.
    EXPECT_TRUE(session->mainWindow->Item(QStringLiteral("mnuOptionsUM(1)"))->isChecked());
    EXPECT_TRUE(session->mainWindow->Item(QStringLiteral("mnuOToolingUM(0)"))->isChecked());
    EXPECT_FALSE(session->mainWindow->Item(QStringLiteral("mnuOToolingUM(1)"))->isChecked());
    // The compaction leaves no work file behind.
    EXPECT_FALSE(QFile::exists(f.folder.path() + QStringLiteral("/ZQCNCGen.db.tmp")));
}

// With UM already stored, neither the licence nor the measurement question appears; the single
// answer goes to the tooling question.
TEST(StartUp, StoredUnitsWithoutToolingUnitsAskOnlyTheToolingQuestion)
{
    StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.dialogs.answers = {QStringLiteral("Inch")};
    auto session = f.Start();

    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    EXPECT_EQ(f.dialogs.events, QStringList({QStringLiteral("splash"), kToolingQuestion, QStringLiteral("no splash")}));
    EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UM")), QStringLiteral("Metric"));
    EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UMTooling")), QStringLiteral("Inch"));
}

// With both units stored and valid, the only events are the splash showing and going, and the
// stored values are written back.
TEST(StartUp, BothUnitsStoredAskNothingAndAreWrittenBack)
{
    struct Case {
        QString um, tooling, expectedUm, expectedTooling;
    };
    // The third case stores the units in odd letter case; they are accepted and written back as
    // "Inch" and "Metric".
    const Case cases[] = {
        {QStringLiteral("Inch"), QStringLiteral("Metric"), QStringLiteral("Inch"), QStringLiteral("Metric")},
        {QStringLiteral("Metric"), QStringLiteral("Metric"), QStringLiteral("Metric"), QStringLiteral("Metric")},
        // Written back as the program holds them.
        {QStringLiteral("INCH"), QStringLiteral("metric"), QStringLiteral("Inch"), QStringLiteral("Metric")},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so settings and job state of one case cannot reach the
        // next.
        StartUpFixture f;
        f.Set(kSectionOptions, QStringLiteral("UM"), c.um);
        f.Set(kSectionOptions, QStringLiteral("UMTooling"), c.tooling);
        auto session = f.Start();
        ASSERT_EQ(session->outcome, StartUpOutcome::Running) << c.um.toStdString();
        EXPECT_EQ(f.dialogs.events, QStringList({QStringLiteral("splash"), QStringLiteral("no splash")}));
        EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UM")), c.expectedUm);
        EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UMTooling")), c.expectedTooling);
        EXPECT_EQ(Job().MeasurementUnits, c.expectedUm);
    }
}

// "Furlongs" is not taken as a unit system, so the measurement question is asked again; the one
// queued answer, "Metric", replaces it.
TEST(StartUp, AStoredUnitSystemThatIsNeitherMetricNorInchIsAskedAgain)
{
    StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Furlongs"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Inch"));
    f.dialogs.answers = {QStringLiteral("Metric")};
    auto session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    EXPECT_TRUE(f.dialogs.events.contains(kMeasurementQuestion));
    EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("UM")), QStringLiteral("Metric"));
}

// Without the catalogue, start-up fails with exactly one critical message, names the file in it,
// and leaves no main window.
TEST(StartUp, MissingCatalogueShowsOneCriticalMessageAndOpensNoWindow)
{
    StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    // Removes the catalogue from the fixture's copy of the program folder before start-up looks
    // for it.
    f.folder.RemoveFile(kCatalogueFileName);
    auto session = f.Start();

    EXPECT_EQ(session->outcome, StartUpOutcome::Failed);
    ASSERT_EQ(f.messages.messages.size(), 1);
    const RecordedMessage& message = f.messages.messages.front();
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.title, QStringLiteral("ZQ CNC Generator"));
    EXPECT_TRUE(message.text.contains(QStringLiteral("ZQCNCGen.db"))) << message.text.toStdString();
    EXPECT_FALSE(session->mainWindow);
    // The splash window went with the message; nothing is left open.
    EXPECT_EQ(f.dialogs.events.last(), QStringLiteral("no splash"));
    EXPECT_EQ(VisibleTopLevelWindows(), 0);
    // f.Setting gives "<missing>" for a key that was never written, so start-up stores no AppPath
    // when the catalogue is absent.
    EXPECT_EQ(f.Setting(kSectionGeneral, QStringLiteral("AppPath")), QStringLiteral("<missing>"));
    // The job keeps no catalogue database once opening failed.
    EXPECT_EQ(Job().CatalogueDatabase, nullptr);
}

TEST(StartUp, MissingCatalogueWithTheRealWindowsLeavesNoWindowOpen)
{
    StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.folder.RemoveFile(kCatalogueFileName);
    // With no recording dialogs, start-up shows its real splash window, so this checks that the
    // real window is closed as well.
    f.environment.dialogs = nullptr;  // the program's own splash window
    auto session = f.Start();
    EXPECT_EQ(session->outcome, StartUpOutcome::Failed);
    EXPECT_EQ(f.messages.messages.size(), 1);
    // Lets pending hide and close events run before the visible windows are counted.
    QApplication::processEvents();
    EXPECT_EQ(VisibleTopLevelWindows(), 0);
}

// A second start while another instance holds the lock is refused with an exclamation in the
// locale's language, before any dialog shows or any setting is written.
TEST(StartUp, SecondInstanceIsRefusedInTheCurrentLanguageBeforeAnythingIsWritten)
{
    struct Case {
        const char* locale;
        QString text;
    };
    const Case cases[] = {
        {"en_GB.UTF-8", QStringLiteral("ZQ Gen is running too.")},
        {"de_DE.UTF-8", QString::fromUtf8("ZQ Gen läuft bereits.")},
    };
    for (const Case& c : cases) {
        StartUpFixture f(c.locale);
        // The test takes the instance lock itself, with no wait, so Start finds it already held.
        QLockFile first(f.LockPath());
        ASSERT_TRUE(first.tryLock(0));
        auto session = f.Start();

        EXPECT_EQ(session->outcome, StartUpOutcome::Refused);
        ASSERT_EQ(f.messages.messages.size(), 1);
        EXPECT_EQ(f.messages.messages.front().text, c.text);
        EXPECT_EQ(f.messages.messages.front().icon, MessageIcon::Exclamation);
        EXPECT_EQ(f.messages.messages.front().title, QStringLiteral("ZQ CNC Generator"));
        // No dialog event at all: the refusal comes before the splash.
        EXPECT_TRUE(f.dialogs.events.isEmpty());
        // Version and AppPath both stay unwritten, which proves the refusal came before start-up
        // wrote anything.
        EXPECT_EQ(f.Setting(kSectionGeneral, QStringLiteral("Version")), QStringLiteral("<missing>"));
        EXPECT_EQ(f.Setting(kSectionGeneral, QStringLiteral("AppPath")), QStringLiteral("<missing>"));
        // The first instance keeps its lock.
        EXPECT_TRUE(first.isLocked());
    }
}

// The first session is destroyed at the end of its block and gives up the lock; a lock left behind
// by an ended instance must not refuse the next start.
TEST(StartUp, TheLockOfAnEndedInstanceDoesNotRefuseTheNext)
{
    StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    {
        auto first = f.Start();
        ASSERT_EQ(first->outcome, StartUpOutcome::Running);
    }
    auto second = f.Start();
    EXPECT_EQ(second->outcome, StartUpOutcome::Running);
}

// The stored choice of local language applies only where the system language has a language pack:
// German follows the setting, while under en_US a stored "True" still gives English.
TEST(StartUp, LocalLanguageFollowsTheStoredChoiceOnlyWhereTheSystemLanguageHasAPack)
{
    struct Case {
        const char* locale;
        const char* stored;  // nullptr: no setting
        bool expectedLocal;
        const char* fileMenu;
    };
    // An absent setting and an unreadable one both give the default of local language for German,
    // so the File menu reads "&Datei".
    const Case cases[] = {
        {"de_DE.UTF-8", nullptr, true, "&Datei"},
        {"de_DE.UTF-8", "False", false, "&File"},
        {"de_DE.UTF-8", "not a flag", true, "&Datei"},  // an unreadable value takes the default
        {"en_US.UTF-8", "True", false, "&File"},
    };
    for (const Case& c : cases) {
        StartUpFixture f(c.locale);
        f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
        f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
        if (c.stored)
            f.Set(kSectionGeneral, QStringLiteral("IsLocalLanguage"), QString::fromLatin1(c.stored));
        auto session = f.Start();
        ASSERT_EQ(session->outcome, StartUpOutcome::Running);
        EXPECT_EQ(Job().UseLocalLanguage, c.expectedLocal) << c.locale << " " << (c.stored ? c.stored : "-");
        EXPECT_EQ(Job().LanguageManager->LocalLanguage(), c.expectedLocal);
        // The File menu's text shows which language the main window was built in.
        EXPECT_EQ(session->mainWindow->Item(QStringLiteral("mnuFile"))->text(), QString::fromUtf8(c.fileMenu));
    }
}

// Only the exact value "1" turns special tooling on; "0", "2" and "yes" all leave it off, and none
// of them produces a message.
TEST(StartUp, SpecialToolingSwitchOfOneTurnsTheModeOn)
{
    struct Case {
        const char* value;
        bool expected;
    };
    const Case cases[] = {{"1", true}, {"0", false}, {"2", false}, {"yes", false}};
    for (const Case& c : cases) {
        StartUpFixture f;
        f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
        f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
        // Written through SaveSetting under the special tooling key and value name rather than
        // through f.Set.
        SaveSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue, QString::fromLatin1(c.value));
        auto session = f.Start();
        ASSERT_EQ(session->outcome, StartUpOutcome::Running);
        EXPECT_EQ(Job().SpecialToolingMode, c.expected) << c.value;
        EXPECT_TRUE(f.messages.messages.isEmpty());
    }
}

// PrepareInchCatalogueFiles copies each "_inch" document in Catalog_inch to the name without the
// suffix, but only where that name does not exist yet.
TEST(StartUp, InchDocumentsAreCopiedToTheNamesOpenedOnlyWhereMissing)
{
    QTemporaryDir folder;
    const QString inch = folder.path() + QStringLiteral("/Catalog_inch");
    QDir().mkpath(inch + QStringLiteral("/Source Files"));
    auto write = [](const QString& path, const QByteArray& data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    // Reading a file that does not exist gives the marker "<missing>", so an absent copy can be
    // told apart from an empty one.
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    write(inch + QStringLiteral("/start catalog_inch.pdf"), "inch catalogue");
    write(inch + QStringLiteral("/Source Files/ContactUs_inch.pdf"), "inch contact");
    // A ContactUs.pdf already in place must keep its content "kept" and not be overwritten by the
    // inch copy.
    write(inch + QStringLiteral("/Source Files/ContactUs.pdf"), "kept");
    PrepareInchCatalogueFiles(folder.path());
    EXPECT_EQ(read(inch + QStringLiteral("/start catalog.pdf")), QByteArray("inch catalogue"));
    EXPECT_EQ(read(inch + QStringLiteral("/Source Files/ContactUs.pdf")), QByteArray("kept"));
    // A source that is not there is passed over.
    EXPECT_EQ(read(inch + QStringLiteral("/Source Files/company_profile.pdf")), QByteArray("<missing>"));
}

// Under German, choosing English from the menu and then Exit must hide the main window, store
// IsLocalLanguage as "False" and close the catalogue database.
TEST(StartUp, ClosingTheMainWindowSavesTheSettingsAndClosesTheCatalogue)
{
    StartUpFixture f("de_DE.UTF-8");
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    auto session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    MDIForm1& main = *session->mainWindow;
    main.Item(QStringLiteral("mnuEnglishLang"))->trigger();
    main.Item(QStringLiteral("mnuFileExit"))->trigger();

    EXPECT_FALSE(main.isVisible());
    // The window was never maximized, so "False" is saved under the Maximazed key, spelled as the
    // program spells it.
    EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("Maximazed")), QStringLiteral("False"));
    EXPECT_EQ(f.Setting(kSectionGeneral, QStringLiteral("IsLocalLanguage")), QStringLiteral("False"));
    EXPECT_FALSE(session->catalogue->database().isOpen());
}

// A stored "True" opens the main window maximized, and closing it saves "True" again, so the state
// survives a round trip through start-up and shutdown.
TEST(StartUp, AMaximizedWindowIsSavedAsMaximizedAndOpensMaximized)
{
    StartUpFixture f;
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("Maximazed"), QStringLiteral("True"));
    auto session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    EXPECT_TRUE(session->mainWindow->isMaximized());
    session->mainWindow->close();
    EXPECT_EQ(f.Setting(kSectionOptions, QStringLiteral("Maximazed")), QStringLiteral("True"));
    EXPECT_EQ(f.Setting(kSectionGeneral, QStringLiteral("IsLocalLanguage")), QStringLiteral("False"));
}
