#pragma once
// Start-up and shut-down of the program: the language manager, the refusal of a second running
// instance, the inch reference documents, the version record, the splash window, the catalogue,
// the first-run questions, the special-tooling switch and the main window in its first state.
#include "ui/common/OrderlyShutDown.h"
#include "ui/main/ChildWindows.h"

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace zq {

class CatalogueConnection;
class ILanguageManager;
class MDIForm1;

// The windows start-up shows before the main window exists. The program's own are the splash
// window, the licence window and the unit question; tests answer them with a fake.
class IStartUpDialogs {
public:
    virtual ~IStartUpDialogs() = default;
    virtual void ShowSplash() = 0;   // without waiting
    virtual void HideSplash() = 0;
    virtual void ShowLicence() = 0;  // waits until it is closed
    // Shows the unit question with its caption and the captions of its two choices; answers
    // "Metric" or "Inch". The answer of a first use stands when the second is only confirmed.
    virtual QString AskUnits(const QString& caption, const QString& metricCaption,
                             const QString& inchCaption) = 0;
};

// The program's own dialogs of start-up.
std::unique_ptr<IStartUpDialogs> CreateStartUpDialogs();

struct StartUpEnvironment {
    QString programFolder;     // the folder of the database, documents and pictures
    QString instanceLockPath;  // empty: "ZQCNCGen.lock" in the user's runtime folder
    // Creates the language manager; empty: the manager of the program folder's registry.
    std::function<std::unique_ptr<ILanguageManager>(const QString& programFolder)> createLanguageManager;
    IStartUpDialogs* dialogs = nullptr;  // empty: the program's own
    ChildWindowFactory createChildren;   // empty: the program's children
    int splashMilliseconds = 2000;       // how long the splash window stays before the work goes on
    // Whether a folder or file takes writes; empty: PathTakesWrites. A program folder that does not
    // is used as it is: the catalogue is read without compaction, results go to the user's folder.
    std::function<bool(const QString& path)> canWrite;
};

enum class StartUpOutcome {
    Running,  // the main window is open (perhaps after a reported error of its last steps)
    Refused,  // another instance runs
    Failed,   // an error was reported before the main window opened; the program ends
};

// What the program holds while it runs. Destroying it releases the main window, the catalogue,
// the language manager and the instance lock, and clears them from the job state.
class ProgramSession {
public:
    ProgramSession();
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    StartUpOutcome outcome = StartUpOutcome::Failed;
    QString error;  // the message shown when start-up did not go through
    std::unique_ptr<QLockFile> instanceLock;
    std::unique_ptr<ILanguageManager> languageManager;
    std::unique_ptr<CatalogueConnection> catalogue;
    std::unique_ptr<MDIForm1> mainWindow;
    std::unique_ptr<IStartUpDialogs> ownDialogs;
};

// Runs start-up. Every error is shown once in a message; an error before the main window is open
// ends start-up with the outcome Failed and no window left open.
std::unique_ptr<ProgramSession> StartUp(const StartUpEnvironment& environment);

// Whether the user can write in a folder (a file is made there and removed again) or to a file.
bool PathTakesWrites(const QString& path);

// The user's own data folder, and in it "routines": where results go when the program folder
// cannot be written.
QString UserDataFolder();
QString UserResultsFolder();

// The lock that marks a running instance: "ZQCNCGen.lock" in the user's runtime folder.
QString DefaultInstanceLockPath();

// In the folder "Catalog_inch" of the program folder, the inch editions of the reference
// documents are copied to the names the program opens, where those do not exist yet. A failed
// copy is passed over.
void PrepareInchCatalogueFiles(const QString& programFolder);

// "Maximazed" from the main window's state and "IsLocalLanguage" from the language manager.
void SaveSettingsOnExit(const MDIForm1& mainWindow);

// The help file set at start-up (the program folder and "ZQGen.hlp").
QString ApplicationHelpFile();
void SetApplicationHelpFile(const QString& path);

// The message for a settings store that cannot be written.
QString SettingsNotWrittenMessage();

} // namespace zq
