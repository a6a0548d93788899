// The grid texts in both units, the count label, the special row, the family filter and the
// family names and descriptions.
#include "core/JobState.h"
#include "model/clsThread.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "ui/wizard/tooling/ToolGrid.h"
#include "ui/wizard/tooling/ToolListSearch.h"
#include "ui/wizard/tooling/ToolLookups.h"

using namespace zq;
using zq::test::ToolingTest;

namespace {

using GridTest = ToolingTest;

// Checks the grid-side helpers: length texts in metric and inch, grid rows, header and count
// label, the special row, column colours and widths, the family filter, family names and
// descriptions, and holder lookups. Formatting tests feed FormatToolsGrid in-memory rows built by
// Candidates and Row. Filter tests take their list from ToolListSearch or from the fixture's
// candidate table. Candidates puts the rows under the ten query field names, which become the grid
// header, and gives each row an id equal to its 1-based position.
CandidateRows Candidates(const QList<QVariantList>& rows)
{
    CandidateRows c;
    c.rows = QueryRows({"Family", "Holder", "Insert", "HolderQuesk", "InsertQuesk", "D2", "L1", "Le", "Flutes", "ToolID"},
                       rows);
    for (qsizetype i = 0; i < rows.size(); ++i)
        c.rowIds << i + 1;
    return c;
}

// Every row gets insert "INS", empty Quesk cells and ToolID 7, so rows differ only in family,
// holder and dimensions.
QVariantList Row(const QString& family, const QString& holder, double d2 = 12.7, double l1 = 30.0, double le = 10.0,
                 int flutes = 3)
{
    return {family, holder, "INS", "", "", d2, l1, le, flutes, 7};
}

} // namespace

// Metric lengths get two decimals with no grouping, so 1234.5 reads "1234.50". Inch lengths are
// divided by 25.4 and get three decimals: 12.7 gives "0.500", and 30 gives 1.1811, shown as
// "1.181". The decimal mark follows the separator set for each case.
TEST_F(GridTest, LengthsInBothUnits)
{
    struct Case {
        QString units;
        const char* separator;
        double mm;
        const char* text;
    };
    const Case cases[] = {{kMetric, ".", 12.7, "12.70"}, {kMetric, ".", 30.0, "30.00"}, {kMetric, ",", 12.7, "12,70"},
                          {kMetric, ".", 0.0, "0.00"},   {kMetric, ".", 1234.5, "1234.50"},
                          {kInch, ".", 12.7, "0.500"},   {kInch, ".", 30.0, "1.181"},   {kInch, ",", 12.7, "0,500"}};
    for (const Case& c : cases) {
        test::ScopedDecimalSeparator separator(c.separator);
        Job().MeasurementUnits = c.units;
        EXPECT_EQ(GridLengthText(c.mm), c.text) << c.mm << " " << c.units.toStdString();
    }
}

TEST_F(GridTest, RowsHeaderCountAndShellMillAdapter)
{
    Job().MeasurementUnits = kInch;
    QList<QVariantList> rows;
    rows << Row("Shell Mill", "ZSM-12") << Row("Standard", "ZH12-2", 11.5, 25.4, 6.35, 1);
    for (int i = 0; i < 5; ++i)
        rows << Row("Solid", QStringLiteral("S%1").arg(i));
    const ToolGridContent grid = FormatToolsGrid(Candidates(rows), false);
    ASSERT_EQ(grid.rows.size(), 7);
    EXPECT_EQ(grid.countText, "Tool combinations: 7");
    EXPECT_EQ(grid.header, (QStringList{"Family", "Holder", "Insert", "HolderQuesk", "InsertQuesk", "D2", "L1", "Le",
                                        "Flutes", "ToolID"}));
    EXPECT_EQ(grid.rows[0], (QStringList{"Shell Mill", "ZSM-12", "INS", "", "", "0.500", "Adapter", "0.394", "3", "7"}));
    EXPECT_EQ(grid.rows[1], (QStringList{"Standard", "ZH12-2", "INS", "", "", "0.453", "1.000", "0.250", "1", "7"}));
    EXPECT_FALSE(grid.specialRow);
}

// In special mode an extra last row with holder "OTHER D2 and L1" is added but not counted, so two
// candidates give three rows and a label of 2. SpecialOnlyGrid holds that row alone with an empty
// label.
TEST_F(GridTest, SpecialToolingModeAddsTheUncountedSpecialRow)
{
    const ToolGridContent grid = FormatToolsGrid(Candidates({Row("Standard", "A"), Row("Standard", "B")}), true);
    ASSERT_EQ(grid.rows.size(), 3);
    EXPECT_EQ(grid.rows.last().at(1), "OTHER D2 and L1");
    EXPECT_TRUE(grid.specialRow);
    EXPECT_EQ(grid.countText, "Tool combinations: 2");
    const ToolGridContent alone = SpecialOnlyGrid();
    ASSERT_EQ(alone.rows.size(), 1);
    EXPECT_EQ(alone.rows[0].at(1), "OTHER D2 and L1");
    EXPECT_TRUE(alone.countText.isEmpty());
}

// Columns 1 and 3 are blue and columns 2 and 4 red. Columns 0, 3, 4 and 9 get a width of 0 twips,
// and the others fixed widths.
TEST_F(GridTest, ColumnColoursAndWidths)
{
    const QList<CellColour> colours{CellColour::Default, CellColour::Blue,    CellColour::Red,
                                    CellColour::Blue,    CellColour::Red,     CellColour::Default,
                                    CellColour::Default, CellColour::Default, CellColour::Default,
                                    CellColour::Default};
    const QList<int> widths{0, 2000, 2000, 0, 0, 580, 580, 580, 530, 0};
    for (int c = 0; c < kToolGridColumns; ++c) {
        EXPECT_EQ(GridColumnColour(c), colours[c]) << c;
        EXPECT_EQ(GridColumnWidthTwips(c), widths[c]) << c;
    }
}

// The codes start with "All", followed by each family of the list once, in alphabetical order.
// Apply takes an index into the codes: 0 returns the whole list, "Standard" keeps its two holders
// in list order, and ZQO keeps a single row.
TEST_F(GridTest, FamilyFilterOffersTheFamiliesOfTheList)
{
    SetIsoM16Internal(20.0);
    // A family the length filter removed is not offered: ZH08-1 alone would not bring one, so
    // add a row of a family of its own that is too short.
    const CandidateRows list = ToolListSearch(*catalogue).BuildInternalToolList();
    db->InsertCandidate(QueryRows({"Family", "Holder", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"},
                                  {{"Short", "SH-1", "I", 5.0, 2.0, 1.0, 1, 0}}),
                        0);
    FamilyFilter filter;
    filter.Fill(*catalogue, list);
    EXPECT_EQ(filter.codes(), (QStringList{"All", "Coarse Pitch", "Helical", "Shell Mill", "Solid", "Standard", "VX1",
                                           "VX3", "WP", "WPK", "WPT", "WRV", "ZQ2", "ZQL", "ZQN", "ZQO"}));
    // Entries show the catalogue's description; Helical has none and shows its code.
    EXPECT_EQ(filter.entries().at(0), "All");
    EXPECT_EQ(filter.entries().at(1), "Coarse pitch holders");
    EXPECT_EQ(filter.entries().at(2), "Helical");
    // Several families are on offer, so ChangesList is true.
    EXPECT_TRUE(filter.ChangesList());

    const int standard = filter.codes().indexOf("Standard");
    EXPECT_EQ(Holders(filter.Apply(list, standard)), (QStringList{"ZH12-2", "ZH10-1"}));
    EXPECT_EQ(Holders(filter.Apply(list, 0)), Holders(list));
    EXPECT_EQ(filter.Apply(list, filter.codes().indexOf("ZQO")).rows.size(), 1);
}

// With a single family the filter has two entries, but both give the same rows, so ChangesList is
// false. The family code, apostrophe included, serves as its own entry.
TEST_F(GridTest, OneFamilyGivesTwoEntriesThatChangeNothing)
{
    db->InsertCandidate(QueryRows({"Family", "Holder", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"},
                                  {{"O'Family", "H'1", "I", 5.0, 20.0, 1.0, 1, 0}}),
                        0);
    const CandidateRows list = db->SelectCandidates({});
    FamilyFilter filter;
    filter.Fill(*catalogue, list);
    EXPECT_EQ(filter.entries(), (QStringList{"All", "O'Family"}));
    EXPECT_FALSE(filter.ChangesList());
    EXPECT_EQ(Holders(filter.Apply(list, 1)), QStringList{"H'1"});
}

// Display names match the code exactly, case included, so "coarse pitch" and "" come back
// unchanged. Descriptions are looked up in the catalogue by family and position. An unknown family
// gives an empty text, and a failing query also gives an empty text instead of an error.
TEST_F(GridTest, FamilyDisplayNamesAndDescriptions)
{
    EXPECT_EQ(GetFamilyDisplayName("Coarse Pitch"), "Coarse - Coarse pitch threads Holder");
    EXPECT_EQ(GetFamilyDisplayName("coarse pitch"), "coarse pitch");
    EXPECT_EQ(GetFamilyDisplayName("WRV"), "WRV - QVRN - Multi flutes Indexable Thread Milling");
    EXPECT_EQ(GetFamilyDisplayName("WP"), "Solid WP - Glacimo - Helical Flutes + cooling, Solid Carbide");
    EXPECT_EQ(GetFamilyDisplayName(""), "");
    EXPECT_EQ(GetFamilyDescription(*catalogue, "Standard", 1, false), "Standard holders");
    EXPECT_EQ(GetFamilyDescription(*catalogue, "Standard", 9, false), "Standard");  // position 0
    EXPECT_EQ(GetFamilyDescription(*catalogue, "Standard", 2, true), "Standard - Standard Holder");
    EXPECT_EQ(GetFamilyDescription(*catalogue, "Nobody", 1, false), "");
    catalogue->failing << "qryGetFamiliesDescriptions";
    EXPECT_EQ(GetFamilyDescription(*catalogue, "Standard", 1, false), "");
}

// The shank lookup answers nullopt both for a holder with no shank and for an unknown holder, and
// the picture lookup answers an empty text for an unknown holder. The plug insert code is the same
// for an empty holder and a WRV holder.
TEST_F(GridTest, HolderLookups)
{
    EXPECT_EQ(LookupShankDiameter(*catalogue, "ZH12-2"), 12.0);
    EXPECT_EQ(LookupShankDiameter(*catalogue, "ZSM-12"), std::nullopt);  // no shank in the catalogue
    EXPECT_EQ(LookupShankDiameter(*catalogue, "UNKNOWN"), std::nullopt);
    EXPECT_EQ(LookupPictureByHolder(*catalogue, "WRV12-3"), "WRV12-3.jpg");
    EXPECT_EQ(LookupPictureByHolder(*catalogue, "UNKNOWN"), "");
    EXPECT_EQ(GetPlugInsertCode(""), "Q60MX");
    EXPECT_EQ(GetPlugInsertCode("WRV12-3"), "Q60MX");
}
