#include "ui/main/StartUp.h"

#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/ProgramMessages.h"
#include "core/Settings.h"
#include "core/VbNumbers.h"
#include "core/Version.h"
#include "generate/taper/TaperDispatch.h"
#include "localization/LanguageManagerFactory.h"
#include "resources/Pictures.h"
#include "ui/main/ArrangeChildWindows.h"
#include "ui/main/MDIForm1.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QThread>

#include <stdexcept>

namespace zq {

namespace {

QString& helpFileSlot()
{
    static QString path;
    return path;
}

// A failure of start-up with the text the user is shown.
class StartUpError : public std::runtime_error {
public:
    explicit StartUpError(const QString& text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    QString text() const { return m_text; }

private:
    QString m_text;
};

// The hourglass while start-up works; the normal pointer comes back however start-up ends.
class StartUpCursor {
public:
    ~StartUpCursor() { Normal(); }
    void Busy()
    {
        if (!m_busy) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            m_busy = true;
        }
    }
    void Normal()
    {
        if (m_busy) {
            QGuiApplication::restoreOverrideCursor();
            m_busy = false;
        }
    }

private:
    bool m_busy = false;
};

void Save(const QString& section, const QString& name, const QString& value)
{
    if (!SaveSetting(kAppKey, section, name, value))
        throw StartUpError(SettingsNotWrittenMessage());
}

// A stored unit system as the program holds it: "Metric" or "Inch"; anything else counts as not
// chosen yet, so the question is asked again.
QString UnitSystemOf(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.compare(kMetric, Qt::CaseInsensitive) == 0)
        return kMetric;
    if (text.compare(kInch, Qt::CaseInsensitive) == 0)
        return kInch;
    return QString();
}

QString AskUntilAnswered(IStartUpDialogs& dialogs, int caption, int metric, int inch)
{
    const QString answer = UnitSystemOf(dialogs.AskUnits(GetText(caption), GetText(metric), GetText(inch)));
    // The dialog closes only with a choice; a missing one keeps the metric system.
    return answer.isEmpty() ? kMetric : answer;
}

} // namespace

ProgramSession::ProgramSession() = default;

ProgramSession::~ProgramSession()
{
    if (ShutDownWindow() == mainWindow.get())
        SetShutDownWindow(nullptr);
    mainWindow.reset();
    if (catalogue && Job().CatalogueDatabase == catalogue.get())
        Job().CatalogueDatabase = nullptr;
    catalogue.reset();
    if (languageManager && Job().LanguageManager == languageManager.get())
        Job().LanguageManager = nullptr;
    languageManager.reset();
    ownDialogs.reset();
    instanceLock.reset();
}

QString DefaultInstanceLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/ZQCNCGen.lock");
}

bool PathTakesWrites(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        // Only a file really made tells: a read-only mount, an access list or a network share
        // may refuse what the permission bits allow.
        QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".zqcnc-write-XXXXXX")));
        return probe.open();
    }
    return info.isFile() && info.isWritable();
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString UserResultsFolder()
{
    return QDir(UserDataFolder()).filePath(QStringLiteral("routines"));
}

QString SettingsNotWrittenMessage()
{
    return Message(Msg::SettingsNotSaved).arg(QDir::toNativeSeparators(SettingsFilePath(kAppKey)));
}

QString ApplicationHelpFile()
{
    return helpFileSlot();
}

void SetApplicationHelpFile(const QString& path)
{
    helpFileSlot() = path;
}

void PrepareInchCatalogueFiles(const QString& programFolder)
{
    static const char* const pairs[][2] = {
        {"start catalog.pdf", "start catalog_inch.pdf"},
        {"Source Files/company_profile.pdf", "Source Files/company_profile_inch.pdf"},
        {"Source Files/ContactUs.pdf", "Source Files/ContactUs_inch.pdf"},
        {"Source Files/what's new.pdf", "Source Files/what's new_inch.pdf"},
    };
    const QString folder = programFolder + QStringLiteral("/Catalog_inch/");
    for (const auto& pair : pairs) {
        const QString target = folder + QString::fromUtf8(pair[0]);
        if (QFileInfo(target).isFile())
            continue;
        QFile::remove(target);  // only something that is no ordinary file can stand there
        QFile::copy(folder + QString::fromUtf8(pair[1]), target);
    }
}

void SaveSettingsOnExit(const MDIForm1& mainWindow)
{
    bool saved = SaveSetting(kAppKey, kSectionOptions, QStringLiteral("Maximazed"),
                             mainWindow.isMaximized() ? QStringLiteral("True") : QStringLiteral("False"));
    if (ILanguageManager* manager = Job().LanguageManager)
        saved = SaveSetting(kAppKey, kSectionGeneral, QStringLiteral("IsLocalLanguage"),
                            manager->LocalLanguage() ? QStringLiteral("True") : QStringLiteral("False"))
                && saved;
    if (!saved)
        ShowMessage(SettingsNotWrittenMessage(), MessageIcon::Exclamation);
}

std::unique_ptr<ProgramSession> StartUp(const StartUpEnvironment& environment)
{
    auto session = std::make_unique<ProgramSession>();
    const QString folder = environment.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                               : environment.programFolder;
    SetResourceFolder(folder);
    const QString productName = GetProductName();
    // Readers of the path type never see it empty, whatever happens below.
    Job().PathType = kPathInterrupted;

    IStartUpDialogs* dialogs = environment.dialogs;
    StartUpCursor cursor;

    auto fail = [&](const QString& text) {
        if (dialogs)
            dialogs->HideSplash();
        cursor.Normal();
        session->error = text;
        ShowMessage(text, MessageIcon::Critical, productName);
        session->outcome = StartUpOutcome::Failed;
        return std::move(session);
    };

    // The language manager, and whether it answers in the local language.
    try {
        session->languageManager = environment.createLanguageManager
                                       ? environment.createLanguageManager(folder)
                                       : CreateLanguageManager(folder);
        if (!session->languageManager)
            throw std::runtime_error("The language manager could not be created.");
        ILanguageManager& manager = *session->languageManager;
        Job().LanguageManager = &manager;
        Job().UseLocalLanguage = manager.IsLocalizeble()
            && TextToFlag(GetSetting(kAppKey, kSectionGeneral, QStringLiteral("IsLocalLanguage"), QStringLiteral("True")), true);
        manager.SetLocalLanguage(Job().UseLocalLanguage);
    } catch (const std::exception& error) {
        return fail(QString::fromLocal8Bit(error.what()));
    }

    // One instance at a time; a second one goes before anything shows or is written.
    const QString lockPath = environment.instanceLockPath.isEmpty() ? DefaultInstanceLockPath()
                                                                    : environment.instanceLockPath;
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    session->instanceLock = std::make_unique<QLockFile>(lockPath);
    session->instanceLock->setStaleLockTime(0);
    if (!session->instanceLock->tryLock(0)) {
        const bool running = session->instanceLock->error() == QLockFile::LockFailedError;
        session->instanceLock.reset();
        if (running) {
            ShowMessage(GetText(1195), MessageIcon::Exclamation, productName);
            session->outcome = StartUpOutcome::Refused;
            return session;
        }
        // A runtime folder that cannot hold the lock does not keep the program from starting.
    }

    if (!dialogs) {
        session->ownDialogs = CreateStartUpDialogs();
        dialogs = session->ownDialogs.get();
    }

    try {
        PrepareInchCatalogueFiles(folder);
        Save(kSectionGeneral, QStringLiteral("Version"), GetVersionSettingText());

        cursor.Busy();
        dialogs->ShowSplash();
        QCoreApplication::processEvents();
        if (environment.splashMilliseconds > 0) {
            // The pause keeps the splash drawn: window events go on, the user's input waits.
            QEventLoop pause;
            QTimer::singleShot(environment.splashMilliseconds, &pause, &QEventLoop::quit);
            pause.exec(QEventLoop::ExcludeUserInputEvents);
        }

        // The catalogue: compacted, then open for the whole run. A compaction that could not
        // write its copy (a full disk) or whose copy cannot replace the file leaves the old
        // file, which is used as it is. A program folder or a catalogue the user cannot write (a
        // system-wide install) is not compacted: the catalogue is opened as it is, for reading.
        const std::function<bool(const QString&)> canWrite =
            environment.canWrite ? environment.canWrite : std::function<bool(const QString&)>(PathTakesWrites);
        const QString databaseFile = CatalogueFilePath(folder);
        const bool folderWritable = canWrite(folder);
        const bool catalogueWritable = folderWritable && canWrite(databaseFile);
        if (catalogueWritable) {
            try {
                CompactCatalogueDatabase(databaseFile);
            } catch (const CatalogueError& error) {
                if (error.kind() != CatalogueError::Kind::ReplaceFailed
                    && error.kind() != CatalogueError::Kind::Other)
                    throw StartUpError(error.description());
            }
        }
        try {
            session->catalogue = CatalogueConnection::Open(
                databaseFile, catalogueWritable ? CatalogueAccess::ReadWrite : CatalogueAccess::ReadOnly);
        } catch (const CatalogueError& error) {
            throw StartUpError(error.description());
        }
        Job().CatalogueDatabase = session->catalogue.get();

        // Results go to "routines" in the program folder when the user can write there, else to
        // the user's own folder under the same names; so does the work file of conical threads.
        const QString routines = QDir(folder).filePath(QStringLiteral("routines"));
        const bool resultsWritable = QFileInfo(routines).isDir() ? canWrite(routines) : folderWritable;
        Job().UserResultsFolder = resultsWritable ? QString() : UserResultsFolder();
        if (folderWritable) {
            taper::SetTaperWorkFolder(QString());
        } else {
            QDir().mkpath(UserDataFolder());
            taper::SetTaperWorkFolder(UserDataFolder());
        }
        Save(kSectionGeneral, QStringLiteral("AppPath"), QDir::toNativeSeparators(folder));

        // The first run asks for the measurement system, after the licence text.
        Job().MeasurementUnits = UnitSystemOf(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UM")));
        if (Job().MeasurementUnits.isEmpty()) {
            dialogs->HideSplash();
            cursor.Normal();
            QCoreApplication::processEvents();
            dialogs->ShowLicence();
            cursor.Busy();
            dialogs->ShowSplash();
            QCoreApplication::processEvents();
            cursor.Normal();
            Job().MeasurementUnits = AskUntilAnswered(*dialogs, 1045, 1131, 1230);
            cursor.Busy();
        }
        Save(kSectionOptions, QStringLiteral("UM"), Job().MeasurementUnits);

        Job().ToolingUnits = UnitSystemOf(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UMTooling")));
        if (Job().ToolingUnits.isEmpty()) {
            cursor.Normal();
            Job().ToolingUnits = AskUntilAnswered(*dialogs, 1231, 1132, 1107);
            cursor.Busy();
        }
        Save(kSectionOptions, QStringLiteral("UMTooling"), Job().ToolingUnits);

        if (!Job().SpecialToolingMode && ReadSpecialToolingSwitch() == 1)
            Job().SpecialToolingMode = true;
    } catch (const StartUpError& error) {
        return fail(error.text());
    } catch (const std::exception& error) {
        return fail(QString::fromLocal8Bit(error.what()));
    }

    // The main window. From here on an error leaves it open and the program goes on.
    QCoreApplication::processEvents();
    session->mainWindow = std::make_unique<MDIForm1>();
    MDIForm1& main = *session->mainWindow;
    SetShutDownWindow(&main);
    session->outcome = StartUpOutcome::Running;
    const bool loaded = main.Load(environment.createChildren);
    main.SetCommands(CreateMainWindowCommands(main));
    main.show();
    try {
        if (loaded) {
            ArrangeChildWindows(main);
            QCoreApplication::processEvents();
        }
        dialogs->HideSplash();
        main.ApplyLanguage();
        SetApplicationHelpFile(folder + QStringLiteral("/ZQGen.hlp"));
        Job().PathType = kPathInterrupted;
        QCoreApplication::processEvents();
    } catch (const std::exception& error) {
        dialogs->HideSplash();
        ShowMessage(QString::fromLocal8Bit(error.what()), MessageIcon::Critical, productName);
    }
    return session;
}

} // namespace zq
