// The internal tool-list query of an M16 x 1.5 thread on the fixture catalogue grown to 5,000
// holder and insert combinations; the goal is under 5 ms per query.
#include "core/CatalogueConnection.h"
#include "tests/catalogue/FixtureCatalogue.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kCombinations = 5000;

// Adds holders of the recommendation-table families and 25 inserts for ISO pitches until the
// catalogue holds kCombinations combinations; `fitting` of the 25 inserts suit M16 x 1.5, so about
// fitting / 25 of the combinations do.
void GrowCatalogue(zq::CatalogueConnection& db, int fitting)
{
    const QStringList families = {"Standard", "ZQ2", "ZQL", "ZQN"};
    const int existing = db.Execute(QStringLiteral("SELECT COUNT(*) FROM ToolCombinations")).value(0, 0).toInt();
    db.Execute(QStringLiteral("BEGIN"));
    for (int h = 0; h < 200; ++h)
        db.Execute(QStringLiteral("INSERT INTO Holders(Code, Family, UMTooling, ShankDiameter, Pockets) "
                                  "VALUES(:code, :family, 'Metric', 12, 1)"),
                   {{"code", QStringLiteral("BH%1").arg(h)}, {"family", families.at(h % families.size())}});
    for (int i = 0; i < 25; ++i) {
        const QString code = QStringLiteral("BI%1").arg(i);
        db.Execute(QStringLiteral("INSERT INTO Inserts(Code, IFamily, IC, Standard) VALUES(:code, 'Standard', '11.0mm', 'ISO')"),
                   {{"code", code}});
        db.Execute(QStringLiteral("INSERT INTO InsertThreads VALUES(:code, 'ISO', :pitch, 'mm', 'B')"),
                   {{"code", code}, {"pitch", i < fitting ? QStringLiteral("1.5") : QStringLiteral("%1").arg(2.0 + 0.25 * i)}});
    }
    for (int i = 0; i < kCombinations - existing; ++i)
        db.Execute(QStringLiteral("INSERT INTO ToolCombinations(HolderCode, InsertCode, D2, L1, Le, Flutes) "
                                  "VALUES(:holder, :insert, :d2, 30, 10, 1)"),
                   {{"holder", QStringLiteral("BH%1").arg(i % 200)},
                    {"insert", QStringLiteral("BI%1").arg(i / 200)},
                    {"d2", 6.0 + (i % 70) / 10.0}});
    db.Execute(QStringLiteral("COMMIT"));
    db.Execute(QStringLiteral("ANALYZE"));
}

struct Catalogue {
    QTemporaryDir dir;
    std::unique_ptr<zq::CatalogueConnection> db;
    explicit Catalogue(int fitting)
    {
        db = zq::CatalogueConnection::Open(zq::test::BuildFixtureCatalogue(dir.path()));
        GrowCatalogue(*db, fitting);
    }
};

// The catalogues built so far, kept from one benchmark to the next. Their connections must close
// while the application object still exists, so they go when it is destroyed, not with the
// program's static objects.
std::map<int, std::unique_ptr<Catalogue>>& Catalogues()
{
    static std::map<int, std::unique_ptr<Catalogue>> catalogues;
    return catalogues;
}

// Argument 1: a typical share (4 % of the combinations suit the thread, some 200 rows answer);
// argument 6: a heavy one (24 %, some 1,200 rows).
Catalogue& Shared(int fitting)
{
    auto& catalogues = Catalogues();
    if (catalogues.empty())
        qAddPostRoutine([] { Catalogues().clear(); });
    auto& c = catalogues[fitting];
    if (!c)
        c = std::make_unique<Catalogue>(fitting);
    return *c;
}

const zq::QueryParameters kM16 = {{"Set D2", 12.0},
                                  {"Set Pitch UM_Disp", "mm"},
                                  {"Set UM-Tooling", "Metric"},
                                  {"Set Standard", "ISO"},
                                  {"Set Pitch_Disp", "1.5"}};

void BM_InternalToolListQuery(benchmark::State& state)
{
    auto& db = *Shared(static_cast<int>(state.range(0))).db;
    qsizetype rows = 0;
    for (auto _ : state) {
        const zq::QueryRows r = db.RunStoredQuery(QStringLiteral("qryGetToolListInternalRecTable"), kM16);
        rows = r.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_InternalToolListQuery)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

// The same answer copied into the candidate table and read back sorted, as the tooling step does.
void BM_InternalToolListIntoCandidates(benchmark::State& state)
{
    auto& db = *Shared(static_cast<int>(state.range(0))).db;
    for (auto _ : state) {
        const zq::QueryRows r = db.RunStoredQuery(QStringLiteral("qryGetToolListInternalRecTable"), kM16);
        db.ClearCandidates();
        for (qsizetype i = 0; i < r.size(); ++i)
            db.InsertCandidate(r, i);
        benchmark::DoNotOptimize(db.SelectCandidates({20.0, std::nullopt}));
    }
}
BENCHMARK(BM_InternalToolListIntoCandidates)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
