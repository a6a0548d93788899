// Start-up from a program folder the user cannot write (a system-wide install) and with a
// catalogue that another program holds locked: the program starts and reads the catalogue as it
// is, results go to the user's own folder, and a locked catalogue is called what it is.
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "generate/taper/TaperDispatch.h"
#include "resources/Documents.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/ResultCommands.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// Takes the write permission from a folder and everything below it for the object's life, as a
// system-wide install leaves it for a normal user.
class ReadOnlyTree {
public:
    explicit ReadOnlyTree(const QString& root) : m_root(root) { Apply(false); }
    ~ReadOnlyTree() { Apply(true); }

private:
    void Apply(bool writable) const
    {
        const QFileDevice::Permissions write =
            QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        QStringList paths{m_root};
        QDirIterator it(m_root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        for (const QString& path : paths) {
            const QFileDevice::Permissions now = QFile::permissions(path);
            QFile::setPermissions(path, writable ? now | QFileDevice::WriteOwner | QFileDevice::WriteUser : now & ~write);
        }
    }
    QString m_root;
};

// Every entry below a folder with its size, time and content digest: any write shows.
QMap<QString, QString> Snapshot(const QString& root)
{
    QMap<QString, QString> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString value = QString::number(info.size()) + u' '
                      + QString::number(info.lastModified().toMSecsSinceEpoch());
        QFile file(path);
        if (info.isFile() && file.open(QIODevice::ReadOnly))
            value += u' ' + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        entries.insert(QDir(root).relativeFilePath(path), value);
    }
    return entries;
}

// Where a write permission does not stop writes (the superuser), start-up is told through its
// own seam that the folder cannot be written, as a normal user's start-up would find. Answers
// whether the seam was needed.
bool SeeTheFolderAsANormalUserWould(StartUpFixture& f)
{
    if (!PathTakesWrites(f.folder.path()))
        return false;
    const QString root = QDir(f.folder.path()).canonicalPath();
    f.environment.canWrite = [root](const QString& path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return !(canonical == root || canonical.startsWith(root + u'/')) && PathTakesWrites(path);
    };
    return true;
}

// The user's own data folder in a temporary folder; the work-file folder goes back afterwards.
class TempDataHome {
public:
    TempDataHome() : m_variable("XDG_DATA_HOME", m_dir.path().toUtf8()) {}
    ~TempDataHome() { taper::SetTaperWorkFolder(QString()); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    ScopedEnvironment m_variable;
};

void StoreUnits(const StartUpFixture& f)
{
    f.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
}

class ReadOnlyStartUp : public ::testing::Test {
protected:
    ReadOnlyStartUp() { StoreUnits(f); }

    TempDataHome dataDir;
    StartUpFixture f;
};

} // namespace

TEST_F(ReadOnlyStartUp, AProgramFolderTheUserCannotWriteStartsAndKeepsEveryByteOfIt)
{
    ASSERT_TRUE(QDir(f.folder.path()).mkpath(QStringLiteral("routines")));  // as the install lays it out
    ReadOnlyTree readOnly(f.folder.path());
    const bool simulated = SeeTheFolderAsANormalUserWould(f);
    SCOPED_TRACE(simulated ? "the superuser: the folder is read-only through the start-up's seam"
                           : "the folder's permissions stop writes");
    const QMap<QString, QString> before = Snapshot(f.folder.path());

    auto session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running) << session->error.toStdString();
    EXPECT_TRUE(f.messages.messages.isEmpty()) << f.messages.messages.value(0).text.toStdString();
    ASSERT_TRUE(session->mainWindow);
    EXPECT_TRUE(session->mainWindow->isVisible());

    // The catalogue answers, the candidate table works, and the file itself is only read.
    CatalogueConnection& catalogue = *session->catalogue;
    EXPECT_FALSE(catalogue.StoredQueryNames().isEmpty());
    EXPECT_NO_THROW(catalogue.ClearCandidates());
    EXPECT_THROW(catalogue.Execute(QStringLiteral("CREATE TABLE WrittenByStartUp(a)")), CatalogueError);

    // Results go to the user's own data folder, under the numbered names, and the message names it.
    const QString userRoutines = ResultCommands::ResultsFolder();
    EXPECT_TRUE(userRoutines.startsWith(dataDir.path() + u'/')) << userRoutines.toStdString();
    EXPECT_EQ(QFileInfo(userRoutines).fileName(), QStringLiteral("routines"));
    auto* commands = session->mainWindow->findChild<ResultCommands*>();
    ASSERT_NE(commands, nullptr);
    RecordingDocumentOpener viewer;
    commands->SetDocumentOpener(&viewer);
    QAction* saveSummary = session->mainWindow->Item(QStringLiteral("mnuFileSaveSummary"));
    saveSummary->trigger();
    saveSummary->trigger();
    EXPECT_TRUE(QFile::exists(QDir(userRoutines).filePath(QStringLiteral(" Data Summary.txt"))));
    EXPECT_TRUE(QFile::exists(QDir(userRoutines).filePath(QStringLiteral(" Data Summary (2).txt"))));
    ASSERT_EQ(f.messages.messages.size(), 2);
    const QString native = QDir::toNativeSeparators(userRoutines);
    EXPECT_EQ(f.messages.messages[1].text,
              QStringLiteral("The file has been saved as:\n") + native + QStringLiteral("/ Data Summary (2).txt\n\n")
                  + QStringLiteral("The program folder cannot be written, so the results are saved in your own data "
                                   "folder:\n")
                  + native);
    ASSERT_EQ(viewer.opened.size(), 2);
    EXPECT_EQ(viewer.opened[0], QUrl::fromLocalFile(userRoutines));

    // The work file of conical threads is written where the user can write, best effort.
    EXPECT_TRUE(UserDataFolder().startsWith(dataDir.path() + u'/'));
    EXPECT_TRUE(taper::WriteTaperWorkFile());
    EXPECT_TRUE(QFile::exists(QDir(UserDataFolder()).filePath(QStringLiteral("ZQCNC.TXT"))));

    // Nothing in the program folder was made, changed or compacted.
    session.reset();
    EXPECT_EQ(Snapshot(f.folder.path()), before);
}

TEST_F(ReadOnlyStartUp, AWritableProgramFolderKeepsItsResultsInRoutines)
{
    auto session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    EXPECT_EQ(QDir(ResultCommands::ResultsFolder()), QDir(f.folder.path() + QStringLiteral("/routines")));
    EXPECT_TRUE(Job().UserResultsFolder.isEmpty());
    // The catalogue was compacted and is open for writing, as before.
    EXPECT_NO_THROW(session->catalogue->Execute(QStringLiteral("CREATE TEMP TABLE Scratch(a)")));
    EXPECT_NO_THROW(session->catalogue->Execute(QStringLiteral("CREATE TABLE WrittenByTest(a)")));
}

TEST_F(ReadOnlyStartUp, ACompactionThatCannotWriteItsCopyLeavesTheCatalogueInUseAsItIs)
{
    // A work file that cannot be removed (a folder of that name holding a file) keeps the
    // compaction from writing; the catalogue is opened as it is.
    const QString work = f.folder.path() + QStringLiteral("/ZQCNCGen.db.tmp");
    ASSERT_TRUE(QDir().mkpath(work));
    {
        QFile inside(work + QStringLiteral("/kept"));
        ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    }
    auto session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running) << session->error.toStdString();
    EXPECT_TRUE(f.messages.messages.isEmpty());
    EXPECT_FALSE(session->catalogue->StoredQueryNames().isEmpty());
}

TEST(ReadOnlyStartUpLock, ACatalogueLockedByAnotherProgramIsSaidToBeInUse)
{
    // In a writable folder the compaction meets the lock; in a read-only one the opening does.
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "writable folder");
        TempDataHome dataDir;
        StartUpFixture f;
        StoreUnits(f);
        if (readOnly)
            f.environment.canWrite = [](const QString&) { return false; };
        const QString file = CatalogueFilePath(f.folder.path());
        const QString otherProgram = QStringLiteral("the other program");
        {
            // SQLite tells connections of one process apart as it tells processes apart.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherProgram);
            other.setDatabaseName(file);
            ASSERT_TRUE(other.open());
            QSqlQuery hold(other);
            ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));

            auto session = f.Start();
            EXPECT_EQ(session->outcome, StartUpOutcome::Failed);
            ASSERT_EQ(f.messages.messages.size(), 1);
            const RecordedMessage& message = f.messages.messages.front();
            EXPECT_EQ(message.icon, MessageIcon::Critical);
            EXPECT_TRUE(message.text.contains(QStringLiteral("is in use by another program")))
                << message.text.toStdString();
            EXPECT_TRUE(message.text.contains(file)) << message.text.toStdString();
            EXPECT_FALSE(message.text.contains(QStringLiteral("damaged"))) << message.text.toStdString();
            // Our own words only: no text of the database engine.
            EXPECT_FALSE(message.text.contains(QStringLiteral("database is locked"))) << message.text.toStdString();
            EXPECT_FALSE(message.text.contains(QStringLiteral("fetch row"))) << message.text.toStdString();
            EXPECT_FALSE(session->mainWindow);

            hold.exec(QStringLiteral("ROLLBACK"));
            hold = QSqlQuery();
            other.close();
        }
        QSqlDatabase::removeDatabase(otherProgram);
        // Once the other program lets go, the program starts.
        f.messages.messages.clear();
        auto session = f.Start();
        EXPECT_EQ(session->outcome, StartUpOutcome::Running) << session->error.toStdString();
    }
}
