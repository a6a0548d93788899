// The shipped tool range through the product's own tool search, on a copy of the program
// folder's catalogue: the threads an applications engineer checks first get tools of the right
// kind, and the operation page proposes the grade and feed a maker would.
#include "core/CatalogueLookups.h"
#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/logic/FeedRecommendation.h"
#include "ui/wizard/logic/OperationRules.h"
#include "ui/wizard/tooling/ToolChoice.h"
#include "ui/wizard/tooling/ToolListSearch.h"

#include <QSet>

using namespace zq;

namespace {

class ShippedRangeTest : public test::ShippedToolingTest {
protected:
    // A parallel thread by its standard's own diameter rule (the record computes the minor one).
    void Parallel(const char* ei, const char* standard, const char* pitch, const char* unit, double major, double length)
    {
        clsThread& thread = ThreadData();
        thread.SetEI(QString::fromLatin1(ei));
        thread.SetRL(QStringLiteral("R"));
        thread.SetStandard(QString::fromLatin1(standard));
        thread.SetPitch(QString::fromLatin1(pitch));
        thread.SetPitchUM(QString::fromLatin1(unit));
        thread.SetMajorDia(major);
        thread.SetLength(length);
    }

    void Taper(const char* ei, const char* standard, const char* pitch, const char* nts)
    {
        Job().TaperValue = 32;
        clsThread& thread = ThreadData();
        thread.SetEI(QString::fromLatin1(ei));
        thread.SetRL(QStringLiteral("R"));
        thread.SetStandard(QString::fromLatin1(standard));
        thread.SetPitch(QString::fromLatin1(pitch));
        thread.SetPitchUM(QStringLiteral("tpi"));
        thread.SetNTS(QString::fromLatin1(nts));
    }

    CandidateRows Search()
    {
        ToolListSearch search(*catalogue);
        return ThreadData().EI() == QLatin1String("I") ? search.BuildInternalToolList() : search.BuildExternalToolList();
    }

    // The standard each listed tool's insert or cutter profile is made for.
    QStringList ProfileStandards(const CandidateRows& list)
    {
        QStringList standards;
        for (qsizetype r = 0; r < list.rows.size(); ++r) {
            const QueryRows row = db->Execute(QStringLiteral("SELECT Standard FROM Inserts WHERE Code = '%1'")
                                                  .arg(list.rows.value(r, 2).toString()));
            standards << (row.isEmpty() ? QStringLiteral("?") : row.value(0, 0).toString());
        }
        return standards;
    }

    static QStringList Families(const CandidateRows& list)
    {
        QStringList out;
        for (qsizetype r = 0; r < list.rows.size(); ++r)
            out << list.rows.value(r, 0).toString();
        return out;
    }

    static double LargestD2(const CandidateRows& list, const QString& family)
    {
        double d2 = 0;
        for (qsizetype r = 0; r < list.rows.size(); ++r)
            if (list.rows.value(r, 0).toString() == family)
                d2 = std::max(d2, list.rows.value(r, QStringLiteral("D2")).toDouble());
        return d2;
    }
};

TEST_F(ShippedRangeTest, MiniatureMetricThreadsFindMiniatureCuttersInsideTheBore)
{
    struct Case { const char* pitch; double major; double largestMiniature; };
    // M1.6 x 0.35, M2 x 0.4, M3 x 0.5: the cutter stays under 0.72 of the major diameter.
    const Case cases[] = {{"0.35", 1.6, 1.15}, {"0.4", 2.0, 1.4}, {"0.5", 3.0, 2.1}};
    for (const Case& c : cases) {
        for (const char* ei : {"I", "E"}) {
            SCOPED_TRACE(std::string("M") + std::to_string(c.major) + " x " + c.pitch + " " + ei);
            Parallel(ei, "ISO", c.pitch, "mm", c.major, 1.5 * c.major);
            const CandidateRows list = Search();
            ASSERT_GT(list.rows.size(), 0);
            if (*ei == 'I') {
                EXPECT_DOUBLE_EQ(LargestD2(list, QStringLiteral("VX3")), c.largestMiniature);
                for (qsizetype r = 0; r < list.rows.size(); ++r)
                    EXPECT_LT(list.rows.value(r, QStringLiteral("D2")).toDouble(), ThreadData().MinorDia());
            }
        }
    }
}

TEST_F(ShippedRangeTest, M8InternalOffersTheUsualSixMillimetreSolidCutter)
{
    Parallel("I", "ISO", "1.25", "mm", 8.0, 12.0);
    const CandidateRows list = Search();
    EXPECT_DOUBLE_EQ(LargestD2(list, QStringLiteral("Solid")), 6.0);
}

TEST_F(ShippedRangeTest, LongAndLargeThreadsKeepTheShellMills)
{
    struct Case { const char* pitch; double major; double length; };
    for (const Case& c : {Case{"2", 80, 120}, Case{"2", 100, 100}}) {
        SCOPED_TRACE(c.major);
        Parallel("I", "ISO", c.pitch, "mm", c.major, c.length);
        EXPECT_TRUE(Families(Search()).contains(QStringLiteral("Shell Mill")));
    }
    // 3" NPS, one diameter long, internal and external.
    for (const char* ei : {"I", "E"}) {
        SCOPED_TRACE(ei);
        Parallel(ei, "NPS", "8", "tpi", 88.9, 88.9);
        EXPECT_GT(Search().rows.size(), 0);
    }
}

TEST_F(ShippedRangeTest, StraightPipeThreadsGetParallelToolsAndTaperPipeThreadsConicalOnes)
{
    for (const char* ei : {"I", "E"}) {
        SCOPED_TRACE(ei);
        Parallel(ei, "NPS", "14", "tpi", 21.336, 20);
        const QStringList nps = ProfileStandards(Search());
        ASSERT_FALSE(nps.isEmpty());
        EXPECT_EQ(nps.count(QStringLiteral("NPS")), nps.size()) << nps.join(' ').toStdString();

        Taper(ei, "NPT", "27", "1/8");
        const CandidateRows list = Search();
        const QStringList npt = ProfileStandards(list);
        ASSERT_FALSE(npt.isEmpty());
        EXPECT_EQ(npt.count(QStringLiteral("NPT")), npt.size()) << npt.join(' ').toStdString();
        // Not only the coolant-through cutters.
        EXPECT_TRUE(Families(list).contains(QStringLiteral("Solid"))) << Families(list).join(' ').toStdString();
    }
    // The 8-tpi coarse-pitch insert serves the taper pipe threads its four pitches cover in the
    // two cycles of a taper program: the internal 2-1/2" thread (23.7 mm), not the external one
    // (28.9 mm) nor the internal 3" (25.8 mm), which would need a third.
    Taper("I", "NPT", "8", "2-1/2");
    EXPECT_TRUE(Families(Search()).contains(QStringLiteral("Coarse Pitch")));
    Taper("E", "NPT", "8", "2-1/2");
    EXPECT_FALSE(Families(Search()).contains(QStringLiteral("Coarse Pitch")));
    Taper("I", "NPT", "8", "3");
    EXPECT_FALSE(Families(Search()).contains(QStringLiteral("Coarse Pitch")));
}

TEST_F(ShippedRangeTest, AcmeTwoThreadsPerInchIsCut)
{
    for (const char* ei : {"I", "E"}) {
        SCOPED_TRACE(ei);
        Parallel(ei, "ACME", "2", "tpi", 38.1, 40);
        if (*ei == 'E')
            continue;  // an external Acme thread has no diameter rule: the wizard reports it
        EXPECT_TRUE(Families(Search()).contains(QStringLiteral("Coarse Pitch")));
    }
}

TEST_F(ShippedRangeTest, EveryListedPitchHasATool)
{
    // Every pitch of every standard's list is cut by some tool of the range, on some side.
    const QueryRows orphans = db->Execute(QStringLiteral(
        "SELECT p.Standard, p.PitchDisp FROM Pitches p WHERE NOT EXISTS ("
        " SELECT 1 FROM InsertThreads t JOIN ToolCombinations c ON c.InsertCode = t.InsertCode"
        " WHERE t.Standard = p.Standard AND t.PitchDisp = p.PitchDisp)"));
    QStringList missing;
    for (qsizetype r = 0; r < orphans.size(); ++r)
        missing << orphans.value(r, 0).toString() + QLatin1Char(' ') + orphans.value(r, 1).toString();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST_F(ShippedRangeTest, SolidCuttersInSteelAreProposedACoatedGradeAndAFeedForTheirSize)
{
    struct Case { const char* holder; const char* code; double d2; };
    // The straight-flute 6 mm cutter of M8 x 1.25, the miniature ones of M3 and M1.6.
    const Case cases[] = {{"ZSM060-1.25ISO", "S1.25ISO", 6.0}, {"VX3M021-0.5ISO", "D3-0.5ISO", 2.1},
                          {"VX3M012-0.35ISO", "D3-0.35ISO", 1.15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        ASSERT_EQ(db->Execute(QStringLiteral("SELECT COUNT(*) FROM ToolCombinations WHERE HolderCode = '%1' AND InsertCode = '%2'")
                                  .arg(QLatin1String(c.holder), QLatin1String(c.code))).value(0, 0).toInt(), 1);
        ToolingData().SetHolder(QString::fromLatin1(c.holder));
        ToolingData().SetInsert(QString::fromLatin1(c.code));
        ToolingData().SetD2(c.d2);
        for (const char* material : {"P1 Low carbon steel", "P5 Low alloy steel annealed"}) {
            OperationRules rules;
            rules.SetMaterialName(QString::fromLatin1(material));
            rules.LoadCuttingSpeeds(QString::fromLatin1(c.code));
            EXPECT_EQ(rules.state().carbideText, QStringLiteral("NQX")) << material;
            double minimum = 0, maximum = 0;
            GetFeedRange(QString::fromLatin1(material), rules.state().carbideText, minimum, maximum);
            EXPECT_GT(minimum, 0) << material;
            // About three hundredths of the diameter at most: a 1.15 mm cutter takes some 0.02 mm.
            EXPECT_LE(maximum, 0.03 * c.d2) << material;
        }
    }
}

// A thread of the sweep below: standard, pitch as listed, major diameter (mm).
struct SweepThread {
    const char* standard;
    const char* pitch;
    double major;
};

// Metric and unified threads from the smallest to the largest sizes, coarse and fine, and the
// small taper pipe threads: together they bring every size of every solid-carbide family into
// some tool list, internal or external.
const SweepThread kSweep[] = {
    {"ISO", "0.25", 1}, {"ISO", "0.25", 1.2}, {"ISO", "0.3", 1.4}, {"ISO", "0.35", 1.6}, {"ISO", "0.4", 2},
    {"ISO", "0.45", 2.5}, {"ISO", "0.5", 3}, {"ISO", "0.6", 3.5}, {"ISO", "0.7", 4}, {"ISO", "0.8", 5},
    {"ISO", "1", 6}, {"ISO", "1", 8}, {"ISO", "1.25", 8}, {"ISO", "1", 10}, {"ISO", "1.5", 10},
    {"ISO", "1.5", 12}, {"ISO", "1.75", 12}, {"ISO", "1.5", 14}, {"ISO", "2", 14}, {"ISO", "1.5", 16},
    {"ISO", "2", 16}, {"ISO", "1.5", 20}, {"ISO", "2.5", 20}, {"ISO", "2", 24}, {"ISO", "3", 24},
    {"ISO", "2", 30}, {"ISO", "3.5", 30}, {"ISO", "3", 36}, {"ISO", "4", 36}, {"ISO", "3", 42},
    {"UN", "80", 1.524}, {"UN", "64", 1.854}, {"UN", "56", 2.184}, {"UN", "40", 2.845}, {"UN", "32", 3.505},
    {"UN", "32", 4.166}, {"UN", "24", 4.826}, {"UN", "32", 4.826}, {"UN", "20", 6.35}, {"UN", "28", 6.35},
    {"UN", "18", 7.9375}, {"UN", "24", 7.9375}, {"UN", "16", 9.525}, {"UN", "24", 9.525}, {"UN", "14", 11.1125},
    {"UN", "13", 12.7}, {"UN", "20", 12.7}, {"UN", "11", 15.875}, {"UN", "18", 15.875}, {"UN", "10", 19.05},
    {"UN", "16", 19.05}, {"UN", "9", 22.225}, {"UN", "8", 25.4}, {"UN", "12", 25.4}, {"UN", "12", 31.75},
    {"UN", "12", 38.1},
};

TEST_F(ShippedRangeTest, EverySolidCarbideCutterIsProposedAFeedItsDiameterCarries)
{
    const QStringList solidFamilies = {"Solid", "Helical", "VX1", "VX3", "WP", "WPK", "WPT"};
    const QueryRows materials = db->Execute(QStringLiteral("SELECT Name, ISOGroup FROM Materials ORDER BY ID"));
    ASSERT_GT(materials.size(), 20);

    // Every family and cutting diameter the catalogue holds.
    QSet<QString> sizes;
    const QueryRows held = db->Execute(QStringLiteral(
        "SELECT DISTINCT h.Family, c.D2 FROM ToolCombinations c JOIN Holders h ON h.Code = c.HolderCode"
        " WHERE h.Family IN ('Solid', 'Helical', 'VX1', 'VX3', 'WP', 'WPK', 'WPT')"));
    for (qsizetype r = 0; r < held.size(); ++r)
        sizes.insert(held.value(r, 0).toString() + QLatin1Char(' ') + QString::number(held.value(r, 1).toDouble()));

    QSet<QString> checked;  // family, D2, cutting-length type and side, each the first time it is offered
    QSet<QString> sizesSeen;
    QSet<QString> groupsSeen;
    QStringList faults;
    int ranges = 0;
    auto check = [&](const CandidateRows& list) {
        for (qsizetype r = 0; r < list.rows.size(); ++r) {
            const QString family = list.rows.value(r, 0).toString();
            if (!solidFamilies.contains(family))
                continue;
            const QString holder = list.rows.value(r, 1).toString();
            const QString insert = list.rows.value(r, 2).toString();
            const double d2 = list.rows.value(r, QStringLiteral("D2")).toDouble();
            sizesSeen.insert(family + QLatin1Char(' ') + QString::number(d2));
            const QString key = QStringLiteral("%1 %2 %3 %4").arg(family).arg(d2).arg(LookupInsertLeType(insert),
                                                                                 ThreadData().EI());
            if (checked.contains(key))
                continue;
            checked.insert(key);
            // Chosen as the tool grid chooses it, then every grade the operation page offers for
            // every material.
            ToolChoice choice(*catalogue);
            choice.Choose(ToolRowCells{family, holder, insert, list.rows.value(r, QStringLiteral("Flutes")).toString()});
            ASSERT_EQ(ToolingData().Holder(), holder);
            ASSERT_EQ(ToolingData().D2(), d2);
            for (qsizetype m = 0; m < materials.size(); ++m) {
                const QString material = materials.value(m, 0).toString();
                OperationRules rules;
                rules.SetMaterialName(material);
                rules.LoadCuttingSpeeds(insert);
                const QueryRows grades = rules.state().speeds;
                if (grades.isEmpty())
                    faults << QStringLiteral("%1 %2: no grade").arg(holder, material);
                for (qsizetype g = 0; g < grades.size(); ++g) {
                    const QString carbide = grades.value(g, 0).toString().trimmed();
                    double minimum = 0, maximum = 0;
                    GetFeedRange(material, carbide, minimum, maximum);
                    ++ranges;
                    groupsSeen.insert(materials.value(m, 1).toString());
                    if (!(minimum > 0 && minimum <= maximum && maximum <= 0.01 * d2 + 0.005))
                        faults << QStringLiteral("%1 (D2 %2, %3, %4 %5): %6 - %7")
                                      .arg(holder).arg(d2).arg(ThreadData().EI(), material, carbide)
                                      .arg(minimum).arg(maximum);
                }
            }
        }
    };
    for (const char* tooling : {"Metric", "Inch"}) {
        Job().ToolingUnits = QString::fromLatin1(tooling);
        for (const SweepThread& t : kSweep) {
            for (const char* ei : {"I", "E"}) {
                Parallel(ei, t.standard, t.pitch, t.standard == std::string("ISO") ? "mm" : "tpi", t.major,
                         1.5 * t.major);
                check(Search());
                if (HasFatalFailure())
                    return;
            }
        }
        // The coolant-through cutters' own rule on the taper pipe threads they cut inside.
        struct Pipe { const char* standard; const char* pitch; const char* nts; };
        const Pipe pipes[] = {{"NPT", "27", "1/8"}, {"NPT", "18", "1/4"}, {"NPT", "18", "3/8"}, {"NPT", "14", "1/2"},
                              {"NPT", "14", "3/4"}, {"NPT", "11.5", "1"}, {"BSPT", "28", "1/8"}, {"BSPT", "19", "1/4"},
                              {"BSPT", "19", "3/8"}, {"BSPT", "14", "1/2"}, {"BSPT", "14", "3/4"}, {"BSPT", "11", "1"}};
        for (const Pipe& p : pipes) {
            Taper("I", p.standard, p.pitch, p.nts);
            check(Search());
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_EQ(groupsSeen, (QSet<QString>{"P", "M", "K", "N", "S", "H"}));
    EXPECT_GT(ranges, 1000);
    const QSet<QString> missing = sizes - sizesSeen;
    EXPECT_TRUE(missing.isEmpty()) << "sizes never offered: " << QStringList(missing.begin(), missing.end()).join(", ").toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " ranges out of " << ranges << ":\n"
                                  << faults.mid(0, 30).join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShippedRangeTest, TheSmallestListedThreadsGetAMiniatureCutterInsideTheBore)
{
    struct Case { const char* standard; const char* pitch; double major; };
    // M1 x 0.25, M1.2 x 0.25, M1.4 x 0.3, #0-80 and #4-40 internal, with either tooling.
    const Case cases[] = {{"ISO", "0.25", 1.0}, {"ISO", "0.25", 1.2}, {"ISO", "0.3", 1.4},
                          {"UN", "80", 1.524}, {"UN", "40", 2.845}};
    for (const char* tooling : {"Metric", "Inch"}) {
        Job().ToolingUnits = QString::fromLatin1(tooling);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.standard) + " " + c.pitch + " " + std::to_string(c.major) + " " + tooling);
            Parallel("I", c.standard, c.pitch, *c.standard == 'I' ? "mm" : "tpi", c.major, 1.5 * c.major);
            const CandidateRows list = Search();
            ASSERT_GT(list.rows.size(), 0);
            for (qsizetype r = 0; r < list.rows.size(); ++r) {
                EXPECT_EQ(list.rows.value(r, 0).toString(), QStringLiteral("VX3"));
                EXPECT_LT(list.rows.value(r, QStringLiteral("D2")).toDouble(), ThreadData().MinorDia());
                EXPECT_GE(list.rows.value(r, QStringLiteral("L1")).toDouble(), ThreadData().Length());
            }
        }
    }
}

TEST_F(ShippedRangeTest, ASmallExternalThreadIsFirstOfferedAToolOfItsSize)
{
    struct Case { const char* standard; const char* pitch; double major; const char* tooling; };
    // M6 x 1 and #10-32 were first offered an 80 mm shell mill on a 300 mm adapter or a 50 mm
    // multi-pocket body.
    const Case cases[] = {{"ISO", "1", 6, "Metric"}, {"UN", "32", 4.826, "Inch"}, {"ISO", "1", 6, "Inch"},
                          {"UN", "32", 4.826, "Metric"}, {"ISO", "1.5", 12, "Metric"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.standard) + " " + c.pitch + " " + std::to_string(c.major) + " " + c.tooling);
        Job().ToolingUnits = QString::fromLatin1(c.tooling);
        Parallel("E", c.standard, c.pitch, *c.standard == 'I' ? "mm" : "tpi", c.major, 10);
        const CandidateRows list = Search();
        ASSERT_GT(list.rows.size(), 0);
        // Largest first: the first tool is at most twice the thread's minor diameter.
        EXPECT_LE(list.rows.value(0, QStringLiteral("D2")).toDouble(), 2 * ThreadData().MinorDia())
            << list.rows.value(0, 1).toString().toStdString();
        EXPECT_FALSE(Families(list).contains(QStringLiteral("Shell Mill")));
    }
    // The shell mills and the large bodies are still offered for large external threads.
    Job().ToolingUnits = QStringLiteral("Metric");
    Parallel("E", "ISO", "3", "mm", 48, 30);
    const QStringList large = Families(Search());
    EXPECT_TRUE(large.contains(QStringLiteral("Shell Mill"))) << large.join(' ').toStdString();
    EXPECT_TRUE(large.contains(QStringLiteral("WRV"))) << large.join(' ').toStdString();
}

// The small external threads: the metric coarse and fine series to M12, the unified series from
// #0 to 1/2" (coarse, fine and extra fine) and the Whitworth threads to 1/2" (major diameters in
// millimetres).
const SweepThread kSmallExternal[] = {
    {"ISO", "0.25", 1}, {"ISO", "0.2", 1}, {"ISO", "0.25", 1.1}, {"ISO", "0.2", 1.1}, {"ISO", "0.25", 1.2},
    {"ISO", "0.2", 1.2}, {"ISO", "0.3", 1.4}, {"ISO", "0.2", 1.4}, {"ISO", "0.35", 1.6}, {"ISO", "0.2", 1.6},
    {"ISO", "0.35", 1.8}, {"ISO", "0.2", 1.8}, {"ISO", "0.4", 2}, {"ISO", "0.25", 2}, {"ISO", "0.45", 2.2},
    {"ISO", "0.25", 2.2}, {"ISO", "0.45", 2.5}, {"ISO", "0.35", 2.5}, {"ISO", "0.5", 3}, {"ISO", "0.35", 3},
    {"ISO", "0.6", 3.5}, {"ISO", "0.35", 3.5}, {"ISO", "0.7", 4}, {"ISO", "0.5", 4}, {"ISO", "0.75", 4.5},
    {"ISO", "0.5", 4.5}, {"ISO", "0.8", 5}, {"ISO", "0.5", 5}, {"ISO", "1", 6}, {"ISO", "0.75", 6},
    {"ISO", "1", 7}, {"ISO", "0.75", 7}, {"ISO", "1.25", 8}, {"ISO", "1", 8}, {"ISO", "0.75", 8},
    {"ISO", "1.25", 9}, {"ISO", "1", 9}, {"ISO", "1.5", 10}, {"ISO", "1.25", 10}, {"ISO", "1", 10},
    {"ISO", "0.75", 10}, {"ISO", "1.5", 11}, {"ISO", "1", 11}, {"ISO", "1.75", 12}, {"ISO", "1.5", 12},
    {"ISO", "1.25", 12}, {"ISO", "1", 12},
    {"UN", "80", 1.524}, {"UN", "64", 1.854}, {"UN", "72", 1.854}, {"UN", "56", 2.184}, {"UN", "64", 2.184},
    {"UN", "48", 2.515}, {"UN", "56", 2.515}, {"UN", "40", 2.845}, {"UN", "48", 2.845}, {"UN", "40", 3.175},
    {"UN", "44", 3.175}, {"UN", "32", 3.505}, {"UN", "40", 3.505}, {"UN", "32", 4.166}, {"UN", "36", 4.166},
    {"UN", "24", 4.826}, {"UN", "32", 4.826}, {"UN", "24", 5.486}, {"UN", "28", 5.486}, {"UN", "32", 5.486},
    {"UN", "20", 6.35}, {"UN", "28", 6.35}, {"UN", "32", 6.35}, {"UN", "18", 7.9375}, {"UN", "24", 7.9375},
    {"UN", "32", 7.9375}, {"UN", "16", 9.525}, {"UN", "24", 9.525}, {"UN", "32", 9.525}, {"UN", "14", 11.1125},
    {"UN", "20", 11.1125}, {"UN", "28", 11.1125}, {"UN", "13", 12.7}, {"UN", "20", 12.7}, {"UN", "28", 12.7},
    {"W", "40", 3.175}, {"W", "24", 4.7625}, {"W", "32", 4.7625}, {"W", "20", 6.35}, {"W", "26", 6.35},
    {"W", "18", 7.9375}, {"W", "22", 7.9375}, {"W", "28", 9.728}, {"W", "16", 9.525}, {"W", "20", 9.525},
    {"W", "18", 11.1125}, {"W", "12", 12.7}, {"W", "16", 12.7},
};

TEST_F(ShippedRangeTest, EverySmallExternalThreadIsOfferedToolsAtMostTwiceItsMinorDiameter)
{
    // Every tool of the range carries the rule, not only the larger ones.
    EXPECT_EQ(db->Execute(QStringLiteral("SELECT COUNT(*) FROM ToolCombinations"
                                         " WHERE MinExternalDi IS NULL OR MinExternalDi < D2 / 2 - 0.0005"))
                  .value(0, 0)
                  .toInt(),
              0);
    QStringList faults;
    for (const char* tooling : {"Metric", "Inch"}) {
        Job().ToolingUnits = QString::fromLatin1(tooling);
        for (const SweepThread& t : kSmallExternal) {
            Parallel("E", t.standard, t.pitch, *t.standard == 'I' ? "mm" : "tpi", t.major, 1.5 * t.major);
            const QString thread = QStringLiteral("%1 %2 x %3 (%4 tooling)")
                                       .arg(QLatin1String(t.standard)).arg(t.major).arg(QLatin1String(t.pitch))
                                       .arg(QLatin1String(tooling));
            const CandidateRows list = Search();
            if (list.rows.isEmpty())
                faults << thread + QStringLiteral(": no tool");
            for (qsizetype r = 0; r < list.rows.size(); ++r) {
                const double d2 = list.rows.value(r, QStringLiteral("D2")).toDouble();
                if (d2 > 2 * ThreadData().MinorDia())
                    faults << QStringLiteral("%1: %2 (D2 %3, minor diameter %4)")
                                  .arg(thread, list.rows.value(r, 1).toString())
                                  .arg(d2)
                                  .arg(ThreadData().MinorDia());
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 30).join(QLatin1Char('\n')).toStdString();
}

// The depth a thread's profile goes into a solid cutter, in millimetres: the deepest form of the
// threads the profile cuts (an ISO or UN profile also cuts the external form, 17/24 of the
// sharp-V height H = 0.866 P; the pipe threads 0.8 P; Whitworth and BSPT 0.6403 P; trapezoidal
// 0.5 P with its crest clearance; Acme 0.5 P with half its minor-diameter allowance, 0.005" or,
// from 10 tpi coarser, 0.010").
double ProfileDepth(const QString& standard, double p)
{
    if (standard == QStringLiteral("NPT") || standard == QStringLiteral("NPTF") || standard == QStringLiteral("NPS"))
        return 0.8 * p;
    if (standard == QStringLiteral("W") || standard == QStringLiteral("BSPT"))
        return 0.640327 * p;
    if (standard == QStringLiteral("TR"))
        return 0.5 * p + (p <= 1.5 ? 0.15 : p <= 5 ? 0.25 : p <= 12 ? 0.5 : 1.0);
    if (standard == QStringLiteral("ACME"))
        return 0.5 * p + (p < 25.4 / 10 - 1e-9 ? 0.127 : 0.254);
    if (standard == QStringLiteral("Pg"))
        return 0.4691 * p;
    return 17.0 / 24 * 0.8660254 * p;
}

// A solid cutter keeps a core of at least 49 % of its diameter under the depth of the profile it
// carries.
TEST_F(ShippedRangeTest, ACutterCarriesOnlyPitchesThatLeaveItACoreOfAboutHalfItsDiameter)
{
    // Each profile is ground as deep as the deepest thread it cuts.
    const QueryRows carried = db->Execute(QStringLiteral(
        "SELECT DISTINCT c.HolderCode, c.D2, t.PitchDisp, t.PitchUM, t.Standard FROM ToolCombinations c"
        " JOIN Holders h ON h.Code = c.HolderCode JOIN InsertThreads t ON t.InsertCode = c.InsertCode"
        " WHERE h.Family IN ('Solid', 'Helical', 'VX1', 'VX3', 'WP', 'WPK', 'WPT')"));
    ASSERT_GT(carried.size(), 100);
    QStringList thin;
    for (qsizetype r = 0; r < carried.size(); ++r) {
        const double d2 = carried.value(r, 1).toDouble();
        const double pitch = carried.value(r, 3).toString() == QLatin1String("mm")
                               ? carried.value(r, 2).toDouble()
                               : 25.4 / carried.value(r, 2).toDouble();
        const QString standard = carried.value(r, 4).toString();
        const double core = d2 - 2 * ProfileDepth(standard, pitch);
        if (core < 0.49 * d2)
            thin << QStringLiteral("%1 (%2 %3): core %4 % of %5")
                        .arg(carried.value(r, 0).toString(), standard, carried.value(r, 2).toString())
                        .arg(100 * core / d2, 0, 'f', 1)
                        .arg(d2);
    }
    EXPECT_TRUE(thin.isEmpty()) << thin.join(QLatin1Char('\n')).toStdString();

    // The 0.7 mm cutters were listed for M2 x 0.4, #1-64, M1.6 x 0.35 and M3 x 0.35; they are
    // made for M1 x 0.25.
    struct Case { const char* standard; const char* pitch; double major; bool miniature; };
    const Case cases[] = {{"ISO", "0.4", 2, false}, {"UN", "64", 1.854, false}, {"ISO", "0.35", 1.6, false},
                          {"ISO", "0.35", 3, false}, {"ISO", "0.25", 1, true}};
    for (const char* tooling : {"Metric", "Inch"}) {
        Job().ToolingUnits = QString::fromLatin1(tooling);
        for (const Case& c : cases) {
            for (const char* ei : {"I", "E"}) {
                SCOPED_TRACE(std::string(c.standard) + " " + c.pitch + " " + std::to_string(c.major) + " " + ei + " "
                             + tooling);
                Parallel(ei, c.standard, c.pitch, *c.standard == 'I' ? "mm" : "tpi", c.major, 1.5 * c.major);
                const CandidateRows list = Search();
                bool listed = false;
                for (qsizetype r = 0; r < list.rows.size(); ++r)
                    listed = listed || list.rows.value(r, QStringLiteral("D2")).toDouble() < 0.72;
                EXPECT_EQ(listed, c.miniature);
            }
        }
    }
}

TEST_F(ShippedRangeTest, HardenedSteelIsNotOfferedUncoatedCarbide)
{
    const QueryRows rows = db->Execute(QStringLiteral(
        "SELECT COUNT(*) FROM CuttingSpeeds s JOIN Materials m ON m.ID = s.MaterialID"
        " WHERE m.ISOGroup = 'H' AND s.Carbide = 'K20'"));
    EXPECT_EQ(rows.value(0, 0).toInt(), 0);
}

TEST_F(ShippedRangeTest, ChamferingCuttersHaveAShankLargerThanTheirCuttingDiameter)
{
    const QueryRows rows = db->Execute(QStringLiteral(
        "SELECT COUNT(*) FROM ToolCombinations c JOIN Holders h ON h.Code = c.HolderCode"
        " WHERE h.Family = 'WPK' AND h.ShankDiameter <= c.D2"));
    EXPECT_EQ(rows.value(0, 0).toInt(), 0);
}

TEST_F(ShippedRangeTest, EverySolidCutterStandsOnAShankAtLeastAsThickAsItsCuttingDiameter)
{
    const QueryRows thin = db->Execute(QStringLiteral(
        "SELECT DISTINCT h.Code FROM ToolCombinations c JOIN Holders h ON h.Code = c.HolderCode"
        " WHERE h.Family IN ('Solid', 'Helical', 'VX1', 'VX3', 'WP', 'WPK', 'WPT') AND h.ShankDiameter < c.D2"));
    QStringList codes;
    for (qsizetype r = 0; r < thin.size(); ++r)
        codes << thin.value(r, 0).toString();
    EXPECT_TRUE(codes.isEmpty()) << codes.join(QLatin1Char(' ')).toStdString();
    // The 0.39" deep-thread cutter has the shank of its metric twin, the 9.8 mm one.
    const QueryRows shanks = db->Execute(QStringLiteral(
        "SELECT DISTINCT ShankDiameter FROM Holders WHERE Code LIKE 'VX1U0390-%' OR Code LIKE 'VX1M098-%'"));
    ASSERT_EQ(shanks.size(), 1);
    EXPECT_DOUBLE_EQ(shanks.value(0, 0).toDouble(), 10.0);
}

} // namespace
