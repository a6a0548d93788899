// The shipped tool range through the product's own tool search, on a copy of the program
// folder's catalogue: the threads an applications engineer checks first get tools of the right
// kind, and the operation page proposes the grade and feed a maker would.
#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/logic/FeedRecommendation.h"
#include "ui/wizard/logic/OperationRules.h"
#include "ui/wizard/tooling/ToolListSearch.h"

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
    // The 8-tpi coarse-pitch insert serves taper pipe threads on both sides.
    for (const char* ei : {"I", "E"}) {
        SCOPED_TRACE(ei);
        Taper(ei, "NPT", "8", "3");
        EXPECT_TRUE(Families(Search()).contains(QStringLiteral("Coarse Pitch")));
    }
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

} // namespace
