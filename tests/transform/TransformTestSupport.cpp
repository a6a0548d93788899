/*
 * Provides helpers that build program texts with CR LF line ends, in the two shapes the tests
 * compare. It also provides a fixture for the transform tests. SetUp resets the shared job, forces
 * a point as the decimal separator and routes messages to a recorder. It then builds a small
 * SQLite catalogue in a temporary folder and opens it as the job's catalogue. TearDown hands that
 * catalogue back through ReleaseJob.
 */
#include "tests/transform/TransformTestSupport.h"
#include "tests/support/JobReset.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace zq::test {

QString GeneratedText(const QStringList& lines)
{
    // Example: {"O1000", "M30"} gives "O1000\r\nM30", with no break after the last line.
    return lines.join(QStringLiteral("\r\n"));
}

QString TransformedText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList LinesOf(const QString& text)
{
    // A text that ends with CR LF, as TransformedText gives, splits with an empty last element.
    return text.split(QStringLiteral("\r\n"));
}

void TransformTest::SetUp()
{
    ResetJob();
    // Fixing the separator makes number texts in the expected programs independent of the
    // machine's locale.
    SetDecimalSeparatorOverride(QStringLiteral("."));
    SetNotifier(&messages);

    ASSERT_TRUE(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("ZQCNCGen.db"));
    const QString connection = QStringLiteral("transform-catalogue-maker");
    {
        // The catalogue is filled through its own named connection inside this block. Every
        // QSqlDatabase copy is then gone before removeDatabase below, and CatalogueConnection
        // opens the file afresh.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Each statement is run on its own. A failing one is reported with the driver's error text
        // but does not stop the rest.
        for (const char* sql : {
                 "CREATE TABLE Holders(Code TEXT, Family TEXT)",
                 "INSERT INTO Holders VALUES ('TMC16-3', 'TMC'), ('WRV25-4', 'WRV')",
                 "CREATE TABLE Pitches(Standard TEXT, PitchDisp TEXT)",
                 "CREATE TABLE StoredQueries(Name TEXT PRIMARY KEY, SQL TEXT)",
                 "INSERT INTO StoredQueries VALUES ('GetHolderFamily', "
                 "'SELECT Family FROM Holders WHERE Code = [holderOC]')",
                 "INSERT INTO StoredQueries VALUES ('Get Pitch from Standard', "
                 "'SELECT PitchDisp FROM Pitches WHERE Standard = [Set Standard]')",
             })
            EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    catalogue = CatalogueConnection::Open(path);
    // The job only borrows the catalogue; the fixture keeps ownership until TearDown.
    Job().CatalogueDatabase = catalogue.get();
}

void TransformTest::TearDown()
{
    ReleaseJob(catalogue);
}

} // namespace zq::test
