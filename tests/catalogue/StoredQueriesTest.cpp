// Every stored query of the catalogue, run on the fixture with the parameters its callers pass:
// the fields the callers read (names and order), the rows and their order, and the no-row answers.
#include "core/CatalogueConnection.h"
#include "tests/catalogue/FixtureCatalogue.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zq;

namespace {

// The four thread parameters every tool query gets.
QueryParameters Thread(const QString& standard, const QString& pitch, const QString& pitchUM,
                       const QString& tooling = QStringLiteral("Metric"))
{
    return {{QStringLiteral("Set Pitch UM_Disp"), pitchUM},
            {QStringLiteral("Set UM-Tooling"), tooling},
            {QStringLiteral("Set Standard"), standard},
            {QStringLiteral("Set Pitch_Disp"), pitch}};
}
// Shorthand parameter sets for the four threads the cases use; only the standard, the pitch and
// its unit differ, and each keeps the default Metric tooling.
QueryParameters M16() { return Thread(QStringLiteral("ISO"), QStringLiteral("1.5"), QStringLiteral("mm")); }
QueryParameters Un20() { return Thread(QStringLiteral("UN"), QStringLiteral("20"), QStringLiteral("tpi")); }
QueryParameters Npt14() { return Thread(QStringLiteral("NPT"), QStringLiteral("14"), QStringLiteral("tpi")); }
QueryParameters Tr4() { return Thread(QStringLiteral("TR"), QStringLiteral("4"), QStringLiteral("mm")); }

// Takes the first list by value, so appending never changes the caller's list; the case's own
// parameters come first and the thread's four follow. For example, With({SetD 14.377}, M16())
// gives five parameters with SetD first.
QueryParameters With(QueryParameters first, const QueryParameters& more)
{
    first.append(more);
    return first;
}

// One run of one stored query and the exact answer expected from it. An empty rows list means the
// query must answer with no row at all, not with an error and not with a row of nulls.
struct QueryCase {
    // Kept as a plain C string so it can go straight to SCOPED_TRACE; it is turned into a QString
    // with fromLatin1 only when the query is run.
    const char* query;
    QueryParameters parameters;
    QStringList fields;            // every field, in order
    QStringList rows;              // every row, fields joined by "|", NULL for a null value
};

// Converts to std::string so that a failed EXPECT_EQ prints both lists element by element as
// readable text rather than as opaque objects.
std::vector<std::string> Std(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

// Formats a field value the way the expected rows spell it. A null becomes the word NULL, so a
// null column is told apart from an empty string. Doubles use the shortest form with up to 15
// significant digits, so 13.335 prints as "13.335" and 12.0 as "12". This is why the cases write
// "12" and never "12.0". Every other type goes through toString, so the integer 80 prints as "80".
QString Text(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// The field list shared by most tool-list queries. The queries that list by insert family name
// their second field Cutter instead of Holder, so those cases spell their fields out in full.
const QStringList kToolFields = {"Family", "Holder", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"};
// Both speed lists hold the same three columns, but the speed in the query's own unit comes second
// and the other unit third. The same K10 row reads "K10|120|394" in the metric query and
// "K10|394|120" in the inch query.
const QStringList kSpeedsMetric = {"Carbide", "Vc m/min", "Vc sfpm"};
const QStringList kSpeedsInch = {"Carbide", "Vc sfpm", "Vc m/min"};
// The fields both tooling-data queries return for the holder and insert pair chosen from a list.
const QStringList kToolData = {"D2", "L1", "Le", "Inserts", "IC", "IFamily", "Standard"};

// Builds a fresh list on every call, so each test that walks it gets its own copy. One query name
// appears in several cases: as a rule one case finds rows and another finds nothing, and some
// cases feed a boundary value.
QList<QueryCase> Cases()
{
    // The material exactly as the speed and feed queries receive it, group code and name in one
    // string; many cases reuse it.
    const QString p1 = QStringLiteral("P1 Unalloyed steel");
    // Keeps each value's own type (text, an integer such as the langID 0, or a double such as Set
    // D2 6.0), so a query that compares numbers is sent a number and not text.
    const auto set = [](const char* name, const QVariant& value) { return QueryParameter{QString::fromLatin1(name), value}; };
    // The cases run in list order. Each expected row list is compared in order, so a query that
    // returns the same rows in a different order fails.
    return {
        // Application core.
        {"GetLeTypeByInsert", {set("insertOC", "W1.5ISO20")}, {"LeType"}, {"2.0D"}},
        {"GetLeTypeByInsert", {set("insertOC", "NOSUCH")}, {"LeType"}, {}},
        {"GetHolderFamily", {set("holderOC", "ZH12-2LH")}, {"Family"}, {"Standard"}},
        {"GetHolderFamily", {set("holderOC", "NOSUCH")}, {"Family"}, {}},
        {"Taper - Get Thread Data",
         {set("Set Nominal Thread Size", "3/4"), set("Set Standard", "NPT"), set("Set Pitch_Disp", "14"), set("Set EI", "I")},
         {"NTS Dec", "Ri", "Ro", "Length"}, {"0.75|12.5|13.335|13.86"}},
        {"Taper - Get Thread Data",
         {set("Set Nominal Thread Size", "3/4"), set("Set Standard", "NPT"), set("Set Pitch_Disp", "14"), set("Set EI", "E")},
         {"NTS Dec", "Ri", "Ro", "Length"}, {"0.75|12.4|13.22|13.86"}},
        {"Taper - Get Thread Data",
         {set("Set Nominal Thread Size", "1"), set("Set Standard", "NPT"), set("Set Pitch_Disp", "14"), set("Set EI", "I")},
         {"NTS Dec", "Ri", "Ro", "Length"}, {}},
        {"Get Pitch from Standard", {set("Set Standard", "ISO")}, {"Pitch"}, {"1", "1.5", "2"}},
        {"Get Pitch from Standard", {set("Set Standard", "NPT")}, {"Pitch"}, {"18", "14"}},
        {"Get Pitch from Standard", {set("Set Standard", "OTHER")}, {"Pitch"}, {}},
        {"Get UM from Standard", {set("Set Standard", "UN")}, {"PitchUM"}, {"tpi"}},
        {"Get UM from Standard", {set("Set Standard", "Pg")}, {"PitchUM"}, {"mm"}},
        {"Get UM from Standard", {set("Set Standard", "OTHER")}, {"PitchUM"}, {}},
        // Materials: the name in the shown language, then the group letter last.
        {"qryGetMaterialsList", {set("langID", 0)}, {"Material", "ISOGroup"},
         {"Unalloyed steel|P", "Low alloy steel|P", "Stainless steel|M", "Grey cast iron|K", "Aluminium alloys|N",
          "Copper alloys|N"}},
        {"qryGetMaterialsList", {set("langID", 1031)}, {"Material", "ISOGroup"},
         {"Unlegierter Stahl|P", "Niedrig legierter Stahl|P", "Rostfreier Stahl|M", "Grauguss|K",
          "Aluminiumlegierungen|N", "Copper alloys|N"}},
        {"qryGetMaterialNameByID", {set("matID", 3)}, {"Name"}, {"M1 Stainless steel"}},
        {"qryGetMaterialNameByID", {set("matID", 99)}, {"Name"}, {}},
        {"Taper - Get NTS", {set("Set Standard", "NPT"), set("Set Pitch_Disp", "14"), set("Set EI", "I")},
         {"Nominal Thread Size"}, {"1/2", "3/4"}},
        {"Taper - Get NTS", {set("Set Standard", "NPT"), set("Set Pitch_Disp", "18"), set("Set EI", "E")},
         {"Nominal Thread Size"}, {}},
        // Cutting speeds: carbide, speed, the other unit; the insert tools' proposal is the last row.
        {"Get Cutting Speeds Metric", {set("Set Workpiece Material", p1)}, kSpeedsMetric,
         {"K10|120|394", "NQB|150|492", "NQX|180|591"}},
        {"Get Cutting Speeds Metric", {set("Set Workpiece Material", "N2 Copper alloys")}, kSpeedsMetric, {}},
        {"Get Cutting Speeds Inch", {set("Set Workpiece Material US", p1)}, kSpeedsInch,
         {"K10|394|120", "NQB|492|150", "NQX|591|180"}},
        {"Get Cutting Speeds Metric-Solid", {set("Set Workpiece Material", p1)}, kSpeedsMetric, {"NQX|100|328"}},
        {"Get Cutting Speeds Inch-Solid", {set("Set Workpiece Material US", p1)}, kSpeedsInch, {"NQX|328|100"}},
        {"Get Cutting Speeds Metric-Helical", {set("Set Workpiece Material", p1)}, kSpeedsMetric, {"NQX|110|361"}},
        {"Get Cutting Speeds Inch-Helical", {set("Set Workpiece Material US", p1)}, kSpeedsInch, {"NQX|361|110"}},
        {"Get Cutting Speeds Metric-VX3VX1", {set("Set Workpiece Material", p1), set("holdFamily", "VX3")},
         kSpeedsMetric, {"NQX|90|295"}},
        {"Get Cutting Speeds Inch-VX3VX1", {set("Set Workpiece Material US", p1), set("holdFamily", "VX1")},
         kSpeedsInch, {"NQB|262|80"}},
        {"Get Cutting Speeds Inch-VX3VX1", {set("Set Workpiece Material US", "K1 Grey cast iron"), set("holdFamily", "VX1")},
         kSpeedsInch, {}},
        // Feeds: "*" for no particular carbide or family.
        {"GetFeedsByCarbideMaterial", {set("Set Carbide", "*"), set("Set Workpiece Material", p1), set("holdFamly", "*")},
         {"MinimumFeed", "MaximumFeed"}, {"0.05|0.12"}},
        {"GetFeedsByCarbideMaterial", {set("Set Carbide", "NQX"), set("Set Workpiece Material", p1), set("holdFamly", "VX3")},
         {"MinimumFeed", "MaximumFeed"}, {"0.02|0.04"}},
        {"GetFeedsByCarbideMaterial", {set("Set Carbide", "NQB"), set("Set Workpiece Material", p1), set("holdFamly", "*")},
         {"MinimumFeed", "MaximumFeed"}, {}},
        // Solid-carbide cutters: the band that holds D2, its lower end included, its upper not.
        {"GetCutterFeedsByDiameter", {set("Set Carbide", "NQX"), set("Set Workpiece Material", p1),
                                      set("holdFamly", "Helical"), set("Set D2", 6.0)},
         {"MinimumFeed", "MaximumFeed"}, {"0.004|0.009"}},
        {"GetCutterFeedsByDiameter", {set("Set Carbide", "NQX"), set("Set Workpiece Material", p1),
                                      set("holdFamly", "Helical"), set("Set D2", 8.0)},
         {"MinimumFeed", "MaximumFeed"}, {"0.01|0.025"}},
        {"GetCutterFeedsByDiameter", {set("Set Carbide", "NQX"), set("Set Workpiece Material", p1),
                                      set("holdFamly", "Solid"), set("Set D2", 6.0)},
         {"MinimumFeed", "MaximumFeed"}, {}},
        {"GetFeedPercentage", {set("Set Carbide", "K10"), set("Set Workpiece Material", p1), set("holdFamly", "WP")},
         {"FeedPercentage"}, {"80"}},
        {"GetFeedPercentage", {set("Set Carbide", "NQB"), set("Set Workpiece Material", p1), set("holdFamly", "WP")},
         {"FeedPercentage"}, {}},
        // Largest D2: M16 x 1.5 internal has Di 14.376, Do 16; an answer that finds nothing has no row.
        {"qryGetMaxD2FromZQOdata", With({set("SetD", 14.377)}, M16()), {"D2"}, {"10.4"}},
        {"qryGetMaxD2FromZQOdata", With({set("SetD", 14.377)}, Thread("ISO", "2", "mm")), {"D2"}, {}},
        {"qryGetMaxD2FromBore-ZQO", With({set("SetD", 14.377)}, M16()), {"D2"}, {"10.5"}},
        {"qryGetMaxD2FromBore-ZQO", With({set("SetD", 10.0)}, M16()), {"D2"}, {}},
        {"qryGetMaxD2BoreTable", With({set("Set Di", 14.377)}, M16()), {"D2max"}, {"12"}},
        {"qryGetMaxD2BoreTable", With({set("Set Di", 9.0)}, M16()), {"D2max"}, {}},
        {"qryGetMaxD2FromBore-VX1", With({set("SetD", 14.377)}, M16()), {"D2"}, {"8"}},
        {"qryGetMaxD2FromBore-VX1", With({set("SetD", 5.0)}, M16()), {"D2"}, {}},
        {"qryGetMaxD2FromBore-Helical", With({set("SetD", 14.377)}, M16()), {"D2"}, {"10"}},
        {"qryGetMaxD2FromBore-Solid", With({set("SetD", 14.377)}, M16()), {"D2"}, {"10"}},
        {"qryGetMaxD2FromBore-Solid", With({set("SetD", 13.0)}, M16()), {"D2"}, {}},
        {"qryGetMaxD2ToolRecByFamily",
         With({set("Set Minimum Dia", 16.01), set("Set Maximum Diameter", 15.99), set("familyName", "WRV")}, M16()),
         {"D2"}, {"12.5"}},
        // The coolant lookup of a conical thread sends the major diameter in millimetres.
        {"qryGetMaxD2ToolRecByFamily",
         With({set("Set Minimum Dia", 26.68), set("Set Maximum Diameter", 26.67), set("familyName", "WP")}, Npt14()),
         {"D2"}, {"12"}},
        {"qryGetMaxD2ToolRecByFamily",
         With({set("Set Minimum Dia", 16.01), set("Set Maximum Diameter", 15.99), set("familyName", "Solid")}, M16()),
         {"D2"}, {}},
        {"qryGetMaxD2ToolRecCoarsePitch", With({set("Set Minimum Dia", 16.01), set("Set Maximum Diameter", 15.99)}, M16()),
         {"D2"}, {"12"}},
        {"qryGetMaxD2ToolRecCoarsePitch", With({set("Set Minimum Dia", 30.01), set("Set Maximum Diameter", 29.99)}, M16()),
         {"D2"}, {}},
        {"qryGetMaxD2ToolRec", With({set("Set Minimum Dia", 16.01), set("Set Maximum Diameter", 16.0)}, M16()),
         {"D2"}, {"12"}},
        // Conical: the bounds are NTS Dec + 0.01 and NTS Dec.
        {"qryGetMaxD2ToolRec", With({set("Set Minimum Dia", 0.76), set("Set Maximum Diameter", 0.75)}, Npt14()),
         {"D2"}, {"16"}},
        {"qryGetMaxD2ToolRec", With({set("Set Minimum Dia", 20.01), set("Set Maximum Diameter", 20.0)}, Tr4()),
         {"D2"}, {}},
        // Internal lists of M16 x 1.5.
        {"qryGetToolListInternalRecTable", With({set("Set D2", 12.0)}, M16()), kToolFields,
         {"ZQN|ZQN-12|ZI1.5ISO|11.7|28|10|1|11", "ZQ2|ZQ2-12|ZI1.5ISO|11.6|30|10|2|9",
          "Standard|ZH12-2|ZI1.5ISO|11.5|25|10|1|1", "Standard|ZH12-2|ZI1.5ISO/ZI2.0ISO|11.5|25|10|1|2",
          "Standard|ZH12-2LH|ZI1.5ISO|11.5|25|10|1|3", "ZQL|ZQL-12|ZI1.5ISO|11.5|60|10|1|10",
          "Standard|ZH10-1|ZI1.5ISOF|9.6|22|6|1|4", "Standard|ZH08-1|ZI1.5ISO|8|15|6|1|5"}},
        {"qryGetToolListInternalRecTable",
         With({set("Set D2", 12.0)}, Thread("ISO", "1.5", "mm", "Inch")), kToolFields,
         {"Standard|ZH050-2|ZI1.5ISO|11.43|25.4|10|1|7"}},
        {"qryGetToolListInternalRecTable", With({set("Set D2", 12.0)}, Tr4()), kToolFields, {}},
        {"qryGetToolListInternal", With({set("Set D2", 12.0)}, M16()), kToolFields,
         {"Shell Mill|ZSM-12|ZI1.5ISO|12|40|10|1|13"}},
        {"qryGetToolListInternal", With({set("Set D2", 11.0)}, M16()), kToolFields, {}},
        {"qryGetToolListInternalZQO", With({set("Set D2", 10.4)}, M16()), kToolFields,
         {"ZQO|ZQO-10|ZI1.5ISO|10.4|25|10|2|12"}},
        {"qryGetToolListInternalSolid", With({set("Set D2", 10.0)}, M16()), kToolFields,
         {"Solid|ZS10-1.5|S1.5ISO|10|26|21|3|14"}},
        {"qryGetToolListInternalSolid", With({set("Set D2", 9.0)}, M16()), kToolFields, {}},
        {"qryGetToolListInternalHelical", With({set("Set D2", 10.0)}, M16()), kToolFields,
         {"Helical|ZHX10-1.5|H1.5ISO|10|26|21|4|15"}},
        {"qryGetToolListInternalVX1", With({set("Set D2", 8.0)}, M16()), kToolFields,
         {"VX1|VX1-08-1.5|D08-1.5ISO|8|22|20|1|16"}},
        {"qryGetToolListInternalRecTableCoarsePitch", With({set("SetD", 16.01), set("Do", 16.0)}, M16()), kToolFields,
         {"Coarse Pitch|ZHC12|ZC1.5ISO|11.8|30|16|1|8"}},
        {"qryGetToolListInternalRecTableCoarsePitch", With({set("SetD", 0.75), set("Do", 26.67)}, Npt14()), kToolFields,
         {"Coarse Pitch|ZHC12|ZC14NPT|11.8|30|16|1|31"}},
        {"qryGetToolListInternalRecTableCoarsePitch", With({set("SetD", 11.01), set("Do", 11.0)}, M16()), kToolFields, {}},
        {"qryGetToolListInternalRecTableByInsFamily", With({set("SetD", 16.0), set("familyName", "VX3")}, M16()),
         {"Family", "Cutter", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"},
         {"VX3|VX3-10-1.5|D10-1.5ISO|10|24|20|3|17"}},
        {"qryGetToolListInternalRecTableByInsFamily", With({set("SetD", 16.0), set("familyName", "WP")}, M16()),
         {"Family", "Cutter", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"}, {"WP|WP10-1.5|W1.5ISO20|10|30|20|3|18"}},
        {"qryGetToolListInternalRecTableByInsFamily", With({set("SetD", 16.0), set("familyName", "WRV")}, M16()),
         {"Family", "Cutter", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"}, {"WRV|WRV12-3|QV1.5ISO|12.4|30|10|3|21"}},
        {"qryGetToolListInternalRecTableByInsFamily", With({set("SetD", 16.0), set("familyName", "Helical")}, M16()),
         {"Family", "Cutter", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"}, {}},
        // NPT 3/4-14 internal: conical bound 16, length 13.86.
        {"qryGetToolListInternalTaper", With({set("Set D2", 16.0), set("Set L1", 13.85)}, Npt14()), kToolFields,
         {"Standard|ZH16-3|ZN14NPT|15.5|35|16|1|27", "WP|WP12-14NPT|W14NPT20|12|30|24|3|29",
          "ZQN|ZQN-12|ZN14NPT|11.7|28|16|1|26", "Standard|ZH12-2LH|ZN14NPT|11.5|25|16|1|28"}},
        {"qryGetToolListInternalTaper", With({set("Set D2", 0.0), set("Set L1", 13.85)}, Npt14()), kToolFields, {}},
        {"qryGetToolListInternalWRV", With({set("Set D2", 16.0), set("Set L1", 13.85)}, Npt14()), kToolFields,
         {"WRV|WRV12-3|QV14NPT|12.4|30|10|3|30"}},
        // External lists: UN 1/2-20 (length 15, Di 11.142) and NPT 3/4-14 (Di 24.8).
        {"Get Tool List External Straight Summary", With({set("Set L1", 14.99), set("Set Di", 11.132)}, Un20()),
         kToolFields,
         {"WRV|WRV12-3|QV20UN|12.4|30|10|3|25", "Standard|ZH12-2|ZE20UN|11.5|25|6|1|22",
          "Solid|ZS10-20UN|S20UN|10|26|20|3|23"}},
        {"Get Tool List External Straight Summary", With({set("Set L1", 19.99), set("Set Di", 15.5)}, Tr4()),
         kToolFields, {}},
        {"Get Tool List External Taper", With({set("Set L1", 13.85), set("Set Di", 24.79)}, Npt14()), kToolFields,
         {"Standard|ZH16-3|ZN14NPT|15.5|35|16|1|27", "WRV|WRV12-3|QV14NPT|12.4|30|10|3|30",
          "WP|WP12-14NPT|W14NPT20|12|30|24|3|29", "ZQN|ZQN-12|ZN14NPT|11.7|28|16|1|26",
          "Standard|ZH12-2LH|ZN14NPT|11.5|25|16|1|28"}},
        {"Get Tool List External Taper WRV", With({set("Set L1", 14.99), set("Set Di", 11.132)}, Un20()), kToolFields,
         {"WRV|WRV12-3|QV20UN|12.4|30|10|3|25"}},
        {"Get Tool List External Taper WRV", With({set("Set L1", 40.0), set("Set Di", 11.132)}, Un20()), kToolFields, {}},
        // Tool data of the chosen row.
        {"Get Tooling Data - Other",
         {set("Set Insert Ordering Code", "ZI1.5ISOF"), set("Set Holder Ordering Code", "ZH10-1")}, kToolData,
         {"9.6|22|6|1|6.0mm|Standard|ISO"}},
        {"Get Tooling Data - Other",
         {set("Set Insert Ordering Code", "ZI1.5ISO"), set("Set Holder Ordering Code", "ZQO-10")}, kToolData, {}},
        {"Get Tooling Data - ZQO",
         {set("Set Insert Ordering Code", "ZI1.5ISO"), set("Set Holder Ordering Code", "ZQO-10")}, kToolData,
         {"10.4|25|10|2|11.0mm|Standard|ISO"}},
        {"Get Tooling Data - ZQO",
         {set("Set Insert Ordering Code", "ZI1.5ISO"), set("Set Holder Ordering Code", "ZH12-2")}, kToolData, {}},
        // Families and holders.
        {"qryGetFamiliesDescriptions", {set("familyCode", "Coarse Pitch")},
         {"Family", "Description", "LongDescription", "Application", "Picture"},
         {"Coarse Pitch|Coarse pitch holders|Holder for coarse pitches|Coarse pitches|Cutters-Standard.wmf"}},
        {"qryGetFamiliesDescriptions", {set("familyCode", "coarse pitch")},
         {"Family", "Description", "LongDescription", "Application", "Picture"}, {}},
        {"GetShankDiameter", {set("holderOC", "WP10-1.5")}, {"ShankDiameter"}, {"10"}},
        {"GetShankDiameter", {set("holderOC", "ZSM-12")}, {"ShankDiameter"}, {}},
        {"GetPictureByHolder", {set("holderOC", "WRV12-3")}, {"Picture"}, {"WRV12-3.jpg"}},
        {"GetPictureByHolder", {set("holderOC", "ZH12-2LH")}, {"Picture"}, {}},
    };
}

// Gives every test its own freshly built fixture catalogue.
class StoredQueriesTest : public ::testing::Test {
protected:
    // Builds the fixture in the temporary directory before each test, so a test that writes to its
    // catalogue leaves no trace in the next one.
    void SetUp() override { m_db = CatalogueConnection::Open(test::BuildFixtureCatalogue(m_dir.path())); }
    // Declared before m_db, so it is destroyed after it: the connection is released before the
    // directory and its database file are removed.
    QTemporaryDir m_dir;
    std::unique_ptr<CatalogueConnection> m_db;
};

} // namespace

TEST_F(StoredQueriesTest, EveryQueryAnswersWhatItsCallerReads)
{
    // Runs every case, even after a failure, so a single run reports all the queries that
    // disagree.
    for (const QueryCase& c : Cases()) {
        const QString name = QString::fromLatin1(c.query);
        // Adds the query name to every failure reported in this iteration. Cases that share a name
        // are then told apart by the expected values printed with the failure.
        SCOPED_TRACE(c.query);
        // Throws CatalogueError when a query or a parameter is unknown, and that ends the test;
        // this is why every case sends exactly the names its query takes.
        const QueryRows rows = m_db->RunStoredQuery(name, c.parameters);
        // Compares names and order, because callers read the fields by both.
        EXPECT_EQ(Std(rows.fields()), Std(c.fields));
        QStringList got;
        // Turns each row into the case's text form: each value through Text, the values joined
        // with a bar.
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QStringList values;
            for (const QVariant& v : rows.row(r))
                values << Text(v);
            got << values.join(QLatin1Char('|'));
        }
        // Compares the whole row list in order, so a missing, extra or reordered row all fail the
        // check.
        EXPECT_EQ(Std(got), Std(c.rows));
    }
}

// Checks that the stored queries in the catalogue and the cases cover one another exactly.
TEST_F(StoredQueriesTest, AllFortySixQueriesArePresentAndCovered)
{
    // A set, so a query with several cases counts only once.
    QSet<QString> covered;
    for (const QueryCase& c : Cases())
        covered.insert(QString::fromLatin1(c.query));
    const QStringList names = m_db->StoredQueryNames();
    // The fixture catalogue holds exactly 46 stored queries.
    EXPECT_EQ(names.size(), 46);
    // Compares as sets. A stored query with no case fails here, and so does a case whose name is
    // not in the catalogue.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), covered);
}

// Pins down the exact parameter spellings, which differ between queries.
TEST_F(StoredQueriesTest, ParametersAreSpelledAsTheCallersSpellThem)
{
    // Compared as an ordered list, unlike the set comparisons that follow. Note that the feed
    // queries take holdFamly while the cutting-speed queries take holdFamily.
    EXPECT_EQ(m_db->StoredQueryParameters(QStringLiteral("GetFeedsByCarbideMaterial")),
              (QStringList{"Set Workpiece Material", "Set Carbide", "holdFamly"}));
    // Compared as a set, so only the names matter here and not their order.
    const QStringList cutter = m_db->StoredQueryParameters(QStringLiteral("GetCutterFeedsByDiameter"));
    EXPECT_EQ(QSet<QString>(cutter.begin(), cutter.end()),
              (QSet<QString>{"Set Workpiece Material", "Set Carbide", "holdFamly", "Set D2"}));
    // Each speed query for this family pair takes holdFamily as spelled here, and callers must
    // send it that way.
    EXPECT_TRUE(m_db->StoredQueryParameters(QStringLiteral("Get Cutting Speeds Metric-VX3VX1")).contains("holdFamily"));
    EXPECT_TRUE(m_db->StoredQueryParameters(QStringLiteral("Get Cutting Speeds Inch-VX3VX1")).contains("holdFamily"));
    // Every external list query takes exactly the same six parameters.
    const QSet<QString> six = {"Set L1", "Set Di", "Set Pitch UM_Disp", "Set UM-Tooling", "Set Standard", "Set Pitch_Disp"};
    // The loop streams the query name into each failure message, so a failure shows which of the
    // three queries broke.
    for (const char* q : {"Get Tool List External Taper", "Get Tool List External Straight Summary",
                          "Get Tool List External Taper WRV"}) {
        const QStringList p = m_db->StoredQueryParameters(QString::fromLatin1(q));
        EXPECT_EQ(QSet<QString>(p.begin(), p.end()), six) << q;
    }
    // A caller spelling a parameter the other way is told so.
    try {
        m_db->RunStoredQuery(QStringLiteral("GetFeedPercentage"),
                             {{QStringLiteral("Set Carbide"), QStringLiteral("*")},
                              {QStringLiteral("Set Workpiece Material"), QStringLiteral("x")},
                              {QStringLiteral("holdFamily"), QStringLiteral("WP")}});
        // Reached only when the run did not throw.
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.kind(), CatalogueError::Kind::UnknownParameter);
        EXPECT_TRUE(e.description().contains(QStringLiteral("holdFamily")));
    }
}

// Compares the catalogue shipped in the program folder with the fixture, one query at a time.
TEST_F(StoredQueriesTest, ShippedCatalogueHoldsTheSameQueries)
{
    // The path of the database file inside the program folder, as the compaction test further
    // below shows.
    const QString shipped = CatalogueFilePath(test::ProgramFolder());
    // Stops the test if no catalogue is present there, because nothing below can run without it.
    ASSERT_TRUE(QFileInfo(shipped).isFile()) << shipped.toStdString();
    // A copy, so that the program folder is never touched.
    const QString copy = m_dir.filePath(QStringLiteral("shipped.db"));
    // Works on a copy in the test's temporary directory instead of opening the shipped file
    // itself.
    ASSERT_TRUE(QFile::copy(shipped, copy));
    auto db = CatalogueConnection::Open(copy);
    const QStringList names = m_db->StoredQueryNames();
    // The names must match as lists, order included, and not only as sets.
    ASSERT_EQ(db->StoredQueryNames(), names);
    // Reads the stored SQL text straight from the StoredQueries table, so the texts are compared
    // exactly and not only by their answers.
    const QString sql = QStringLiteral("SELECT SQL FROM StoredQueries WHERE Name = :name");
    // Compares the first field of the first row from each catalogue; a name missing from either
    // side already failed the name check above.
    for (const QString& name : names)
        EXPECT_EQ(db->Execute(sql, {{QStringLiteral("name"), name}}).value(0, 0),
                  m_db->Execute(sql, {{QStringLiteral("name"), name}}).value(0, 0))
            << name.toStdString();
    // The shipped content answers them (tests/catalogue/ShippedCatalogueTest.cpp checks it).
    EXPECT_FALSE(db->RunStoredQuery(QStringLiteral("Get Pitch from Standard"), {{QStringLiteral("Set Standard"), QStringLiteral("ISO")}})
                     .isEmpty());
}
