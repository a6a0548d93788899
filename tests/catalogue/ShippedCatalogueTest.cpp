// The shipped catalogue (build/ZQCNCGen/ZQCNCGen.db), checked on a copy: the standards and pipe
// thread sizes against the published dimensions, the materials and cutting data, the tool range,
// and the tool searches of the wizard on the common sizes of every standard.
#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/VbNumbers.h"
#include "model/clsThread.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/tooling/ToolListSearch.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace zq;

namespace {

// Short helper that turns a UTF-8 literal into a QString.
QString S(const char* text) { return QString::fromUtf8(text); }

// The tooling tests' job and records on a copy of the shipped catalogue: the tool searches below
// run the wizard's own search and the thread record's own diameter rules.
class ShippedCatalogueTest : public test::ShippedToolingTest {
protected:
    // The base class sets up the job and the copy of the shipped catalogue. db belongs to it, and
    // m_db only borrows the pointer.
    void SetUp() override
    {
        test::ShippedToolingTest::SetUp();
        m_db = db.get();
        m_tools = std::make_unique<ConnectionToolCatalogue>(*db);
    }

    void TearDown() override
    {
        // The search object is released before the base class tears down, since it was built on
        // the base class's connection.
        m_tools.reset();
        test::ShippedToolingTest::TearDown();
    }

    // Runs plain SQL on the copy, not a stored query.
    QueryRows Sql(const QString& sql) { return m_db->Execute(sql); }
    // Returns the first column of the first row as an integer, for COUNT and MAX queries.
    qint64 Count(const QString& sql) { return Sql(sql).value(0, 0).toLongLong(); }

    CatalogueConnection* m_db = nullptr;
    std::unique_ptr<ConnectionToolCatalogue> m_tools;  // the wizard's search over the copy
};

// ---------------------------------------------------------------------------------------------
// Standards

TEST_F(ShippedCatalogueTest, EveryPitchBelongsToItsStandardAndUnit)
{
    // These are the standards with catalogue pitches. ISO, Pg and TR are in mm and the rest in
    // tpi, as the unit check below expects.
    const QStringList standards = {S("ISO"), S("UN"), S("UNJ"), S("W"), S("BSPT"), S("NPT"), S("NPTF"),
                                   S("NPS"), S("Pg"), S("TR"), S("ACME")};
    for (const QString& standard : standards) {
        const QueryRows um = m_db->RunStoredQuery(S("Get UM from Standard"), {{S("Set Standard"), standard}});
        // Each standard answers exactly one unit row.
        ASSERT_EQ(um.size(), 1) << standard.toStdString();
        const QString unit = um.value(0, 0).toString();
        EXPECT_EQ(unit, (standard == S("ISO") || standard == S("Pg") || standard == S("TR")) ? S("mm") : S("tpi"));
        const QueryRows pitches = m_db->RunStoredQuery(S("Get Pitch from Standard"), {{S("Set Standard"), standard}});
        EXPECT_GE(pitches.size(), 3) << standard.toStdString();
        for (const QVariantList& row : pitches.rowsList()) {
            bool ok = false;
            // Pitches are stored as text and must parse to a positive number.
            const double value = row.at(0).toString().toDouble(&ok);
            EXPECT_TRUE(ok && value > 0) << standard.toStdString() << " " << row.at(0).toString().toStdString();
        }
    }
    // A few pitch lists as the standards give them.
    auto pitchList = [&](const QString& standard) {
        QStringList list;
        const QueryRows rows = m_db->RunStoredQuery(S("Get Pitch from Standard"), {{S("Set Standard"), standard}});
        for (const QVariantList& row : rows.rowsList())
            list << row.at(0).toString();
        return list;
    };
    // Pitches are listed in the catalogue's stored order. For tpi this runs from 27 down to 8, not
    // in ascending number.
    EXPECT_EQ(pitchList(S("NPT")), (QStringList{S("27"), S("18"), S("14"), S("11.5"), S("8")}));
    EXPECT_EQ(pitchList(S("BSPT")), (QStringList{S("28"), S("19"), S("14"), S("11")}));
    EXPECT_EQ(pitchList(S("Pg")), (QStringList{S("1.27"), S("1.41"), S("1.588")}));
    EXPECT_TRUE(pitchList(S("ISO")).contains(S("1.5")) && pitchList(S("ISO")).contains(S("6")));
    EXPECT_TRUE(pitchList(S("UN")).contains(S("13")) && pitchList(S("UN")).contains(S("16")));
    EXPECT_TRUE(pitchList(S("W")).contains(S("19")) && pitchList(S("TR")).contains(S("4")));

    // Every keyed reference to a thread names a pitch of that standard, in the standard's unit.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM Pitches p LEFT JOIN Standards s ON s.Code = p.Standard WHERE s.Code IS NULL")), 0);
    // Every insert thread's pitch must exist for its standard, and its PitchUM must match the
    // standard's unit.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM InsertThreads t LEFT JOIN Pitches p ON p.Standard = t.Standard AND p.PitchDisp = t.PitchDisp "
                      "LEFT JOIN Standards s ON s.Code = t.Standard WHERE p.Standard IS NULL OR s.PitchUM <> t.PitchUM")), 0);
    // Conical sizes may only exist for standards flagged Conical = 1.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM ConicalSizes c LEFT JOIN Pitches p ON p.Standard = c.Standard AND p.PitchDisp = c.PitchDisp "
                      "JOIN Standards s ON s.Code = c.Standard WHERE p.Standard IS NULL OR s.Conical <> 1")), 0);
    for (const QString& table : {S("Recommendations"), S("BoreLimits"), S("OffsetData")}) {
        // In these tables '*' stands for any standard, pitch or unit. Only the values that are not
        // '*' must resolve to a known standard or pitch, or agree with the standard's unit.
        EXPECT_EQ(Count(S("SELECT COUNT(*) FROM %1 r LEFT JOIN Pitches p ON p.Standard = r.Standard AND p.PitchDisp = r.PitchDisp "
                          "LEFT JOIN Standards s ON s.Code = r.Standard "
                          "WHERE (r.Standard <> '*' AND s.Code IS NULL) OR (r.PitchDisp <> '*' AND p.Standard IS NULL) "
                          "OR (r.PitchUM <> '*' AND r.PitchUM <> s.PitchUM)").arg(table)), 0) << table.toStdString();
    }
}

// The pitch choices the wizard shows for each standard, read through the thread model's own
// look-ups: the standard's pitches in its order, "OTHER" last in special-tooling mode, and the
// unit the pitches are given in.
TEST_F(ShippedCatalogueTest, PitchChoicesOfEveryStandard)
{
    struct Case {
        const char* standard;
        QStringList pitches;
        const char* unit;
    };
    const QStringList un{"4", "4.5", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "16",
                         "18", "20", "24", "28", "32", "36", "40", "44", "48", "56", "64", "72", "80"};
    const Case cases[] = {
        {"ISO", {"0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.6", "0.7", "0.75", "0.8", "1",
                 "1.25", "1.5", "1.75", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6"}, "mm"},
        {"UN", un, "tpi"},
        {"UNJ", un, "tpi"},
        {"NPTF", {"27", "18", "14", "11.5", "8"}, "tpi"},
        {"NPS", {"27", "18", "14", "11.5", "8"}, "tpi"},
        {"TR", {"1.5", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12"}, "mm"},
        {"ACME", {"2", "2.5", "3", "4", "5", "6", "8", "10", "12", "14", "16"}, "tpi"},
        {"Pg", {"1.27", "1.41", "1.588"}, "mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        const QString standard = S(c.standard);
        // Without special tooling the choices are just the catalogue pitches. With it, OTHER is
        // added at the end.
        EXPECT_EQ(StandardPitchList(m_db, standard, false), c.pitches);
        EXPECT_EQ(StandardPitchList(m_db, standard, true), c.pitches + QStringList{S("OTHER")});
        const StandardPitchUnit unit = PitchUnitOfStandard(m_db, standard, false);
        EXPECT_EQ(unit.code, S(c.unit));
        // Catalogue standards report a pitch unit, not a length unit.
        EXPECT_FALSE(unit.lengthUnit);
    }
    // The typed standards have no catalogue pitches: special tooling offers only "OTHER".
    for (const char* standard : {"OTHER", "OTHER CONICAL"}) {
        SCOPED_TRACE(standard);
        EXPECT_EQ(StandardPitchList(m_db, S(standard), true), QStringList{S("OTHER")});
        // The typed standards report inches as a length unit.
        EXPECT_EQ(PitchUnitOfStandard(m_db, S(standard), false).code, S("in"));
        EXPECT_TRUE(PitchUnitOfStandard(m_db, S(standard), false).lengthUnit);
    }
}

// ASME B1.20.1 table 2, inches: hand-tight engagement L1, effective external length L2, wrench
// make-up L3, and E1, the pitch diameter at the face of the fitting.
struct PipeSize { const char* nts; const char* tpi; double ntsDec, l1, l2, l3, e1; };
// The table's values are in inches. ntsDec is the nominal size as a number, used to stop NPTF at
// 3.
const PipeSize kNpt[] = {
    {"1/16", "27", 0.0625, 0.160, 0.2611, 0.1111, 0.28118}, {"1/8", "27", 0.125, 0.1615, 0.2639, 0.1111, 0.37360},
    {"1/4", "18", 0.25, 0.2278, 0.4018, 0.1667, 0.49163},  {"3/8", "18", 0.375, 0.240, 0.4078, 0.1667, 0.62701},
    {"1/2", "14", 0.5, 0.320, 0.5337, 0.2143, 0.77843},    {"3/4", "14", 0.75, 0.339, 0.5457, 0.2143, 0.98887},
    {"1", "11.5", 1.0, 0.400, 0.6828, 0.2609, 1.23863},    {"1-1/4", "11.5", 1.25, 0.420, 0.7068, 0.2609, 1.58338},
    {"1-1/2", "11.5", 1.5, 0.420, 0.7235, 0.2609, 1.82234}, {"2", "11.5", 2.0, 0.436, 0.7565, 0.2609, 2.29627},
    {"2-1/2", "8", 2.5, 0.682, 1.1375, 0.250, 2.76216},    {"3", "8", 3.0, 0.766, 1.200, 0.250, 3.38850},
    {"3-1/2", "8", 3.5, 0.821, 1.250, 0.250, 3.88881},     {"4", "8", 4.0, 0.844, 1.300, 0.250, 4.38712},
    {"5", "8", 5.0, 0.9375, 1.4063, 0.250, 5.44929},       {"6", "8", 6.0, 0.958, 1.5125, 0.250, 6.50597},
    {"8", "8", 8.0, 1.063, 1.7125, 0.250, 8.50003},        {"10", "8", 10.0, 1.210, 1.925, 0.250, 10.62094},
    {"12", "8", 12.0, 1.360, 2.125, 0.250, 12.61781},
};

TEST_F(ShippedCatalogueTest, NptRowsFollowTheTaperAndThePublishedLengths)
{
    for (const QString& standard : {S("NPT"), S("NPTF")}) {
        for (const PipeSize& size : kNpt) {
            // Dryseal threads (NPTF) stop at 3".
            if (standard == S("NPTF") && size.ntsDec > 3)
                continue;
            SCOPED_TRACE((standard + S(" ") + S(size.nts)).toStdString());
            // Runs the same query for the internal (I) and the external (E) row of one size.
            auto data = [&](const char* ei) {
                return m_db->RunStoredQuery(S("Taper - Get Thread Data"),
                                            {{S("Set Nominal Thread Size"), S(size.nts)}, {S("Set Standard"), standard},
                                             {S("Set Pitch_Disp"), S(size.tpi)}, {S("Set EI"), S(ei)}});
            };
            const QueryRows in = data("I");
            const QueryRows out = data("E");
            ASSERT_EQ(in.size(), 1);
            ASSERT_EQ(out.size(), 1);
            EXPECT_DOUBLE_EQ(in.value(0, S("NTS Dec")).toDouble(), size.ntsDec);
            // The pitch in inches from threads per inch: 14 tpi gives 0.07143.
            const double p = 1.0 / QString::fromUtf8(size.tpi).toDouble();
            // Pitch diameters in inches: the mean of the major and minor diameter.
            const double e1 = (in.value(0, S("Ro")).toDouble() + in.value(0, S("Ri")).toDouble()) / 25.4;
            // Ro and Ri are radii in mm, as the BSPT check doubles Ro to a diameter. Ro + Ri is
            // therefore the mean of the two diameters, and dividing by 25.4 gives inches.
            const double e0 = (out.value(0, S("Ro")).toDouble() + out.value(0, S("Ri")).toDouble()) / 25.4;
            // The internal row carries E1. For 1/2 NPT, (Ro + Ri) / 25.4 must lie within 2e-5 of
            // 0.77843.
            EXPECT_NEAR(e1, size.e1, 2e-5);
            // Taper 1 in 16 over the hand-tight engagement; the published E0, E1 and L1 are each
            // rounded (5" differs by 3.5e-5).
            EXPECT_NEAR(e0, e1 - size.l1 / 16, 4e-5);
            // Thread height 0.8 p on both sides.
            EXPECT_NEAR((in.value(0, S("Ro")).toDouble() - in.value(0, S("Ri")).toDouble()) / 25.4, 0.8 * p, 1e-5);
            // Ro − Ri is the thread depth, 0.8 p. At 14 tpi that is 0.8 / 14 = 0.05714 in, for
            // both rows.
            EXPECT_NEAR((out.value(0, S("Ro")).toDouble() - out.value(0, S("Ri")).toDouble()) / 25.4, 0.8 * p, 1e-5);
            // The external length is L2. For 1/2 NPT that is 0.5337 × 25.4 = 13.556 mm.
            EXPECT_NEAR(out.value(0, S("Length")).toDouble(), size.l2 * 25.4, 0.001);
            // The internal length is L1 + L3. For 1/2 NPT that is (0.320 + 0.2143) × 25.4 = 13.571
            // mm.
            EXPECT_NEAR(in.value(0, S("Length")).toDouble(), (size.l1 + size.l3) * 25.4, 0.001);
        }
        QStringList sizes;
        // Collects the internal nominal sizes over all five pitches, in the order each pitch lists
        // them.
        for (const char* tpi : {"27", "18", "14", "11.5", "8"}) {
            const QueryRows rows = m_db->RunStoredQuery(S("Taper - Get NTS"),
                {{S("Set Standard"), standard}, {S("Set Pitch_Disp"), S(tpi)}, {S("Set EI"), S("I")}});
            for (const QVariantList& row : rows.rowsList())
                sizes << row.at(0).toString();
        }
        // 19 and 12 are the kNpt rows up to 12 and up to 3 inch, so a size listed under two
        // pitches, or one missing from the list, breaks the count.
        EXPECT_EQ(sizes.size(), standard == S("NPT") ? 19 : 12);
        EXPECT_EQ(sizes.first(), S("1/16"));
        EXPECT_EQ(sizes.last(), standard == S("NPT") ? S("12") : S("3"));
    }
}

TEST_F(ShippedCatalogueTest, BsptMinorIsMajorLessTwiceTheThreadHeight)
{
    // PitchDisp holds threads per inch. Ri and Ro are radii in mm.
    const QueryRows rows = Sql(S("SELECT PitchDisp, EI, NTS, Ri, Ro, Length FROM ConicalSizes WHERE Standard = 'BSPT'"));
    EXPECT_EQ(rows.size(), 30);  // 1/16 to 6, 15 sizes, internal and external
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // The thread height in mm from tpi. At 14 tpi it is 0.640327 × 25.4 / 14 = 1.1617 mm.
        const double h = 0.640327 * 25.4 / rows.value(r, 0).toDouble();
        // Both sides are doubled to compare diameters: the minor diameter 2Ri must equal the major
        // diameter 2Ro less 2h, within 0.001.
        EXPECT_NEAR(2 * rows.value(r, 3).toDouble(), 2 * rows.value(r, 4).toDouble() - 2 * h, 0.001)
            << rows.value(r, 2).toString().toStdString();
    }
    // ISO 7-1: gauge diameter of R 1/2 20.955 at the face of the fitting, basic gauge length 8.2,
    // useful thread 13.2; the end of the pipe lies a gauge length down the 1:16 taper.
    const QueryRows in = m_db->RunStoredQuery(S("Taper - Get Thread Data"),
        {{S("Set Nominal Thread Size"), S("1/2")}, {S("Set Standard"), S("BSPT")}, {S("Set Pitch_Disp"), S("14")}, {S("Set EI"), S("I")}});
    const QueryRows out = m_db->RunStoredQuery(S("Taper - Get Thread Data"),
        {{S("Set Nominal Thread Size"), S("1/2")}, {S("Set Standard"), S("BSPT")}, {S("Set Pitch_Disp"), S("14")}, {S("Set EI"), S("E")}});
    ASSERT_EQ(in.size(), 1);
    ASSERT_EQ(out.size(), 1);
    EXPECT_NEAR(2 * in.value(0, S("Ro")).toDouble(), 20.955, 1e-3);
    // The external row lies 8.2 mm down a 1:16 taper on the diameter: 20.955 − 0.5125 = 20.4425.
    EXPECT_NEAR(2 * out.value(0, S("Ro")).toDouble(), 20.955 - 8.2 / 16, 1e-3);
    // The internal row's length is the useful thread, 13.2 mm.
    EXPECT_DOUBLE_EQ(in.value(0, S("Length")).toDouble(), 13.2);
    EXPECT_DOUBLE_EQ(in.value(0, S("NTS Dec")).toDouble(), 0.5);
}

// ---------------------------------------------------------------------------------------------
// Materials and cutting data

TEST_F(ShippedCatalogueTest, EveryMaterialHasANameInEveryLanguageAndCuttingData)
{
    // The material count must lie between 25 and 30, and the later loops run over ids 1 to that
    // count.
    const qint64 count = Count(S("SELECT COUNT(*) FROM Materials"));
    EXPECT_GE(count, 25);
    EXPECT_LE(count, 30);
    EXPECT_EQ(Count(S("SELECT MAX(ID) FROM Materials")), count);  // ids 1 .. n without gaps
    EXPECT_EQ(Count(S("SELECT COUNT(DISTINCT ISOGroup) FROM Materials WHERE ISOGroup IN ('P','M','K','N','S','H')")), 6);
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM Materials WHERE ISOGroup NOT IN ('P','M','K','N','S','H')")), 0);

    // Every language id must have a non-blank name for every material. The list query must also
    // give one two-column row per material for each id.
    const int languages[] = {0, 1045, 2052, 1040, 1041, 1036, 1031, 1034, 1049, 1042};
    QSet<QString> firstNames;
    for (int language : languages) {
        EXPECT_EQ(Count(S("SELECT COUNT(*) FROM MaterialNames WHERE LangID = %1 AND Name IS NOT NULL AND TRIM(Name) <> ''").arg(language)), count)
            << language;
        const QueryRows grid = m_db->RunStoredQuery(S("qryGetMaterialsList"), {{S("langID"), language}});
        ASSERT_EQ(grid.size(), count);
        EXPECT_EQ(grid.fields().size(), 2);
        for (qsizetype r = 0; r < grid.size(); ++r)
            EXPECT_FALSE(grid.value(r, 0).toString().trimmed().isEmpty());
        // Collects the first material's name in each language, to show that the languages carry
        // different texts.
        firstNames.insert(grid.value(0, 0).toString());
    }
    EXPECT_GE(firstNames.size(), 9);  // translated, not the English name repeated
    EXPECT_EQ(m_db->RunStoredQuery(S("qryGetMaterialsList"), {{S("langID"), 1031}}).value(12, 0).toString(),
              S("Gusseisen mit Lamellengraphit"));

    // The metric queries answer m/min in column 1 and the feet-per-minute figure in column 2. The
    // inch queries swap the two, which the metricFirst flag of check follows.
    const QStringList metric = {S("Get Cutting Speeds Metric"), S("Get Cutting Speeds Metric-Solid"), S("Get Cutting Speeds Metric-Helical")};
    const QStringList inch = {S("Get Cutting Speeds Inch"), S("Get Cutting Speeds Inch-Solid"), S("Get Cutting Speeds Inch-Helical")};
    for (qint64 id = 1; id <= count; ++id) {
        const QString material = m_db->RunStoredQuery(S("qryGetMaterialNameByID"), {{S("matID"), id}}).value(0, 0).toString();
        SCOPED_TRACE(material.toStdString());
        ASSERT_FALSE(material.isEmpty());
        auto check = [&](const QueryRows& speeds, bool metricFirst) {
            ASSERT_GE(speeds.size(), 1);
            for (qsizetype r = 0; r < speeds.size(); ++r) {
                const double a = speeds.value(r, 1).toDouble();
                const double b = speeds.value(r, 2).toDouble();
                const double mMin = metricFirst ? a : b;
                const double sfpm = metricFirst ? b : a;
                EXPECT_GT(mMin, 0);
                // The feet-per-minute value must lie within 1 of m/min × 3.28084, so 100 m/min
                // allows 327.1 to 329.1.
                EXPECT_NEAR(sfpm, mMin * 3.28084, 1.0);
            }
        };
        for (const QString& q : metric)
            check(m_db->RunStoredQuery(q, {{S("Set Workpiece Material"), material}}), true);
        for (const QString& q : inch)
            check(m_db->RunStoredQuery(q, {{S("Set Workpiece Material US"), material}}), false);
        for (const QString& family : {S("VX1"), S("VX3")}) {
            check(m_db->RunStoredQuery(S("Get Cutting Speeds Metric-VX3VX1"), {{S("Set Workpiece Material"), material}, {S("holdFamily"), family}}), true);
            check(m_db->RunStoredQuery(S("Get Cutting Speeds Inch-VX3VX1"), {{S("Set Workpiece Material US"), material}, {S("holdFamily"), family}}), false);
        }

        // The insert list offers the recommended grade last: the coated grades for steel, the
        // uncoated one for aluminium.
        const QueryRows inserts = m_db->RunStoredQuery(S("Get Cutting Speeds Metric"), {{S("Set Workpiece Material"), material}});
        const QString last = inserts.value(inserts.size() - 1, 0).toString();
        // Materials whose name starts with N must end their list on K20. Every other material must
        // end on NQX or NQB.
        if (material.startsWith(QLatin1Char('N')))
            EXPECT_EQ(last, S("K20"));
        else
            EXPECT_TRUE(last == S("NQX") || last == S("NQB")) << last.toStdString();

        // Feeds for every way the feed rule asks, and the coolant-through percentages.
        auto feed = [&](const QString& carbide, const QString& family) {
            // Each carbide, material and family must give one row with 0 < MinimumFeed <
            // MaximumFeed < 0.3. The parameter is spelled holdFamly here and holdFamily in the
            // speed queries, and each query is asked as it spells it.
            const QueryRows f = m_db->RunStoredQuery(S("GetFeedsByCarbideMaterial"),
                {{S("Set Carbide"), carbide}, {S("Set Workpiece Material"), material}, {S("holdFamly"), family}});
            ASSERT_EQ(f.size(), 1) << carbide.toStdString() << " " << family.toStdString();
            EXPECT_GT(f.value(0, S("MinimumFeed")).toDouble(), 0);
            EXPECT_LT(f.value(0, S("MinimumFeed")).toDouble(), f.value(0, S("MaximumFeed")).toDouble());
            EXPECT_LT(f.value(0, S("MaximumFeed")).toDouble(), 0.3);
        };
        // '*' asks for the general row, first for any carbide and then for the two coated grades.
        feed(S("*"), S("*"));
        feed(S("NQX"), S("*"));
        feed(S("NQB"), S("*"));
        // Every grade the VX3 and VX1 speed lists offer must also have feeds for that family.
        for (const QString& family : {S("VX3"), S("VX1")}) {
            const QueryRows grades = m_db->RunStoredQuery(S("Get Cutting Speeds Metric-VX3VX1"),
                {{S("Set Workpiece Material"), material}, {S("holdFamily"), family}});
            for (const QVariantList& row : grades.rowsList())
                feed(row.at(0).toString(), family);
        }
        for (const QVariantList& row : inserts.rowsList()) {
            // The coolant-through percentage of every listed grade, asked with family WP, must lie
            // in (0, 150].
            const QueryRows p = m_db->RunStoredQuery(S("GetFeedPercentage"),
                {{S("Set Carbide"), row.at(0)}, {S("Set Workpiece Material"), material}, {S("holdFamly"), S("WP")}});
            ASSERT_EQ(p.size(), 1);
            EXPECT_GT(p.value(0, 0).toDouble(), 0);
            EXPECT_LE(p.value(0, 0).toDouble(), 150);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tool range

TEST_F(ShippedCatalogueTest, FamiliesHoldersAndInsertsFollowTheCodeConventions)
{
    const QStringList families = {S("Standard"), S("Coarse Pitch"), S("ZQ2"), S("ZQL"), S("ZQN"), S("ZQO"), S("Shell Mill"), S("Solid"),
                                  S("Helical"), S("WP"), S("WPK"), S("WPT"), S("VX1"), S("VX3"), S("WRV")};
    for (const QString& family : families) {
        // Each family must have exactly one description row with a non-empty text, and at least
        // one holder.
        const QueryRows d = m_db->RunStoredQuery(S("qryGetFamiliesDescriptions"), {{S("familyCode"), family}});
        ASSERT_EQ(d.size(), 1) << family.toStdString();
        EXPECT_FALSE(d.value(0, 1).toString().isEmpty()) << family.toStdString();
        EXPECT_GE(Count(S("SELECT COUNT(*) FROM Holders WHERE Family = '%1'").arg(family)), 1) << family.toStdString();
    }
    EXPECT_EQ(m_db->RunStoredQuery(S("qryGetFamiliesDescriptions"), {{S("familyCode"), S("ZQO")}}).value(0, 1).toString(),
              S("Offset Twin Pockets  Holder (Twin Flute Offset)"));

    // Every holder has a family and a shank, in both tooling units.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM Holders h LEFT JOIN ToolFamilies f ON f.Code = h.Family "
                      "WHERE f.Code IS NULL OR h.ShankDiameter IS NULL OR h.ShankDiameter <= 0")), 0);
    // Each family has holders in both Inch and Metric tooling, so both DISTINCT counts equal the
    // family count.
    EXPECT_EQ(Count(S("SELECT COUNT(DISTINCT Family) FROM Holders WHERE UMTooling = 'Inch'")), families.size());
    EXPECT_EQ(Count(S("SELECT COUNT(DISTINCT Family) FROM Holders WHERE UMTooling = 'Metric'")), families.size());
    const QueryRows shank = m_db->RunStoredQuery(S("GetShankDiameter"), {{S("holderOC"), S("ZM160-11")}});
    ASSERT_EQ(shank.size(), 1);
    EXPECT_DOUBLE_EQ(shank.value(0, 0).toDouble(), 16.0);
    EXPECT_EQ(m_db->RunStoredQuery(S("GetHolderFamily"), {{S("holderOC"), S("ZM160-11")}}).value(0, 0).toString(), S("Standard"));

    // The multi-pocket holders show the picture of their pocket count.
    const QueryRows wrv = Sql(S("SELECT Code, Pockets, Picture FROM Holders WHERE Family = 'WRV'"));
    for (qsizetype r = 0; r < wrv.size(); ++r) {
        // The picture name comes from the pocket count, so 3 pockets gives WRV-3.jpg.
        // GetPictureByHolder must find exactly one row for each such holder.
        EXPECT_EQ(wrv.value(r, 2).toString(), S("WRV-%1.jpg").arg(wrv.value(r, 1).toInt()));
        EXPECT_EQ(m_db->RunStoredQuery(S("GetPictureByHolder"), {{S("holderOC"), wrv.value(r, 0)}}).size(), 1);
    }

    // Every combination joins a known holder and insert, and every insert cuts some thread.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM ToolCombinations c LEFT JOIN Holders h ON h.Code = c.HolderCode "
                      "LEFT JOIN Inserts i ON i.Code = c.InsertCode WHERE h.Code IS NULL OR i.Code IS NULL")), 0);
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM Inserts i WHERE NOT EXISTS (SELECT 1 FROM InsertThreads t WHERE t.InsertCode = i.Code)")), 0);
    // Every dimension must be positive, at least one flute, and the reach L1 no shorter than the
    // cutting length Le.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM ToolCombinations WHERE D2 <= 0 OR L1 <= 0 OR Le <= 0 OR Flutes < 1 OR L1 < Le")), 0);

    // Code conventions the wizard relies on.
    auto codes = [&](const QString& where) { return Count(S("SELECT COUNT(*) FROM ToolCombinations c JOIN Holders h ON h.Code = c.HolderCode WHERE ") + where); };
    // Solid cutters take only S inserts and helical cutters only H inserts. VX1 and VX3 take D
    // inserts, with a holder code starting with the family name, and no other family uses S, H or
    // D inserts.
    EXPECT_EQ(codes(S("h.Family = 'Solid' AND c.InsertCode NOT LIKE 'S%'")), 0);
    EXPECT_EQ(codes(S("h.Family = 'Helical' AND c.InsertCode NOT LIKE 'H%'")), 0);
    EXPECT_EQ(codes(S("h.Family IN ('VX1', 'VX3') AND (c.InsertCode NOT LIKE 'D%' OR SUBSTR(h.Code, 1, 3) <> h.Family)")), 0);
    EXPECT_EQ(codes(S("h.Family NOT IN ('Solid', 'Helical', 'VX1', 'VX3') AND SUBSTR(c.InsertCode, 1, 1) IN ('S', 'H', 'D')")), 0);
    // A holder is WP, WPK or WPT exactly when WP appears within the first three letters of its
    // code.
    EXPECT_EQ(codes(S("(h.Family IN ('WP', 'WPK', 'WPT')) <> (INSTR(SUBSTR(h.Code, 1, 3), 'WP') > 0)")), 0);
    // Inserts used in those families must have Le type 1.5D or 2.0D.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM Inserts i JOIN ToolCombinations c ON c.InsertCode = i.Code JOIN Holders h ON h.Code = c.HolderCode "
                      "WHERE h.Family IN ('WP', 'WPK', 'WPT') AND (i.LeType IS NULL OR i.LeType NOT IN ('1.5D', '2.0D'))")), 0);
    // These lower bounds only show that each kind exists: left-hand holders, F-ending inserts
    // other than NPTF, codes containing a slash, and 6.0mm IC inserts.
    EXPECT_GE(Count(S("SELECT COUNT(*) FROM Holders WHERE Code LIKE '%LH'")), 2);
    EXPECT_GE(Count(S("SELECT COUNT(*) FROM Inserts WHERE SUBSTR(Code, -1) = 'F' AND Code NOT LIKE '%NPTF'")), 2);
    EXPECT_GE(Count(S("SELECT COUNT(*) FROM Inserts WHERE Code LIKE '%/%'")), 1);
    EXPECT_GE(Count(S("SELECT COUNT(*) FROM Inserts WHERE IC = '6.0mm'")), 10);
    EXPECT_EQ(m_db->RunStoredQuery(S("GetLeTypeByInsert"), {{S("insertOC"), S("W1.5ISO20")}}).value(0, 0).toString(), S("2.0D"));
}

TEST_F(ShippedCatalogueTest, BoreAndRecommendationTablesKeepTheToolInsideTheBore)
{
    // Each bore row's largest cutter, D2Max, must be smaller than its minimum bore.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM BoreLimits WHERE D2Max >= MinBore")), 0);
    for (const QString& group : {S("BoreTable"), S("ZQO"), S("VX1"), S("Helical"), S("Solid")})
        EXPECT_GE(Count(S("SELECT COUNT(*) FROM BoreLimits WHERE ListGroup = '%1'").arg(group)), 1) << group.toStdString();
    // Parallel rows: at most 0.72 of the smallest major diameter of the range (a millionth to spare
    // for the binary 0.72 x 2.5, which falls just short of the 1.8 mm cutter).
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM Recommendations WHERE Standard = '*' AND (D2 > 0.72 * MinThreadDia + 1e-6 OR MinThreadDia > MaxThreadDia)")), 0);
    // This second bound has no slack: 0.7201 × 2.5 = 1.80025, which the 1.8 mm cutter passes,
    // while anything clearly above 0.72 fails.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM Recommendations WHERE Standard = '*' AND D2 > 0.7201 * MinThreadDia")), 0);
    // Offset rows must likewise keep D2 below the minimum bore.
    EXPECT_EQ(Count(S("SELECT COUNT(*) FROM OffsetData WHERE D2 >= MinBore")), 0);
}

// The pitch of a catalogue thread in millimetres.
double PitchMM(const QString& pitch, const QString& unit)
{
    // mm pitches are read as they stand. Any other unit is taken as threads per inch, so 14 gives
    // 25.4 / 14 = 1.8143 mm.
    return unit == S("mm") ? pitch.toDouble() : 25.4 / pitch.toDouble();
}

// A cutting length is written so that it holds the whole pitches it is made for: the cycle count
// takes the whole pitches of Le / P (through its 15-digit text), and a length written a thousandth
// short of five pitches counts four.
TEST_F(ShippedCatalogueTest, EveryCuttingLengthHoldsItsWholePitches)
{
    // Yields each distinct insert, cutting length and thread pitch that the insert cuts.
    const QueryRows rows = Sql(S("SELECT DISTINCT c.InsertCode, c.Le, t.PitchDisp, t.PitchUM FROM ToolCombinations c "
                                 "JOIN InsertThreads t ON t.InsertCode = c.InsertCode"));
    ASSERT_GT(rows.size(), 1000);
    QStringList short_;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const double le = rows.value(r, 1).toDouble();
        const double p = PitchMM(rows.value(r, 2).toString(), rows.value(r, 3).toString());
        // Le / P goes through the same 15-digit text and Val as the cycle count, so the rounding
        // matches. For example, Le 9.069 at 14 tpi is 4.9987 pitches, which counts four and is
        // flagged.
        const double pitches = Val(LocalToPeriodDecimal(NumberText(le / p)));
        const double whole = std::floor(pitches);
        // A fraction above 0.99 means the length falls short of the next whole pitch by less than
        // a hundredth of a pitch.
        if (pitches - whole > 0.99)
            short_ << S("%1: Le %2 for %3 %4 is %5 pitches").arg(rows.value(r, 0).toString(), rows.value(r, 1).toString(),
                                                             rows.value(r, 2).toString(), rows.value(r, 3).toString(),
                                                             QString::number(pitches, 'g', 10));
    }
    // At most the first 40 short rows are printed, after their total count.
    EXPECT_TRUE(short_.isEmpty()) << short_.size() << " rows:\n" << short_.mid(0, 40).join(S("\n")).toStdString();
    // A cutting length never falls short of one pitch of a thread its insert cuts.
    QStringList belowOnePitch;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const double le = rows.value(r, 1).toDouble();
        // A length below one pitch would give no whole pitch at all.
        if (le < PitchMM(rows.value(r, 2).toString(), rows.value(r, 3).toString()))
            belowOnePitch << rows.value(r, 0).toString() + S(" ") + rows.value(r, 2).toString();
    }
    EXPECT_TRUE(belowOnePitch.isEmpty()) << belowOnePitch.join(S("\n")).toStdString();
}

// ---------------------------------------------------------------------------------------------
// The tool searches of the wizard on common threads

struct Thread {
    QString standard, pitch;
    double major = 0;    // Do, mm (parallel threads)
    QString nts;         // nominal size (taper threads)
    // 'I' is internal and 'E' external. The searches below overwrite it for each pass.
    char side = 'I';
    double length = 0;   // thread length, mm; parallel threads: 1.5 Do up to 40 mm when 0
};

// Holds the fields a search row is checked by.
struct ToolRow { QString family, holder, insert; double d2, l1; };

// The thread written into the thread record as the wizard's pages write it, and the wizard's
// candidate search run on it in the given tooling units.
class ToolSearch {
public:
    // Sets the shared job units and replaces the global thread record. length() and notDeveloped()
    // read that shared record, so they describe the most recent ToolSearch.
    ToolSearch(IToolCatalogue& catalogue, const Thread& thread, const QString& tooling) : m_catalogue(catalogue)
    {
        // Taper threads are given by nominal size and parallel threads by major diameter.
        const bool taper = thread.standard == S("NPT") || thread.standard == S("NPTF") || thread.standard == S("BSPT");
        // This uses the same split as the unit check: ISO, Pg and TR in mm, the rest in tpi.
        const bool mm = thread.standard == S("ISO") || thread.standard == S("Pg") || thread.standard == S("TR");
        Job().ToolingUnits = tooling;
        Job().TaperValue = 32;
        // The record is reset first, so no value from an earlier search carries over.
        ThreadData() = clsThread();
        clsThread& record = ThreadData();
        record.SetEI(QString(QLatin1Char(thread.side)));
        record.SetRL(S("R"));
        record.SetStandard(thread.standard);
        record.SetPitch(thread.pitch);
        record.SetPitchUM(mm ? S("mm") : S("tpi"));
        if (taper) {
            record.SetNTS(thread.nts);
            // A taper counts as valid only when the record yields a positive nominal size, minor
            // diameter and length for it.
            m_valid = record.NTSDec() > 0 && record.MinorDia() > 0 && record.Length() > 0;
            // The internal thread narrows towards its bottom.
            m_smallestBore = record.MinorDia() - record.Length() / 16;
        } else {
            record.SetMajorDia(thread.major);
            // The default length is 1.5 × major, capped at 40 mm. M10 gives 15 mm and M36 gives 40
            // mm.
            record.SetLength(thread.length > 0 ? thread.length : std::min(1.5 * thread.major, 40.0));
            m_valid = true;
            // For a parallel thread the smallest bore is the minor diameter.
            m_smallestBore = record.MinorDia();
        }
    }

    bool valid() const { return m_valid; }
    // The record gives 9999 as the minor diameter of a thread it has no diameter rule for.
    bool notDeveloped() const { return ThreadData().MinorDia() == 9999; }
    double smallestBore() const { return m_smallestBore; }
    double length() const { return ThreadData().Length(); }

    // Each call builds a new ToolListSearch and runs it on the current thread record.
    QList<ToolRow> Internal() { return Rows(ToolListSearch(m_catalogue).BuildInternalToolList()); }
    QList<ToolRow> External() { return Rows(ToolListSearch(m_catalogue).BuildExternalToolList()); }

private:
    // Columns 0 to 2 are read by position, and D2 and L1 by name.
    static QList<ToolRow> Rows(const CandidateRows& list)
    {
        QList<ToolRow> rows;
        for (qsizetype r = 0; r < list.rows.size(); ++r)
            rows << ToolRow{list.rows.value(r, 0).toString(), list.rows.value(r, 1).toString(),
                            list.rows.value(r, 2).toString(), list.rows.value(r, S("D2")).toDouble(),
                            list.rows.value(r, S("L1")).toDouble()};
        return rows;
    }

    IToolCatalogue& m_catalogue;
    bool m_valid = false;
    double m_smallestBore = 0;
};

// A length of 0 leaves the default to ToolSearch. The side stays 'I' until a caller changes it.
Thread Parallel(const char* standard, const char* pitch, double major, double length = 0)
{
    Thread t;
    t.standard = S(standard);
    t.pitch = S(pitch);
    t.major = major;
    t.length = length;
    return t;
}

// The taper is found by nominal size, and its major diameter stays 0.
Thread Taper(const char* standard, const char* pitch, const char* nts)
{
    Thread t;
    t.standard = S(standard);
    t.pitch = S(pitch);
    t.nts = S(nts);
    return t;
}

// Builds the trace label, for example "ISO 16 1.5 I Metric" or "NPT 1/2 14 E Inch".
QString Name(const Thread& t, const QString& tooling)
{
    return S("%1 %2 %3 %4 %5").arg(t.standard, t.nts.isEmpty() ? QString::number(t.major) : t.nts, t.pitch,
                                   QString(QLatin1Char(t.side)), tooling);
}

// Every tool a search offers fits the thread: inside the smallest bore of an internal thread,
// and reaching the whole thread length.
void ExpectFits(ToolSearch& search, const QList<ToolRow>& rows, bool internal)
{
    for (const ToolRow& row : rows) {
        if (internal) {
            // The tool must be strictly smaller than the bore. External tools have no diameter
            // limit.
            EXPECT_LT(row.d2, search.smallestBore()) << row.holder.toStdString() << " " << row.insert.toStdString();
        }
        // L1 may fall at most 0.01 mm short of the thread length.
        EXPECT_GE(row.l1, search.length() - 0.01) << row.holder.toStdString() << " " << row.insert.toStdString();
    }
}

TEST_F(ShippedCatalogueTest, TheListedThreadsFindToolsInBothToolingUnits)
{
    const QList<Thread> threads = {
        Parallel("ISO", "1.5", 10), Parallel("ISO", "1.5", 16), Parallel("ISO", "2.5", 20), Parallel("ISO", "4", 36),
        Parallel("UN", "13", 12.7), Parallel("UN", "16", 19.05), Parallel("W", "14", 20.955),
        Taper("NPT", "14", "1/2"), Taper("NPT", "11.5", "1"), Taper("BSPT", "14", "3/4"),
        Parallel("Pg", "1.588", 28.3), Parallel("TR", "4", 20)};
    // The thread is taken by value so the side can be set on each pass.
    for (Thread thread : threads) {
        for (char side : {'I', 'E'}) {
            thread.side = side;
            // The 12 threads × 2 sides × 2 units give 48 searches, each of which must find at
            // least one fitting tool.
            for (const QString& tooling : {S("Metric"), S("Inch")}) {
                SCOPED_TRACE(Name(thread, tooling).toStdString());
                ToolSearch search(*m_tools, thread, tooling);
                ASSERT_TRUE(search.valid());
                ASSERT_FALSE(search.notDeveloped());
                const QList<ToolRow> rows = side == 'I' ? search.Internal() : search.External();
                EXPECT_FALSE(rows.isEmpty());
                ExpectFits(search, rows, side == 'I');
            }
        }
    }
    // An external Acme thread has no diameter rule: the wizard reports it as not developed.
    Thread acme = Parallel("ACME", "8", 15.875);
    acme.side = 'E';
    // The search is only built, never run, since the record already reports the thread as not
    // developed.
    EXPECT_TRUE(ToolSearch(*m_tools, acme, S("Metric")).notDeveloped());
}

TEST_F(ShippedCatalogueTest, CommonSizesOfEveryStandardFindFittingTools)
{
    struct Size { const char* standard; const char* pitch; double major; };
    const Size internalAndExternal[] = {
        {"ISO", "1.25", 8}, {"ISO", "1.5", 10}, {"ISO", "1.25", 10}, {"ISO", "1.75", 12}, {"ISO", "1.5", 12}, {"ISO", "1.25", 12},
        {"ISO", "2", 14}, {"ISO", "2", 16}, {"ISO", "2.5", 18}, {"ISO", "1.5", 20}, {"ISO", "2.5", 22}, {"ISO", "3", 24},
        {"ISO", "2", 24}, {"ISO", "3", 27}, {"ISO", "3.5", 30}, {"ISO", "2", 30}, {"ISO", "3.5", 33}, {"ISO", "3", 36},
        {"ISO", "4", 39}, {"ISO", "4.5", 42}, {"ISO", "4.5", 45}, {"ISO", "5", 48}, {"ISO", "5", 52}, {"ISO", "5.5", 56},
        {"ISO", "5.5", 60}, {"ISO", "6", 64}, {"ISO", "1.5", 80}, {"ISO", "3", 100},
        {"UN", "18", 7.9375}, {"UN", "24", 7.9375}, {"UN", "16", 9.525}, {"UN", "24", 9.525}, {"UN", "14", 11.1125},
        {"UN", "20", 11.1125}, {"UN", "20", 12.7}, {"UN", "12", 14.2875}, {"UN", "11", 15.875}, {"UN", "18", 15.875},
        {"UN", "10", 19.05}, {"UN", "9", 22.225}, {"UN", "14", 22.225}, {"UN", "8", 25.4}, {"UN", "12", 25.4},
        {"UN", "7", 31.75}, {"UN", "12", 31.75}, {"UN", "6", 38.1}, {"UN", "12", 38.1}, {"UN", "4.5", 50.8}, {"UN", "4", 63.5},
        {"UNJ", "24", 9.525}, {"UNJ", "20", 12.7}, {"UNJ", "16", 19.05}, {"UNJ", "12", 25.4},
        {"W", "16", 9.525}, {"W", "12", 12.7}, {"W", "11", 15.875}, {"W", "10", 19.05}, {"W", "8", 25.4}, {"W", "6", 38.1},
        {"W", "19", 13.157}, {"W", "19", 16.662}, {"W", "14", 20.955}, {"W", "14", 26.441}, {"W", "11", 33.249},
        {"W", "11", 47.803}, {"W", "11", 59.614},
        {"NPS", "18", 13.716}, {"NPS", "18", 17.145}, {"NPS", "14", 21.336}, {"NPS", "14", 26.67}, {"NPS", "11.5", 33.401},
        {"NPS", "11.5", 60.325}, {"NPS", "8", 88.9},
        {"Pg", "1.27", 12.5}, {"Pg", "1.41", 15.2}, {"Pg", "1.41", 18.6}, {"Pg", "1.41", 20.4}, {"Pg", "1.41", 22.5},
        {"Pg", "1.588", 28.3}, {"Pg", "1.588", 37}, {"Pg", "1.588", 47}, {"Pg", "1.588", 54}, {"Pg", "1.588", 59.3},
        {"TR", "2", 10}, {"TR", "4", 16}, {"TR", "4", 20}, {"TR", "5", 24}, {"TR", "5", 28}, {"TR", "6", 32}, {"TR", "6", 36},
        {"TR", "7", 40}, {"TR", "7", 44}, {"TR", "8", 50}, {"TR", "9", 60}, {"TR", "10", 70}, {"TR", "10", 80}, {"TR", "12", 100},
        {"ACME", "10", 12.7}, {"ACME", "8", 15.875}, {"ACME", "6", 19.05}, {"ACME", "5", 25.4}, {"ACME", "5", 31.75},
        {"ACME", "4", 38.1}, {"ACME", "4", 50.8}};
    // External threads also in the small sizes.
    const Size externalOnly[] = {{"ISO", "0.5", 3}, {"ISO", "0.7", 4}, {"ISO", "0.8", 5}, {"ISO", "1", 6},
                                 {"UN", "32", 4.826}, {"UN", "20", 6.35}, {"UN", "28", 6.35}, {"W", "20", 6.35}};

    // Empty lists are collected rather than failed at once, so a single run reports every size
    // without tools.
    QStringList missing;
    auto search = [&](Thread thread, char side) {
        thread.side = side;
        for (const QString& tooling : {S("Metric"), S("Inch")}) {
            SCOPED_TRACE(Name(thread, tooling).toStdString());
            ToolSearch s(*m_tools, thread, tooling);
            ASSERT_TRUE(s.valid());
            // Threads without a diameter rule are skipped and not counted as empty.
            if (s.notDeveloped())
                continue;
            const QList<ToolRow> rows = side == 'I' ? s.Internal() : s.External();
            if (rows.isEmpty())
                missing << Name(thread, tooling);
            // Tools that were found must still fit, even when other sizes have none.
            ExpectFits(s, rows, side == 'I');
        }
    };
    for (const Size& size : internalAndExternal) {
        search(Parallel(size.standard, size.pitch, size.major), 'I');
        search(Parallel(size.standard, size.pitch, size.major), 'E');
    }
    for (const Size& size : externalOnly)
        search(Parallel(size.standard, size.pitch, size.major), 'E');
    // Every taper size of the catalogue, internal and external.
    const QueryRows sizes = Sql(S("SELECT DISTINCT Standard, PitchDisp, NTS FROM ConicalSizes"));
    // At least 40 distinct taper sizes must be tried.
    ASSERT_GE(sizes.size(), 40);
    for (qsizetype r = 0; r < sizes.size(); ++r) {
        // The byte arrays keep the UTF-8 text alive while Taper reads it through constData() and
        // converts it back with S.
        const QByteArray standard = sizes.value(r, 0).toString().toUtf8();
        const QByteArray pitch = sizes.value(r, 1).toString().toUtf8();
        const QByteArray nts = sizes.value(r, 2).toString().toUtf8();
        search(Taper(standard.constData(), pitch.constData(), nts.constData()), 'I');
        search(Taper(standard.constData(), pitch.constData(), nts.constData()), 'E');
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(S("\n")).toStdString();
}

// ---------------------------------------------------------------------------------------------
// The tool lists' speed does not depend on the catalogue's size

// The shipped file carries the planner's statistics, and every tool list (a query answering
// ToolID) reads the combinations and their holders from the covering indexes only: never a scan
// of either table and never a row fetched beside an index. Without this a list's time grows with
// the whole catalogue instead of with the tools that fit.
TEST_F(ShippedCatalogueTest, ToolListsReadCombinationsAndHoldersFromCoveringIndexesOnly)
{
    // Rows in sqlite_stat1 exist only after the statistics have been gathered. The plans checked
    // below are read with these statistics in place.
    EXPECT_GT(Count(S("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'ToolCombinations'")), 0);
    EXPECT_GT(Count(S("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'Holders'")), 0);

    // An M16 x 1.5 thread, and the other values the lists are asked with.
    const QHash<QString, QVariant> values = {
        {S("Set D2"), 12.0}, {S("Set UM-Tooling"), S("Metric")}, {S("Set Standard"), S("ISO")},
        {S("Set Pitch_Disp"), S("1.5")}, {S("Set Pitch UM_Disp"), S("mm")}, {S("Set L1"), 20.0},
        {S("Set Di"), 14.16}, {S("SetD"), 16.0}, {S("Do"), 16.0}, {S("familyName"), S("WP")}};
    // Matches one bracketed parameter name, for example [Set D2], and captures the name.
    const QRegularExpression parameter(S("\\[([^\\]]+)\\]"));
    // The stored queries with a ToolID column are the tool lists.
    const QueryRows queries = Sql(S("SELECT Name, SQL FROM StoredQueries WHERE SQL LIKE '%AS ToolID%' ORDER BY Name"));
    ASSERT_GE(queries.size(), 13);
    for (qsizetype q = 0; q < queries.size(); ++q) {
        const QString name = queries.value(q, 0).toString();
        SCOPED_TRACE(name.toStdString());
        QString sql = queries.value(q, 1).toString();
        QueryParameters bound;
        QStringList seen;
        // Each pass replaces the first remaining bracket with :pN, so matching starts again from
        // the front. A name seen before reuses its number, so [Set D2] twice binds :p1 twice.
        for (QRegularExpressionMatch m = parameter.match(sql); m.hasMatch(); m = parameter.match(sql)) {
            const QString key = m.captured(1);
            if (!seen.contains(key)) {
                // Every parameter a tool list asks for must appear in the values above.
                ASSERT_TRUE(values.contains(key)) << key.toStdString();
                seen << key;
                bound.append({S("p%1").arg(seen.size()), values.value(key)});
            }
            // The number comes from the name's position in seen, so a repeated name binds the same
            // value.
            sql.replace(m.capturedStart(), m.capturedLength(), S(":p%1").arg(seen.indexOf(key) + 1));
        }
        // SQLite's plan for the bound query. Its detail column names one step per row.
        const QueryRows plan = m_db->Execute(S("EXPLAIN QUERY PLAN ") + sql, bound);
        int combinations = 0;
        for (qsizetype r = 0; r < plan.size(); ++r) {
            const QString step = plan.value(r, S("detail")).toString();
            // c and h are the aliases the list queries give ToolCombinations and Holders. Steps on
            // any other table are ignored.
            const bool readsCombinations = step.startsWith(S("SCAN c")) || step.startsWith(S("SEARCH c "));
            const bool readsHolders = step.startsWith(S("SCAN h")) || step.startsWith(S("SEARCH h "));
            if (!readsCombinations && !readsHolders)
                continue;
            combinations += readsCombinations ? 1 : 0;
            // A step on either table must be an index search answered from a covering index.
            EXPECT_TRUE(step.startsWith(S("SEARCH")) && step.contains(S("COVERING INDEX"))) << step.toStdString();
        }
        // Exactly one step reads the combinations.
        EXPECT_EQ(combinations, 1);
    }
}

// A list walks only the combinations of the inserts that a holder of its families takes, so the
// catalogue must know every such pair, however the holders and combinations were written: in the
// build, or afterwards in either order, or changed. A pair it missed would hide a tool.
TEST_F(ShippedCatalogueTest, EveryToolStaysListedHoweverItsHolderAndCombinationAreWritten)
{
    // Counts the family and insert pairs reachable through combinations but absent from
    // HolderFamilyInserts. There must be none.
    const QString missingPairs = S(
        "SELECT COUNT(*) FROM (SELECT DISTINCT h.Family, c.InsertCode FROM ToolCombinations c "
        "JOIN Holders h ON h.Code = c.HolderCode EXCEPT SELECT Family, InsertCode FROM HolderFamilyInserts)");
    ASSERT_EQ(Count(missingPairs), 0);
    // An insert for M16 x 1.5 inside that no straight-flute solid cutter and no helical cutter has.
    const QueryRows free = Sql(S(
        "SELECT t.InsertCode FROM InsertThreads t WHERE t.Standard = 'ISO' AND t.PitchDisp = '1.5' "
        "AND t.PitchUM = 'mm' AND t.Side IN ('I', 'B') AND t.InsertCode NOT IN (SELECT InsertCode "
        "FROM HolderFamilyInserts WHERE Family IN ('Solid', 'Helical')) ORDER BY 1"));
    // Two such inserts are needed: one to add and one to switch the combination to.
    ASSERT_GE(free.size(), 2);
    const QString insert = free.value(0, 0).toString();
    const QString other = free.value(1, 0).toString();
    // Rows added to the copy. Each change's statements run in order, and the changes build on each
    // other; the last one moves NEW-A, added by the first.
    const QString addHolder = S("INSERT INTO Holders(Code, Family, UMTooling) VALUES ('%1', 'Solid', 'Metric')");
    const QString addCombination =
        S("INSERT INTO ToolCombinations(HolderCode, InsertCode, D2, L1, Le, Flutes) VALUES ('%1', '%2', 10, 40, 20, 3)");
    struct Change {
        const char* what;
        QStringList statements;
        const char* list;
        const char* holder;
    };
    // The last change moves NEW-A to Helical, so it is looked for in the helical list.
    const Change changes[] = {
        {"holder, then its combination",
         {addHolder.arg(S("NEW-A")), addCombination.arg(S("NEW-A"), insert)}, "qryGetToolListInternalSolid", "NEW-A"},
        {"combination, then its holder",
         {addCombination.arg(S("NEW-B"), insert), addHolder.arg(S("NEW-B"))}, "qryGetToolListInternalSolid", "NEW-B"},
        {"a combination given another insert",
         {addHolder.arg(S("NEW-C")), addCombination.arg(S("NEW-C"), insert),
          S("UPDATE ToolCombinations SET InsertCode = '%1' WHERE HolderCode = 'NEW-C'").arg(other)},
         "qryGetToolListInternalSolid", "NEW-C"},
        {"a holder moved to another family",
         {S("UPDATE Holders SET Family = 'Helical' WHERE Code = 'NEW-A'")}, "qryGetToolListInternalHelical", "NEW-A"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        for (const QString& statement : change.statements)
            Sql(statement);
        // After each change the pair table must still cover every combination.
        EXPECT_EQ(Count(missingPairs), 0);
        const QueryRows list = m_db->RunStoredQuery(
            S(change.list), {{S("Set D2"), 12.0}, {S("Set UM-Tooling"), S("Metric")}, {S("Set Standard"), S("ISO")},
                             {S("Set Pitch_Disp"), S("1.5")}, {S("Set Pitch UM_Disp"), S("mm")}});
        QStringList holders;
        for (qsizetype r = 0; r < list.size(); ++r)
            holders << list.value(r, S("Holder")).toString();
        // The new holder must appear in the list of the family it now belongs to, for M16 x 1.5
        // internal at Set D2 12.
        EXPECT_TRUE(holders.contains(S(change.holder))) << holders.join(S(", ")).toStdString();
    }
}

} // namespace
