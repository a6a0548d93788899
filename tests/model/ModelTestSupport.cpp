/*
 * Test fixture support for the model tests. RecordingSummarySink keeps every summary line in
 * memory and lets tests pick them out by key. MakeModelCatalogue builds a fresh SQLite catalogue
 * from a SQL script. ModelTest::SetUp resets the shared job and points it at a fake language
 * manager, that catalogue, a "." decimal separator, the recording sink and a notifier. TearDown
 * hands the catalogue back through ReleaseJob.
 */
#include "tests/model/ModelTestSupport.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/support/JobReset.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace zq::test {

// Matches keep the order they were written in, and a key with no lines gives an empty list.
QList<SummaryLine> RecordingSummarySink::linesOf(const SummaryKey& key) const
{
    QList<SummaryLine> result;
    for (const SummaryLine& line : lines) {
        if (line.key == key)
            result.append(line);
    }
    return result;
}

SummaryLine RecordingSummarySink::last(const SummaryKey& key) const
{
    const QList<SummaryLine> all = linesOf(key);
    // A missing key marks the test failed without aborting it, and the default SummaryLine is
    // returned so the caller's own checks still run.
    if (all.isEmpty()) {
        ADD_FAILURE() << "no summary line " << key.id().toStdString();
        return SummaryLine{};
    }
    return all.last();
}

QList<SummaryKey> RecordingSummarySink::keys() const
{
    QList<SummaryKey> result;
    for (const SummaryLine& line : lines)
        result.append(line.key);
    return result;
}

// Maps a handful of text ids to fixed English strings for the tests.
FakeLanguageManager::FakeLanguageManager()
{
    texts = {
        {1005, QStringLiteral(" With chamfer")},
        {1006, QStringLiteral(" Without chamfer")},
        {1055, QStringLiteral("Climb")},
        {1061, QStringLiteral("Conventional")},
        {1108, QStringLiteral("Incorrect pitch for NPS. You tried to use ")},
        {1109, QStringLiteral("Incremental")},
        {1114, QStringLiteral("Invaid Re_RadiusOfTangentEntrance")},
        {1158, QStringLiteral("RPM")},
        {1263, QStringLiteral("Approach")},
        {1268, QStringLiteral("First pass of profile height h")},
        {1269, QStringLiteral("Second pass of profile height h")},
        {1293, QStringLiteral("mm")},
        {1294, QStringLiteral("in")},
        {1327, QStringLiteral("No")},
        {1328, QStringLiteral("Yes")},
    };
}

QString MakeModelCatalogue(const QString& folder)
{
    const QString path = folder + QStringLiteral("/ZQCNCGen.db");
    QFile script(QStringLiteral(ZQ_MODEL_CATALOGUE_SQL));
    // If the script cannot be read, the test is marked failed but the path is still returned.
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read the catalogue script";
        return path;
    }
    const QString text = QString::fromUtf8(script.readAll());
    const QString connection = QStringLiteral("model-catalogue-maker");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        // Each ';'-separated piece runs as its own exec call. Lines starting with "--" are
        // dropped, so a piece that held only comments is skipped.
        for (const QString& statement : text.split(QLatin1Char(';'))) {
            QStringList code;
            for (const QString& line : statement.split(QLatin1Char('\n'))) {
                if (!line.trimmed().startsWith(QStringLiteral("--")))
                    code.append(line);
            }
            const QString sql = code.join(QLatin1Char('\n')).trimmed();
            if (!sql.isEmpty()) {
                EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " in " << sql.toStdString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return path;
}

void ModelTest::SetUp()
{
    // The job is reset first so that the settings below land on fresh state.
    ResetJob();
    JobState& job = Job();
    job.LanguageManager = &language;
    catalogue = CatalogueConnection::Open(MakeModelCatalogue(m_dir.path()));
    job.CatalogueDatabase = catalogue.get();
    // Fixing "." keeps expected texts such as "0.60000" stable.
    SetDecimalSeparatorOverride(QStringLiteral("."));
    SetSummarySink(&sink);
    SetNotifier(&notifier);
}

void ModelTest::TearDown()
{
    ReleaseJob(catalogue);
}

// Sets hand "R", standard "OTHER" and pitch unit "mm", so the pitch string is read as millimetres.
void ModelTest::SetSpecialThread(const QString& ei, double majorDia, double minorDia, const QString& pitchMM)
{
    clsThread& thread = ThreadData();
    thread.SetEI(ei);
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(QStringLiteral("OTHER"));
    thread.SetPitch(pitchMM);
    thread.SetPitchUM(QStringLiteral("mm"));
    thread.SetDoOTHER(majorDia);
    thread.SetDiOTHER(minorDia);
}

} // namespace zq::test
