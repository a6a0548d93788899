// The main window after a normal start: caption, menus, language, tool tips, child windows,
// documents and the release notes.
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "resources/Documents.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmWhatsNew.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// A started program with both units stored.
struct Started {
    // Both units are stored before start-up, so the program starts with them already set; the
    // locale defaults to English.
    explicit Started(const char* locale = "en_US.UTF-8")
        : f(locale)
    {
        f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
        f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Inch"));
    }
    // Start must be called at most once per object. It uses EXPECT rather than ASSERT because
    // gtest's ASSERT macros can only be used in functions that return void.
    MDIForm1& Start()
    {
        session = f.Start();
        EXPECT_EQ(session->outcome, StartUpOutcome::Running);
        return *session->mainWindow;
    }
    // The session is kept as a member so that the started program lives exactly as long as this
    // object.
    StartUpFixture f;
    std::unique_ptr<ProgramSession> session;
};

// Children that record how they are called.
struct RecordingChildren {
    // Each call is appended in the order it happens, which lets the tests check the order of the
    // calls across all three children.
    QStringList calls;
    // The children are built in the order tree, wizard, program view; the names and twip sizes are
    // indexed by n in that same order.
    ChildWindows Create()
    {
        ChildWindows children;
        int n = 0;
        for (ChildWindow* child : {&children.tree, &children.wizard, &children.programView}) {
            static const char* const names[] = {"FrmTree", "frmZQWizard", "frmCNCProgram"};
            static const int sizes[][2] = {{3285, 5340}, {6920, 6200}, {6195, 5385}};
            const QString name = QString::fromLatin1(names[n]);
            *child = CreateStandInWindow(name, 1072, sizes[n][0], sizes[n][1]);
            // Both hooks capture this, so the RecordingChildren object must outlive the children
            // it creates.
            child->setUIStrings = [this, name] { calls << name + QStringLiteral(" texts"); };
            child->activateToolTips = [this, name](bool on) {
                calls << name + (on ? QStringLiteral(" tips on") : QStringLiteral(" tips off"));
            };
            ++n;
        }
        return children;
    }
};

} // namespace

TEST(MainWindow, CaptionCarriesTheVersion)
{
    // The caption is a static function, checked before start-up and again on the running window.
    EXPECT_EQ(MDIForm1::Caption(), QStringLiteral("Ormath ZQ CNC Generator Version 9.0.1 [Build 80]"));
    Started s;
    EXPECT_EQ(s.Start().windowTitle(), QStringLiteral("Ormath ZQ CNC Generator Version 9.0.1 [Build 80]"));
}

TEST(MainWindow, MenusCarryTheirEnglishCaptionsAndStates)
{
    Started s;
    MDIForm1& main = s.Start();
    struct Case {
        const char* item;
        const char* caption;
        bool enabled;
    };
    const Case cases[] = {
        {"mnuFile", "&File", true}, {"mnuFileSave", "&Save", true}, {"mnuFileSaveSummary", "&Summary", true},
        {"mnuFileSaveCNC", "&CNC Program", true}, {"mnuFilePrint", "&Print", true},
        {"mnuFilePrintSummary", "&Summary", true}, {"mnuFilePrintCNC", "&CNC Program", true},
        {"mnuFileExit", "E&xit", true}, {"mnuEdit", "&Edit", true}, {"mnuEditCopy", "&Copy", true},
        {"mnuEditCopySummary", "&Summary", true}, {"mnuEditCopyCNC", "CNC Program", true},
        {"mnuWin", "&Window", true}, {"mnuWinWizard", "ZQ &Wizard", true}, {"mnuWinTree", "ZQ &Tree", true},
        {"mnuWinCNC", "ZQ &CNC Program", true}, {"mnuOptions", "&Options", true},
        {"mnuUnits", "&Units of Measure", true}, {"mnuOptionsUM(0)", "&Metric", true},
        {"mnuOptionsUM(1)", "&Inch", true}, {"mnuOTooling", "&Tooling", true},
        {"mnuOToolingUM(0)", "&Metric", true}, {"mnuOToolingUM(1)", "&Inch", true},
        {"mnuToolTips", "ToolTips", true}, {"mnuLang", "Language", true},
        {"mnuLocalLang", "Not available", false}, {"mnuEnglishLang", "English", false},
        {"mnuPDF", "&PDF Catalogues", false}, {"mnuMainCatalog", "ORMATH main catalogue", true},
        {"mnuZQhandbook", "ORMATH Thread Milling Handbook", true}, {"mnuSolidCatalog", "ORMATH ZQ Solid catalogue", true},
        {"mnuWPKWPT", "ORMATH WPT WPK leaflet ", true}, {"mnuWRV", "ORMATH WRV / QVRN leaflet ", true},
        {"mnuHelp", "&Help", true}, {"mnuHelpContents", "&Help Topics", true},
        {"mnuOrmathDistributers", "ORMATH Distributors list (PDF)", false},
        {"mnuMazatrol", "Mazatrol MB Controler usage", true}, {"mnuOkuma", "Okuma controller", true},
        {"mnuStd", "Standards thread data", false}, {"mnuISOStd", "ISO  (PDF)", true},
        {"mnuUNStd", "UN  (PDF)", true}, {"mnuUN", "UN numbers  (TXT)", true}, {"mnuBSPStd", "BSP  (PDF)", true},
        {"mnuBSWStd", "BSW  (PDF)", true}, {"mnuMultilingual", "Multilingual", true},
        {"mnuWhatsNew", "&What's new?", true}, {"mnuHelpAbout", "&About", true},
    };
    // Each item is looked up by object name; ASSERT stops the test at the first missing item
    // instead of dereferencing null.
    for (const Case& c : cases) {
        QAction* item = main.Item(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(item->text(), QString::fromLatin1(c.caption)) << c.item;
        EXPECT_EQ(item->isEnabled(), c.enabled) << c.item;
    }
    // The bar holds the six menus in order.
    QStringList bar;
    // The bar's actions are compared by object name, not by caption.
    for (QAction* action : main.menuBar()->actions())
        bar << action->objectName();
    EXPECT_EQ(bar, QStringList({"mnuFile", "mnuEdit", "mnuWin", "mnuOptions", "mnuPDF", "mnuHelp"}));
    // Check marks at load: the units, the two visible windows, English only.
    EXPECT_TRUE(main.Item("mnuOptionsUM(0)")->isChecked());
    EXPECT_FALSE(main.Item("mnuOptionsUM(1)")->isChecked());
    EXPECT_FALSE(main.Item("mnuOToolingUM(0)")->isChecked());
    EXPECT_TRUE(main.Item("mnuOToolingUM(1)")->isChecked());
    EXPECT_TRUE(main.Item("mnuWinWizard")->isChecked());
    EXPECT_TRUE(main.Item("mnuWinTree")->isChecked());
    EXPECT_FALSE(main.Item("mnuWinCNC")->isChecked());
    EXPECT_TRUE(main.Item("mnuEnglishLang")->isChecked());
    EXPECT_FALSE(main.Item("mnuLocalLang")->isChecked());
}

TEST(MainWindow, LanguageItemsSwitchEveryMenuCaption)
{
    Started s("de_DE.UTF-8");
    MDIForm1& main = s.Start();
    QAction* local = main.Item("mnuLocalLang");
    QAction* english = main.Item("mnuEnglishLang");
    // With a German locale, the local item carries the language's name in brackets, is enabled,
    // and is the one checked.
    EXPECT_EQ(local->text(), QStringLiteral("Local [Deutsch]"));
    EXPECT_TRUE(local->isEnabled());
    EXPECT_TRUE(english->isEnabled());
    EXPECT_TRUE(local->isChecked());
    EXPECT_EQ(main.Item("mnuFile")->text(), QStringLiteral("&Datei"));
    // The German Help caption is kept, so the check after switching back does not depend on the
    // exact translation.
    const QString germanHelp = main.Item("mnuHelp")->text();

    // Choosing English clears both the job flag and the manager's local-language state, swaps the
    // check marks, and re-captions the menus, while the local item keeps its own caption.
    english->trigger();
    EXPECT_FALSE(Job().UseLocalLanguage);
    EXPECT_FALSE(Job().LanguageManager->LocalLanguage());
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(local->isChecked());
    EXPECT_EQ(main.Item("mnuFile")->text(), QStringLiteral("&File"));
    EXPECT_EQ(main.Item("mnuHelp")->text(), QStringLiteral("&Help"));
    EXPECT_EQ(main.Item("mnuEditCopyCNC")->text(), QStringLiteral("CNC Program"));
    EXPECT_EQ(local->text(), QStringLiteral("Local [Deutsch]"));

    local->trigger();
    EXPECT_TRUE(Job().UseLocalLanguage);
    EXPECT_TRUE(local->isChecked());
    EXPECT_FALSE(english->isChecked());
    EXPECT_EQ(main.Item("mnuFile")->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(main.Item("mnuHelp")->text(), germanHelp);
}

TEST(MainWindow, LanguageChangeReachesEveryWindowInOrderAndKeepsTheToolTipState)
{
    for (const bool tipsOn : {true, false}) {
        Started s("de_DE.UTF-8");
        s.f.Set(kSectionOptions, QStringLiteral("ToolTips"), tipsOn ? QStringLiteral("True") : QStringLiteral("False"));
        RecordingChildren children;
        // The child factory is replaced before start-up, so the main window is built with the
        // recording children.
        s.f.environment.createChildren = [&children](MDIForm1&) { return children.Create(); };
        MDIForm1& main = s.Start();
        // Tool tips are applied on activation; clearing the list afterwards leaves only the calls
        // made by the language change.
        main.Activate();
        children.calls.clear();
        main.Item("mnuEnglishLang")->trigger();
        const QString tips = tipsOn ? QStringLiteral(" tips on") : QStringLiteral(" tips off");
        // All three windows get their texts first, in the order tree, wizard, program. Then the
        // tool tips are set again in the order wizard, program, tree, each keeping the state it
        // had before the change.
        EXPECT_EQ(children.calls, QStringList({"FrmTree texts", "frmZQWizard texts", "frmCNCProgram texts",
                                               "frmZQWizard" + tips, "frmCNCProgram" + tips, "FrmTree" + tips}));
    }
}

TEST(MainWindow, ToolTipsFollowTheSettingAtActivationAndTheItemWritesIt)
{
    struct Case {
        const char* stored;  // nullptr: none
        bool on;
    };
    // Only "False" and "false" turn the tips off; a missing value and any other text both mean on.
    const Case cases[] = {{nullptr, true}, {"True", true}, {"False", false}, {"false", false}, {"garbled", true}};
    for (const Case& c : cases) {
        Started s;
        if (c.stored)
            s.f.Set(kSectionOptions, QStringLiteral("ToolTips"), QString::fromLatin1(c.stored));
        MDIForm1& main = s.Start();
        main.Activate();
        EXPECT_EQ(main.Item("mnuToolTips")->isChecked(), c.on) << (c.stored ? c.stored : "-");
        // Activation writes the setting back in the canonical "True"/"False" form, even when
        // nothing was stored or the stored text was garbled.
        EXPECT_EQ(s.f.Setting(kSectionOptions, QStringLiteral("ToolTips")), c.on ? QStringLiteral("True") : QStringLiteral("False"));
        // Triggering the item flips both the check mark and the stored setting.
        main.Item("mnuToolTips")->trigger();
        EXPECT_EQ(main.Item("mnuToolTips")->isChecked(), !c.on);
        EXPECT_EQ(s.f.Setting(kSectionOptions, QStringLiteral("ToolTips")), c.on ? QStringLiteral("False") : QStringLiteral("True"));
    }
}

TEST(MainWindow, WindowItemsShowAndHideTheirChild)
{
    Started s;
    MDIForm1& main = s.Start();
    QMdiSubWindow* program = main.SubWindow(ChildRole::ProgramView);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->widget()->objectName(), QStringLiteral("frmCNCProgram"));
    // The program view is not visible after start-up; the item toggles it each time it is
    // triggered.
    EXPECT_FALSE(program->isVisible());
    main.Item("mnuWinCNC")->trigger();
    EXPECT_TRUE(program->isVisible());
    EXPECT_TRUE(main.Item("mnuWinCNC")->isChecked());
    main.Item("mnuWinCNC")->trigger();
    EXPECT_FALSE(program->isVisible());
    EXPECT_FALSE(main.Item("mnuWinCNC")->isChecked());

    // Closing a child only hides it and takes its check mark off.
    QMdiSubWindow* wizard = main.SubWindow(ChildRole::Wizard);
    EXPECT_EQ(wizard->widget()->objectName(), QStringLiteral("frmZQWizard"));
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("ZQ Wizard"));
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(main.Item("mnuWinWizard")->isChecked());
    main.Item("mnuWinWizard")->trigger();
    EXPECT_TRUE(wizard->isVisible());
}

TEST(MainWindow, DocumentItemsOpenTheirFilesAndAMissingFileIsReported)
{
    Started s;
    MDIForm1& main = s.Start();
    RecordingDocumentOpener opener;
    // The recording opener collects the requested URLs instead of opening any file.
    main.SetDocumentOpener(&opener);
    const QString folder = s.f.folder.path();
    main.Item("mnuMazatrol")->trigger();
    main.Item("mnuOkuma")->trigger();
    main.Item("mnuMultilingual")->trigger();
    main.Item("mnuHelpContents")->trigger();
    // Each of the four items opens a file of the program folder, and none of them produces a
    // message.
    ASSERT_EQ(opener.opened.size(), 4);
    EXPECT_EQ(opener.opened[0].toLocalFile(), folder + QStringLiteral("/maztrol.txt"));
    EXPECT_EQ(opener.opened[1].toLocalFile(), folder + QStringLiteral("/okuma.txt"));
    EXPECT_EQ(opener.opened[2].toLocalFile(), folder + QStringLiteral("/multilingual.html"));
    EXPECT_EQ(opener.opened[3].toLocalFile(), folder + QStringLiteral("/ZQGen.html"));
    EXPECT_TRUE(s.f.messages.messages.isEmpty());

    s.f.folder.RemoveFile(QStringLiteral("okuma.txt"));
    // With the file gone, nothing is opened and a single message names the missing file.
    main.Item("mnuOkuma")->trigger();
    EXPECT_EQ(opener.opened.size(), 4);
    ASSERT_EQ(s.f.messages.messages.size(), 1);
    EXPECT_TRUE(s.f.messages.messages.front().text.contains(QStringLiteral("okuma.txt")));
    // The pointer is back to normal.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MainWindow, ReleaseNotesAtLoadWhenTheSettingReadsTrueAndTheirBoxWritesIt)
{
    struct Case {
        const char* stored;  // nullptr: none
        bool tick;
        const char* written;
    };
    // The notes appear at load in all three cases, with the box unticked. Ticking it writes
    // "False"; leaving it unticked writes "true".
    const Case cases[] = {{nullptr, false, "true"}, {"true", true, "False"}, {"True", false, "true"}};
    for (const Case& c : cases) {
        Started s;
        if (c.stored)
            s.f.Set(kSectionOptions, QStringLiteral("WhatsNew"), QString::fromLatin1(c.stored));
        else
            s.f.RemoveOption(QStringLiteral("WhatsNew"));
        bool shown = false;
        bool boxTicked = true;
        AnswerNextModal([&](QWidget* modal) {
            auto* notes = qobject_cast<frmWhatsNew*>(modal);
            ASSERT_NE(notes, nullptr);
            shown = true;
            boxTicked = notes->chkDontShow()->isChecked();
            EXPECT_EQ(notes->windowTitle(), QStringLiteral("What's new?"));
            EXPECT_FALSE(notes->txtWhatsNew()->toPlainText().isEmpty());
            notes->chkDontShow()->setChecked(c.tick);
            // The notes are closed, not accepted, and the setting is still written from the box.
            notes->close();
        });
        s.Start();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(boxTicked);
        EXPECT_EQ(s.f.Setting(kSectionOptions, QStringLiteral("WhatsNew")), QString::fromLatin1(c.written));
    }
}

TEST(MainWindow, ReleaseNotesTurnedOffAreNotShownAtLoadButFromTheMenuWithTheBoxTicked)
{
    Started s;  // "WhatsNew" is "False"
    MDIForm1& main = s.Start();
    bool ticked = false;
    // Opened from the menu, the box starts ticked because the stored value is "False", and
    // accepting keeps that value.
    AnswerNextModal([&](QWidget* modal) {
        auto* notes = qobject_cast<frmWhatsNew*>(modal);
        ASSERT_NE(notes, nullptr);
        ticked = notes->chkDontShow()->isChecked();
        notes->accept();
    });
    main.Item("mnuWhatsNew")->trigger();
    EXPECT_TRUE(ticked);
    EXPECT_EQ(s.f.Setting(kSectionOptions, QStringLiteral("WhatsNew")), QStringLiteral("False"));
}
