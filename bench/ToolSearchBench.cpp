// The whole candidate search of the tooling step - family bounds, every list query, the copies
// into the candidate table, the length filter, the redundant rows - plus the grid content and the
// family filter, for M16 x 1.5 internal and 1/2-14 NPT internal (3/4-14 on the fixture). The goal is under 20 ms each, so
// the please-wait window only flashes. Catalogues: the shipped one of the program folder, the test
// fixture, and the shipped one grown to 16 times its holders and tool combinations (every matching
// row sixteen times: the search then reads more than SQLite's default page cache holds).
#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/catalogue/FixtureCatalogue.h"
#include "ui/wizard/tooling/ToolGrid.h"
#include "ui/wizard/tooling/ToolingStep.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Catalogue {
    QTemporaryDir dir;
    std::unique_ptr<zq::CatalogueConnection> db;
};

// Every holder and tool combination of the copy fifteen times more, under new holder codes.
bool GrowCatalogue(const QString& file)
{
    const QString name = QStringLiteral("zq_bench_grow");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery q(db);
        for (int k = 1; ok && k < 16; ++k) {
            const QString suffix = QStringLiteral("'-G%1'").arg(k);
            ok = q.exec(QStringLiteral("INSERT INTO Holders (Code, Family, UMTooling, ShankDiameter, Pockets, Picture) "
                                       "SELECT Code || %1, Family, UMTooling, ShankDiameter, Pockets, Picture "
                                       "FROM Holders WHERE Code NOT LIKE '%-G%'")
                            .arg(suffix))
                && q.exec(QStringLiteral("INSERT INTO ToolCombinations (HolderCode, InsertCode, D2, L1, Le, Flutes, "
                                         "MinExternalDi) SELECT HolderCode || %1, InsertCode, D2, L1, Le, Flutes, "
                                         "MinExternalDi FROM ToolCombinations WHERE HolderCode NOT LIKE '%-G%'")
                              .arg(suffix));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// A copy of the catalogue, so the benchmark never changes the program folder. `source`: 0 the
// fixture, 1 the shipped catalogue, 2 the shipped catalogue grown sixteenfold.
std::unique_ptr<Catalogue> OpenCatalogue(int source)
{
    auto c = std::make_unique<Catalogue>();
    QString file;
    if (source >= 1) {
        QString folder = qEnvironmentVariable("ZQ_PROGRAM_DIR", QStringLiteral(ZQ_BENCH_PROGRAM_DIR));
        file = QDir(c->dir.path()).filePath(zq::kCatalogueFileName);
        if (!QFile::copy(zq::CatalogueFilePath(folder), file))
            return nullptr;
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        if (source == 2 && !GrowCatalogue(file))
            return nullptr;
    } else {
        file = zq::test::BuildFixtureCatalogue(c->dir.path());
    }
    c->db = zq::CatalogueConnection::Open(file);
    return c;
}

// The fixture holds NPT tools for 3/4 only; the shipped catalogue is asked for 1/2.
void SetThread(bool npt, bool shipped)
{
    zq::ThreadData() = zq::clsThread();
    zq::ToolingData() = zq::clsTooling();
    zq::clsThread& thread = zq::ThreadData();
    thread.SetEI(QStringLiteral("I"));
    thread.SetRL(QStringLiteral("R"));
    if (npt) {
        thread.SetStandard(QStringLiteral("NPT"));
        thread.SetPitch(QStringLiteral("14"));
        thread.SetPitchUM(QStringLiteral("tpi"));
        thread.SetNTS(shipped ? QStringLiteral("1/2") : QStringLiteral("3/4"));
    } else {
        thread.SetStandard(QStringLiteral("ISO"));
        thread.SetPitch(QStringLiteral("1.5"));
        thread.SetPitchUM(QStringLiteral("mm"));
        thread.SetMajorDia(16.0);
        thread.SetLength(20.0);
    }
}

// range(0): 0 M16 x 1.5, 1 NPT 1/2-14; range(1): 0 fixture, 1 shipped catalogue, 2 the shipped one
// grown sixteenfold; range(2): 1 the connection's own page cache, 0 SQLite's default (2 MB), for
// comparison.
void BM_ToolSearch(benchmark::State& state)
{
    const bool npt = state.range(0) == 1;
    const std::unique_ptr<Catalogue> catalogue = OpenCatalogue(static_cast<int>(state.range(1)));
    if (catalogue && state.range(2) == 0)
        catalogue->db->Execute(QStringLiteral("PRAGMA cache_size = -2000"));
    if (!catalogue) {
        state.SkipWithError("no catalogue in the program folder");
        return;
    }
    zq::JobState& job = zq::Job();
    job = zq::JobState();
    job.MeasurementUnits = zq::kMetric;
    job.ToolingUnits = zq::kMetric;
    job.CatalogueDatabase = catalogue->db.get();
    zq::SetDecimalSeparatorOverride(QStringLiteral("."));
    SetThread(npt, state.range(1) >= 1);
    zq::ConnectionToolCatalogue tools(*catalogue->db);
    qsizetype rows = 0;
    for (auto _ : state) {
        const zq::ToolingEntry entry = zq::ToolingStep(tools, nullptr).Enter(QString(), QString(), {});
        zq::FamilyFilter filter;
        filter.Fill(tools, entry.candidates);
        const zq::ToolGridContent grid = zq::FormatToolsGrid(entry.candidates, false);
        rows = grid.rows.size();
        benchmark::DoNotOptimize(grid);
    }
    state.counters["candidates"] = static_cast<double>(rows);
    if (rows == 0)
        state.SkipWithError("the search found no tool");
    job.CatalogueDatabase = nullptr;
    catalogue->db->Close();
}

BENCHMARK(BM_ToolSearch)
    ->ArgNames({"npt", "shipped", "cache"})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->Args({0, 2, 0})
    ->Args({0, 2, 1})
    ->Args({1, 2, 0})
    ->Args({1, 2, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
