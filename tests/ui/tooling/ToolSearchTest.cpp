// The candidate search on the fixture catalogue: the values each largest-D2 lookup sends, the
// family bounds, the internal and external lists, the reach and length filters and the removal
// of rows made redundant by combined inserts.
#include "core/JobState.h"
#include "model/EntryGeometry.h"
#include "model/clsThread.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/tooling/ToolListSearch.h"
#include "ui/wizard/tooling/ToolLookups.h"

#include <QSqlQuery>

using namespace zq;
using zq::test::ToolingTest;

namespace {

using SearchTest = ToolingTest;

// Drives MaxD2Lookups, ToolListSearch and the free helpers on the fixture catalogue, whose fake
// records every query call with its parameters and serves canned or overridden answers. The
// lookups fill a FamilyBounds of largest D2 values. A build runs the list queries that the thread
// and these bounds call for and fills the candidate table held by db. It then filters by L1,
// removes rows made redundant by combined inserts and returns the rest by D2, largest first.
// ToolRow builds one candidate row with Le 10, one flute and ToolID 0.
QueryRows ToolRow(const QString& family, const QString& holder, const QString& insert, double d2, double l1)
{
    return QueryRows({"Family", "Holder", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"},
                     {{family, holder, insert, d2, l1, 10.0, 1, 0}});
}

} // namespace

// Every bore lookup sends the minor diameter plus 0.001, so 10.5 gives 10.501. The bore table
// receives it as "Set Di" and the others as "SetD", each together with the standard, the pitch,
// its unit and the tooling units.
TEST_F(SearchTest, BoreLookupsSendTheMinorDiameterPlusAThousandth)
{
    SetIsoM16Internal();
    ThreadData().SetMinorDia(10.5);
    MaxD2Lookups lookups(*catalogue);
    lookups.GetMaxD2OffsetData();
    lookups.GetMaxD2OffsetBore();
    lookups.GetMaxD2BoreTable();
    lookups.GetMaxD2DeepThreadBore();
    lookups.GetMaxD2HelicalBore();
    lookups.GetMaxD2SolidBore();
    ASSERT_EQ(catalogue->calls.size(), 6);
    for (const auto& call : catalogue->calls) {
        const QString parameter = call.name == "qryGetMaxD2BoreTable" ? "Set Di" : "SetD";
        EXPECT_DOUBLE_EQ(call.value(parameter).toDouble(), 10.501) << call.name.toStdString();
        EXPECT_EQ(call.value("Set Standard").toString(), "ISO");
        EXPECT_EQ(call.value("Set Pitch_Disp").toString(), "1.5");
        EXPECT_EQ(call.value("Set Pitch UM_Disp").toString(), "mm");
        EXPECT_EQ(call.value("Set UM-Tooling").toString(), "Metric");
    }
}

// Parallel-thread range lookups send the major diameter plus 0.01, 20.01, as the minimum. The
// maximum is the major diameter less 0.01, 19.99, for the by-family and coarse-pitch queries, but
// the major diameter itself for the standard and coolant ones. The coolant lookup is the by-family
// query run for WP.
TEST_F(SearchTest, RangeLookupsOfAParallelThreadSendTheMajorDiameterBounds)
{
    SetIsoM16Internal();
    ThreadData().SetMajorDia(20.0);
    MaxD2Lookups lookups(*catalogue);
    struct Case {
        std::function<double()> lookup;
        QString query;
        double minimum;
        double maximum;
        QString family;
    };
    const QList<Case> cases{
        {[&] { return lookups.GetMaxD2ByFamily("ZQ2"); }, "qryGetMaxD2ToolRecByFamily", 20.01, 19.99, "ZQ2"},
        {[&] { return lookups.GetMaxD2CoarsePitch(); }, "qryGetMaxD2ToolRecCoarsePitch", 20.01, 19.99, ""},
        {[&] { return lookups.GetMaxD2Standard(); }, "qryGetMaxD2ToolRec", 20.01, 20.0, ""},
        {[&] { return lookups.GetMaxD2CoolantFamily(); }, "qryGetMaxD2ToolRecByFamily", 20.01, 20.0, "WP"},
    };
    for (const Case& c : cases) {
        // Calls are cleared before each case so that exactly one recorded call belongs to it.
        catalogue->calls.clear();
        c.lookup();
        ASSERT_EQ(catalogue->calls.size(), 1);
        const auto& call = catalogue->calls.first();
        EXPECT_EQ(call.name, c.query);
        EXPECT_DOUBLE_EQ(call.value("Set Minimum Dia").toDouble(), c.minimum) << c.query.toStdString();
        EXPECT_DOUBLE_EQ(call.value("Set Maximum Diameter").toDouble(), c.maximum) << c.query.toStdString();
        if (!c.family.isEmpty()) {
            EXPECT_EQ(call.value("familyName").toString(), c.family);
        }
    }
}

TEST_F(SearchTest, RangeLookupsOfAConicalThreadSendTheNominalSizeExceptTheCoolantOne)
{
    SetNpt34("I");
    ASSERT_DOUBLE_EQ(ThreadData().NTSDec(), 0.75);
    const double dOuter = ThreadData().MajorDia();
    ASSERT_GT(dOuter, 1.0);
    MaxD2Lookups lookups(*catalogue);
    lookups.GetMaxD2ByFamily("ZQN");
    lookups.GetMaxD2CoarsePitch();
    lookups.GetMaxD2Standard();
    lookups.GetMaxD2CoolantFamily();
    ASSERT_EQ(catalogue->calls.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(catalogue->calls[i].value("Set Minimum Dia").toDouble(), 0.76);
        EXPECT_DOUBLE_EQ(catalogue->calls[i].value("Set Maximum Diameter").toDouble(), 0.75);
    }
    EXPECT_DOUBLE_EQ(catalogue->calls[3].value("Set Minimum Dia").toDouble(), dOuter + 0.01);
    EXPECT_DOUBLE_EQ(catalogue->calls[3].value("Set Maximum Diameter").toDouble(), dOuter);
}

// Each lookup answers 0 rather than failing when the catalogue gives no row or a null value, so a
// missing bound reads as 0.
TEST_F(SearchTest, LookupsAnswerZeroWithoutAValue)
{
    SetIsoM16Internal();
    MaxD2Lookups lookups(*catalogue);
    // No row at all.
    ThreadData().SetMinorDia(1.0);
    EXPECT_EQ(lookups.GetMaxD2SolidBore(), 0.0);
    ThreadData().SetMajorDia(100.0);
    EXPECT_EQ(lookups.GetMaxD2Standard(), 0.0);
    // A row whose value is empty: a bore lookup and a range lookup (the maximum over no tool).
    catalogue->answers["qryGetMaxD2BoreTable"] = QueryRows({"D2max"}, {{QVariant()}});
    EXPECT_EQ(lookups.GetMaxD2BoreTable(), 0.0);
    catalogue->answers["qryGetMaxD2ToolRec"] = QueryRows({"D2"}, {{QVariant()}});
    EXPECT_EQ(lookups.GetMaxD2Standard(), 0.0);
    catalogue->answers["qryGetMaxD2ToolRecByFamily"] = QueryRows({"D2"}, {{QVariant()}});
    EXPECT_EQ(lookups.GetMaxD2ByFamily("ZQ2"), 0.0);
    // A bore value that is not a number is 0; a range value that is not a number is an error.
    catalogue->answers["qryGetMaxD2FromBore-VX1"] = QueryRows({"D2"}, {{QStringLiteral("n/a")}});
    EXPECT_EQ(lookups.GetMaxD2DeepThreadBore(), 0.0);
    catalogue->answers["qryGetMaxD2ToolRecCoarsePitch"] = QueryRows({"D2"}, {{QStringLiteral("n/a")}});
    EXPECT_THROW(lookups.GetMaxD2CoarsePitch(), CatalogueError);
}

// ConicalBound takes the largest of standard, solid, helical, coarse pitch, offset and coolant. It
// ignores deepThread and boreTable even at 30, and default bounds give 0.
TEST(ConicalBoundTest, IsTheLargestOfSixBounds)
{
    FamilyBounds b;
    b.standard = 10.0;
    b.solid = 12.0;
    b.helical = 12.0;
    b.coarsePitch = 8.0;
    b.offset = 0.0;
    b.coolant = 11.0;
    b.deepThread = 30.0;  // not a conical family
    b.boreTable = 30.0;
    EXPECT_EQ(ConicalBound(b), 12.0);
    EXPECT_EQ(ConicalBound(FamilyBounds()), 0.0);
    b.coolant = 13.5;
    // Raising coolant above the others moves the result, so coolant is one of the six.
    EXPECT_EQ(ConicalBound(b), 13.5);
}

// Whitworth uses the bore table except at 11, 14, 19 and 28 threads per inch. Pg, UN and ISO use
// it, while UNJ, TR and NPT do not.
TEST(BoreTableRuleTest, ServesPgWUnIsoButNotTheFourWhitworthPitches)
{
    struct Case {
        const char* standard;
        const char* pitch;
        bool uses;
    };
    const Case cases[] = {{"W", "11", false}, {"W", "14", false}, {"W", "19", false}, {"W", "28", false},
                          {"W", "16", true},  {"W", "20", true},  {"Pg", "1.5", true}, {"UN", "20", true},
                          {"ISO", "1.5", true}, {"UNJ", "20", false}, {"TR", "4", false}, {"NPT", "14", false}};
    for (const Case& c : cases)
        EXPECT_EQ(UsesBoreTable(c.standard, c.pitch), c.uses) << c.standard << " " << c.pitch;
}

// At W 14 the bore table is not asked and, with no bound, the internal list is not run; at W 16
// both happen.
TEST_F(SearchTest, WhitworthAtFourteenThreadsNeitherAsksTheBoreTableNorRunsItsList)
{
    for (const QString pitch : {"14", "16"}) {
        catalogue->calls.clear();
        clsThread& thread = ThreadData();
        thread.SetEI("I");
        thread.SetStandard("W");
        thread.SetPitch(pitch);
        thread.SetPitchUM("tpi");
        thread.SetMajorDia(16.0);
        thread.SetMinorDia(14.0);
        thread.SetLength(10.0);
        ToolListSearch(*catalogue).BuildInternalToolList();
        const bool asked = !catalogue->callsOf("qryGetMaxD2BoreTable").isEmpty();
        EXPECT_EQ(asked, pitch == "16") << pitch.toStdString();
        // The fixture's bore table serves any standard, so "W" 16 gets a bound and runs the list.
        EXPECT_EQ(!catalogue->callsOf("qryGetToolListInternal").isEmpty(), pitch == "16") << pitch.toStdString();
    }
}

TEST_F(SearchTest, InternalListOfM16)
{
    SetIsoM16Internal(20.0);
    ToolListSearch search(*catalogue);
    const CandidateRows list = search.BuildInternalToolList();
    EXPECT_EQ(search.bounds().standard, 12.0);
    EXPECT_EQ(search.bounds().coarsePitch, 12.0);
    EXPECT_EQ(search.bounds().coolant, 10.0);
    EXPECT_EQ(search.bounds().deepThread, 8.0);
    EXPECT_EQ(search.bounds().offset, 10.4);
    EXPECT_EQ(search.bounds().boreTable, 12.0);
    EXPECT_EQ(search.bounds().solid, 10.0);
    EXPECT_EQ(search.bounds().helical, 10.0);
    // The offset data answered: the offset bore table is not asked.
    EXPECT_TRUE(catalogue->callsOf("qryGetMaxD2FromBore-ZQO").isEmpty());
    // By D2, largest first; equal D2 in the order the lists were run. Gone: ZH16-3 (too large),
    // ZH050-2 (inch tooling), ZH08-1 (L1 15 < 20), and the single-insert rows of ZH12-2 and of
    // the left-hand ZH12-2LH, made redundant by ZH12-2's combined insert.
    const QStringList expected{"WRV12-3|QV1.5ISO",     "ZSM-12|ZI1.5ISO",     "ZHC12|ZC1.5ISO",
                               "ZQN-12|ZI1.5ISO",      "ZQ2-12|ZI1.5ISO",     "ZH12-2|ZI1.5ISO/ZI2.0ISO",
                               "ZQL-12|ZI1.5ISO",      "ZQO-10|ZI1.5ISO",     "ZS10-1.5|S1.5ISO",
                               "ZHX10-1.5|H1.5ISO",    "VX3-10-1.5|D10-1.5ISO", "WP10-1.5|W1.5ISO20",
                               "WPK10-1.5|W1.5ISO15K", "WPT10-1.5|W1.5ISO20T", "ZH10-1|ZI1.5ISOF",
                               "VX1-08-1.5|D08-1.5ISO"};
    EXPECT_EQ(Codes(list), expected);
    // The candidate table lost the redundant rows too.
    EXPECT_EQ(Codes(db->SelectCandidates({20.0, std::nullopt})), expected);
    // Row 0 is the WRV tool: column 0 holds the family and column 5 holds the D2 of 12.4.
    EXPECT_EQ(list.rows.value(0, 0).toString(), "WRV");
    EXPECT_EQ(list.rows.value(0, 5).toDouble(), 12.4);
}

// A conical internal thread runs exactly three lists, in this order: the taper, WRV and
// coarse-pitch lists. The taper list gets the thread length less 0.01 as L1, and the coarse-pitch
// list gets the nominal size 0.75 as SetD.
TEST_F(SearchTest, ConicalInternalThreadRunsOnlyTheThreeConicalLists)
{
    SetNpt34("I");
    ToolListSearch(*catalogue).BuildInternalToolList();
    QStringList lists;
    for (const QString& name : catalogue->names()) {
        if (name.startsWith("qryGetToolList"))
            lists << name;
    }
    EXPECT_EQ(lists, (QStringList{"qryGetToolListInternalTaper", "qryGetToolListInternalWRV",
                                  "qryGetToolListInternalRecTableCoarsePitch"}));
    const auto taper = catalogue->callsOf("qryGetToolListInternalTaper").first();
    EXPECT_DOUBLE_EQ(taper.value("Set L1").toDouble(), ThreadData().Length() - 0.01);
    const auto coarse = catalogue->callsOf("qryGetToolListInternalRecTableCoarsePitch").first();
    EXPECT_DOUBLE_EQ(coarse.value("SetD").toDouble(), 0.75);
}

// An empty standard bound skips only the plain rec-table list. The coarse-pitch list still runs
// once and the by-insert-family list five times. The coarse-pitch call sends SetD 16.01, which is
// 16 plus 0.01, and Do 16.
TEST_F(SearchTest, ParallelThreadWithoutAStandardBoundSkipsItsListOnly)
{
    SetIsoM16Internal();
    catalogue->answers["qryGetMaxD2ToolRec"] = QueryRows({"D2"}, {});
    ToolListSearch(*catalogue).BuildInternalToolList();
    EXPECT_TRUE(catalogue->callsOf("qryGetToolListInternalRecTable").isEmpty());
    EXPECT_EQ(catalogue->callsOf("qryGetToolListInternalRecTableCoarsePitch").size(), 1);
    EXPECT_EQ(catalogue->callsOf("qryGetToolListInternalRecTableByInsFamily").size(), 5);
    const auto coarse = catalogue->callsOf("qryGetToolListInternalRecTableCoarsePitch").first();
    EXPECT_DOUBLE_EQ(coarse.value("SetD").toDouble(), 16.01);
    EXPECT_DOUBLE_EQ(coarse.value("Do").toDouble(), 16.0);
}

// Coolant tools are tested for reach against the thread length. A length equal to their computed
// Le keeps WP10-1.5, while 0.001 more drops it, so a tool whose Le equals the length still passes.
TEST_F(SearchTest, ReachTestKeepsACoolantToolWhoseLeEqualsTheLength)
{
    SetIsoM16Internal();
    // WP10-1.5, WPK10-1.5 and WPT10-1.5 are D2 10 with L1 30: their Le is L1 less the entry advance.
    const std::optional<double> le = CalculateCoolantToolLe(10.0, 10.0, 30.0);
    ASSERT_TRUE(le.has_value());
    ASSERT_LT(*le, 30.0);
    for (const double shorter : {0.0, 0.001}) {
        ThreadData().SetLength(*le + shorter);
        ToolListSearch search(*catalogue);
        search.AddToolsByInsertFamily("qryGetToolListInternalRecTableByInsFamily", "WP");
        search.AddToolsByInsertFamily("qryGetToolListInternalRecTableByInsFamily", "VX3");
        const QStringList holders = Holders(db->SelectCandidates({}));
        EXPECT_EQ(holders.contains("WP10-1.5"), shorter == 0.0) << shorter;
        // VX3 has no reach test: its Le 20 and L1 24 do not matter here.
        EXPECT_TRUE(holders.contains("VX3-10-1.5"));
        // The table is emptied so the next pass adds its rows afresh.
        db->ClearCandidates();
    }
}

TEST_F(SearchTest, L1FilterKeepsToolsReachingTheLength)
{
    struct Case {
        QString units;
        double length;
        double kept;
        double dropped;
        const char* separator;
    };
    const Case cases[] = {{kMetric, 20.0, 20.0, 19.99, "."},
                          {kMetric, 20.0, 20.0, 19.99, ","},
                          {kInch, 12.7, 12.6873, 12.6872, "."},
                          {kInch, 12.7, 12.6873, 12.6872, ","}};
    for (const Case& c : cases) {
        test::ScopedDecimalSeparator separator(c.separator);
        Job().MeasurementUnits = c.units;
        ThreadData().SetLength(c.length);
        // Cleared per case so that rows from earlier cases do not reach the filter.
        db->ClearCandidates();
        db->InsertCandidate(ToolRow("Standard", "KEPT", "I", 10, c.kept), 0);
        db->InsertCandidate(ToolRow("Standard", "DROPPED", "I", 10, c.dropped), 0);
        db->InsertCandidate(ToolRow("Standard", "LONGER", "I", 10, c.length + 5), 0);
        EXPECT_EQ(Holders(ToolListSearch(*catalogue).FilterToolsByL1()), (QStringList{"KEPT", "LONGER"}))
            << c.units.toStdString() << " " << c.separator;
    }
}

// RedundantRows returns the indices of single-insert rows made redundant: rows of a holder that
// also has a combined insert such as "A/B", and left-hand rows once any combined insert is
// present. Holder codes match exactly, case included, and a holder containing a slash is never
// counted. With no combined row nothing is redundant.
TEST(RedundantRowsTest, CombinedInsertsMakeSingleInsertRowsRedundant)
{
    struct Case {
        const char* name;
        QStringList holders;
        QStringList inserts;
        QList<qsizetype> redundant;
    };
    const QList<Case> cases{
        {"H with A, B and A/B", {"H", "H", "H"}, {"A", "B", "A/B"}, {0, 1}},
        {"single inserts only", {"H", "G", "HLH"}, {"A", "B", "A"}, {}},
        {"left-hand rows go with any combined insert", {"G", "HLH", "H"}, {"A", "A", "A/B"}, {1}},
        {"another holder keeps its single inserts", {"G", "H", "H"}, {"A", "A", "A/B"}, {1}},
        {"a holder with a slash is never counted", {"H/2", "H/2", "G"}, {"A", "A/B", "C"}, {}},
        {"exact texts", {"h", "H"}, {"A", "A/B"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RedundantRows(c.holders, c.inserts), c.redundant) << c.name;
}

// RemoveRedundantToolRows drops rows from both the list and the candidate table. H's A and B rows
// and the left-hand XLH row go, leaving only H with A/B.
TEST_F(SearchTest, RedundantRowsLeaveTheCandidateTable)
{
    SetIsoM16Internal();
    for (const auto& [holder, insert] : QList<QPair<QString, QString>>{{"H", "A"}, {"H", "B"}, {"H", "A/B"}, {"XLH", "A"}})
        db->InsertCandidate(ToolRow("Standard", holder, insert, 10, 30), 0);
    CandidateRows list = ToolListSearch(*catalogue).FilterToolsByL1();
    ToolListSearch(*catalogue).RemoveRedundantToolRows(list);
    EXPECT_EQ(Codes(list), QStringList{"H|A/B"});
    EXPECT_EQ(Codes(db->SelectCandidates({})), QStringList{"H|A/B"});
}

// The external build asks exactly these two queries, in order. The first call sends L1 as 15 less
// 0.01, 14.99, and Di as the minor diameter less 0.01.
TEST_F(SearchTest, ExternalListTakesMultiPocketToolsFromTheirOwnListOnly)
{
    SetUn20External(15.0);
    const CandidateRows list = ToolListSearch(*catalogue).BuildExternalToolList();
    // WRV12-3 comes from both lists but stands once; ZS06-20UN may not cut a minor diameter
    // below 15 mm.
    EXPECT_EQ(Codes(list), (QStringList{"WRV12-3|QV20UN", "ZH12-2|ZE20UN", "ZS10-20UN|S20UN"}));
    EXPECT_EQ(catalogue->names(), (QStringList{"Get Tool List External Straight Summary",
                                               "Get Tool List External Taper WRV"}));
    const auto call = catalogue->calls.first();
    EXPECT_DOUBLE_EQ(call.value("Set L1").toDouble(), 14.99);
    EXPECT_DOUBLE_EQ(call.value("Set Di").toDouble(), ThreadData().MinorDia() - 0.01);
    EXPECT_EQ(call.value("Set Standard").toString(), "UN");
    EXPECT_EQ(call.value("Set Pitch_Disp").toString(), "20");
    EXPECT_EQ(call.value("Set Pitch UM_Disp").toString(), "tpi");
    EXPECT_EQ(call.value("Set UM-Tooling").toString(), "Metric");
}

// Rows of WRV and rows with a null family are dropped from the straight list, while the WRV list
// keeps every row, the solid X1 included. The earlier left-over row is not in the result. The
// result is sorted by D2 (X1 13, W1 12, S1 10), and the first call sends L1 20 − 0.01 = 19.99 and
// Di 15.2 − 0.01 = 15.19.
TEST_F(SearchTest, ExternalFirstListDropsWrvAndFamilylessRowsButTheWrvListIsCopiedWhole)
{
    SetUn20External(20.0);
    ThreadData().SetMinorDia(15.2);
    const QStringList fields{"Family", "Holder", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"};
    catalogue->answers["Get Tool List External Straight Summary"] =
        QueryRows(fields, {{"WRV", "W1", "Q1", 12.0, 30.0, 10.0, 3, 1},
                           {QVariant(), "N1", "Q2", 11.0, 30.0, 10.0, 1, 2},
                           {"Standard", "S1", "Q3", 10.0, 30.0, 10.0, 1, 3}});
    catalogue->answers["Get Tool List External Taper WRV"] =
        QueryRows(fields, {{"WRV", "W1", "Q1", 12.0, 30.0, 10.0, 3, 1}, {"Solid", "X1", "Q4", 13.0, 30.0, 10.0, 3, 4}});
    db->InsertCandidate(ToolRow("Standard", "LEFT-OVER", "I", 50, 50), 0);  // an earlier search
    const CandidateRows list = ToolListSearch(*catalogue).BuildExternalToolList();
    EXPECT_EQ(Holders(list), (QStringList{"X1", "W1", "S1"}));
    EXPECT_DOUBLE_EQ(catalogue->calls.first().value("Set L1").toDouble(), 19.99);
    EXPECT_DOUBLE_EQ(catalogue->calls.first().value("Set Di").toDouble(), 15.19);
}

// A conical external thread asks the plain taper list first, and WRV12-3 still reaches the result.
TEST_F(SearchTest, ExternalConicalThreadUsesTheTaperList)
{
    SetNpt34("E");
    const CandidateRows list = ToolListSearch(*catalogue).BuildExternalToolList();
    EXPECT_EQ(catalogue->names().first(), "Get Tool List External Taper");
    EXPECT_TRUE(Holders(list).contains("WRV12-3"));
}

// A holder code containing an apostrophe, written in SQL as a doubled quote inside the literal,
// and a D2 of 11.55 under a comma decimal separator come through the internal search unchanged.
TEST_F(SearchTest, CodesWithApostrophesAndDecimalCommasSearchLikeAnyOther)
{
    test::ScopedDecimalSeparator comma(",");
    QSqlQuery q(db->database());
    ASSERT_TRUE(q.exec("INSERT INTO Holders(Code, Family, UMTooling, ShankDiameter, Pockets, Picture) "
                       "VALUES ('ZH''12-O', 'Standard', 'Metric', 12, 1, NULL)"));
    ASSERT_TRUE(q.exec("INSERT INTO ToolCombinations(ID, HolderCode, InsertCode, D2, L1, Le, Flutes, MinExternalDi) "
                       "VALUES (99, 'ZH''12-O', 'ZI1.5ISO', 11.55, 25, 10, 1, NULL)"));
    SetIsoM16Internal(20.0);
    const CandidateRows list = ToolListSearch(*catalogue).BuildInternalToolList();
    const qsizetype row = Holders(list).indexOf("ZH'12-O");
    // The ASSERT stops the test before a missing holder's index of -1 is used below.
    ASSERT_GE(row, 0);
    EXPECT_DOUBLE_EQ(list.rows.value(row, 5).toDouble(), 11.55);
    // Between ZQ2-12 (11.6) and the 11.5 rows.
    EXPECT_EQ(Holders(list).at(row - 1), "ZQ2-12");
}
