// The job runner's own failures: a catalogue it cannot read and a program it cannot write are each
// told in one message of its own on standard error, with status 2 and nothing on standard output.
// And the pitch check of its job file, which takes a listed pitch in the job's own separator, and
// its reading of the chamfer choice.
#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace zq::test {
namespace {

struct RunnerRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

RunnerRun RunRunner(const QStringList& arguments, const QString& workingFolder, const QString& outputFile = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(ZQ_JOB_RUNNER), arguments);
    RunnerRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString GoldenJob(const char* name)
{
    return QDir(SourceFolder()).filePath(QStringLiteral("tests/golden/%1.job").arg(QString::fromLatin1(name)));
}

// A golden file's bytes: NAME.job or NAME.nc. Empty when it cannot be read.
QByteArray GoldenBytes(const char* name, const char* ending)
{
    QFile file(QDir(SourceFolder()).filePath(
        QStringLiteral("tests/golden/%1.%2").arg(QString::fromLatin1(name), QString::fromLatin1(ending))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ShippedCatalogue()
{
    QFile file(QDir(ProgramFolder()).filePath(QStringLiteral("ZQCNCGen.db")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A database of some other program: a valid SQLite file without the catalogue's tables.
bool WriteOtherDatabase(const QString& path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-database"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE Addresses (Name TEXT, Street TEXT)"))
                && query.exec(QStringLiteral("INSERT INTO Addresses VALUES ('A', 'B')"));
            query = QSqlQuery();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other-database"));
    return ok;
}

// Every kind of damage gives the same message naming the file as given, and the same status.
TEST(RunnerFailures, ADamagedCatalogueIsOneMessageOfTheRunnersWithStatus2)
{
    const QByteArray shipped = ShippedCatalogue();
    ASSERT_GT(shipped.size(), 64 * 1024) << "the program folder's catalogue is not built";
    struct Case {
        const char* what;
        std::function<bool(const QString& path)> make;
    };
    const Case cases[] = {
        {"text, not a database",
         [](const QString& path) {
             return WriteFile(path, QByteArray("this is not a database, just some text that fills the header....."));
         }},
        {"an empty file", [](const QString& path) { return WriteFile(path, QByteArray()); }},
        {"another program's database", [](const QString& path) { return WriteOtherDatabase(path); }},
        {"pages in the middle overwritten",
         [&shipped](const QString& path) {
             QByteArray bytes = shipped;
             const qsizetype middle = bytes.size() / 2 / 4096 * 4096;
             for (qsizetype i = middle; i < middle + 3 * 4096 && i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(0xA5);
             return WriteFile(path, bytes);
         }},
        {"cut off at half its length",
         [&shipped](const QString& path) { return WriteFile(path, shipped.left(shipped.size() / 2)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("given")));
        const QString given = QStringLiteral("given/damaged catalogue.db");
        ASSERT_TRUE(c.make(QDir(work.path()).filePath(given)));

        const RunnerRun run = RunRunner(
            {GoldenJob("finish-fanuc-m16-wpk-two-passes-chamfer"), QStringLiteral("--catalogue"), given}, work.path());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(QString::fromUtf8(run.err),
                  QStringLiteral("The catalogue \"given/damaged catalogue.db\" cannot be read: it is damaged or not a "
                                 "catalogue.\n"));
        EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
    }
}

// A full disk: the program is not half written with status 0; the runner says so and fails.
TEST(RunnerFailures, AProgramThatCannotBeWrittenIsReportedWithStatus2)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_FAIL() << "this system has no /dev/full to stand for a full disk";
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString catalogue = QDir(ProgramFolder()).filePath(QStringLiteral("ZQCNCGen.db"));
    const RunnerRun run =
        RunRunner({GoldenJob("finish-fanuc-m16-wpk-two-passes-chamfer"), QStringLiteral("--catalogue"), catalogue},
                  work.path(), QStringLiteral("/dev/full"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(QString::fromUtf8(run.err).startsWith(
        QStringLiteral("The program cannot be written to standard output: ")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(".\n")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

// A catalogue standard's pitch is one of its list's pitches, which the list writes with a period; a
// job written with the comma may give it with its comma and gets the same program. A pitch the list
// does not hold as such ("1.50") is refused.
TEST(RunnerFailures, AListedPitchMayBeWrittenWithTheJobsComma)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString job = QString::fromUtf8(GoldenBytes("finish-fanuc-m16-wpk-two-passes-chamfer", "job"));
    ASSERT_TRUE(job.contains(QStringLiteral("\nPitch=1.5\n")));
    ASSERT_TRUE(job.contains(QStringLiteral("\nDecimalSeparator=.\n")));
    const QByteArray expected = GoldenBytes("finish-fanuc-m16-wpk-two-passes-chamfer", "nc");
    ASSERT_FALSE(expected.isEmpty());
    const QString catalogue = QDir(ProgramFolder()).filePath(QStringLiteral("ZQCNCGen.db"));

    QString comma = job;
    comma.replace(QStringLiteral("\nDecimalSeparator=.\n"), QStringLiteral("\nDecimalSeparator=,\n"))
        .replace(QStringLiteral("\nPitch=1.5\n"), QStringLiteral("\nPitch=1,5\n"));
    const QString commaJob = QDir(work.path()).filePath(QStringLiteral("comma.job"));
    ASSERT_TRUE(WriteFile(commaJob, comma.toUtf8()));
    const RunnerRun withComma = RunRunner({commaJob, QStringLiteral("--catalogue"), catalogue}, work.path());
    EXPECT_EQ(withComma.status, 0) << withComma.err.toStdString();
    EXPECT_EQ(withComma.out, expected);

    QString unlisted = job;
    unlisted.replace(QStringLiteral("\nPitch=1.5\n"), QStringLiteral("\nPitch=1.50\n"));
    const QString unlistedJob = QDir(work.path()).filePath(QStringLiteral("unlisted.job"));
    ASSERT_TRUE(WriteFile(unlistedJob, unlisted.toUtf8()));
    const RunnerRun refused = RunRunner({unlistedJob, QStringLiteral("--catalogue"), catalogue}, work.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(QString::fromUtf8(refused.err),
              QStringLiteral("The value of [Thread] Pitch is not a pitch of the standard ISO: \"1.50\".\n"));
    EXPECT_TRUE(refused.out.isEmpty());
}

// The job file names the chamfer step's choice in any case, as it names the coordinates type:
// "with chamfer" cuts the chamfer of finish-fanuc-metric-chamfer.nc, "without chamfer" and an
// empty value cut none (the program of the job without the key). Any other text is a choice no
// step offers, refused by Finish with the step's message, never a program without the chamfer.
TEST(RunnerFailures, TheChamferChoiceIsReadInAnyCaseAndAnyOtherTextIsRefused)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString job = QString::fromUtf8(GoldenBytes("finish-fanuc-metric-chamfer", "job"));
    const QString chosen = QStringLiteral("\nChamferPath=With Chamfer\n");
    ASSERT_TRUE(job.contains(chosen));
    const QByteArray withChamfer = GoldenBytes("finish-fanuc-metric-chamfer", "nc");
    ASSERT_FALSE(withChamfer.isEmpty());
    const QString catalogue = QDir(ProgramFolder()).filePath(QStringLiteral("ZQCNCGen.db"));
    int jobs = 0;
    const auto run = [&](const QString& replacement) {
        QString text = job;
        text.replace(chosen, replacement);
        const QString path = QDir(work.path()).filePath(QStringLiteral("chamfer%1.job").arg(++jobs));
        EXPECT_TRUE(WriteFile(path, text.toUtf8()));
        return RunRunner({path, QStringLiteral("--catalogue"), catalogue}, work.path());
    };
    const RunnerRun none = run(QStringLiteral("\n"));
    ASSERT_EQ(none.status, 0) << none.err.toStdString();
    ASSERT_NE(none.out, withChamfer);

    struct Case {
        const char* value;
        QByteArray program;  // empty: refused
    };
    const Case cases[] = {
        {"With Chamfer", withChamfer},
        {"with chamfer", withChamfer},
        {"WITH CHAMFER", withChamfer},
        {"Without Chamfer", none.out},
        {"without chamfer", none.out},
        {"", none.out},
        {"Chamfer", {}},
        {"With Chamfers", {}},
        {"yes", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const RunnerRun result = run(QStringLiteral("\nChamferPath=%1\n").arg(QString::fromUtf8(c.value)));
        if (c.program.isEmpty()) {
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(QString::fromUtf8(result.err),
                      QStringLiteral("There is a problem with one of the fields: \nChamfer path\nPlease check it again.\n"));
            EXPECT_TRUE(result.out.isEmpty());
        } else {
            EXPECT_EQ(result.status, 0) << result.err.toStdString();
            EXPECT_EQ(result.out.toStdString(), c.program.toStdString());
        }
    }
}

} // namespace
} // namespace zq::test
