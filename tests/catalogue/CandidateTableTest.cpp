// The candidate table tmpCourseSolid: rows copied from tool-list answers with bound values, read
// back sorted by D2 and filtered by reach or family.
#include "core/CatalogueConnection.h"
#include "tests/catalogue/FixtureCatalogue.h"
#include "tests/support/TestEnvironment.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zq;

namespace {

class CandidateTableTest : public ::testing::Test {
protected:
    // Each test opens its own copy of the fixture catalogue in its own temporary folder, so
    // candidate rows never carry over from one test to the next.
    void SetUp() override { m_db = CatalogueConnection::Open(test::BuildFixtureCatalogue(m_dir.path())); }

    // A tool-list answer of one row, in the field order the list queries deliver.
    static QueryRows Row(const QString& family, const QString& holder, const QString& insert, double d2, double l1,
                         double le = 10, int flutes = 1, int further = 0)
    {
        // The row has eight fields, the count InsertCandidate demands (see
        // ShortSourceRowIsAnError). The defaults fill Le, Flutes and ToolID when a test does not
        // care about them.
        return QueryRows({"Family", "Holder", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"},
                         {{family, holder, insert, d2, l1, le, flutes, further}});
    }
    // Returns the Holder column of every candidate row, in the order SelectCandidates returned
    // them, so that one list comparison checks both the sort and the filter.
    QStringList Holders(const CandidateRows& c) const
    {
        QStringList out;
        for (qsizetype r = 0; r < c.rows.size(); ++r)
            out << c.rows.value(r, QStringLiteral("Holder")).toString();
        return out;
    }

    // m_dir is declared before m_db, so the connection is destroyed before the temporary folder
    // holding its file is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<CatalogueConnection> m_db;
};

} // namespace

TEST_F(CandidateTableTest, CopiesToolListRowsInTableOrder)
{
    // The table starts empty on a fresh open, before anything is inserted.
    EXPECT_TRUE(m_db->SelectCandidates().rows.isEmpty());  // empty at every open
    const QueryRows list = m_db->RunStoredQuery(
        QStringLiteral("qryGetToolListInternalVX1"),
        {{"Set D2", 8.0}, {"Set Pitch UM_Disp", "mm"}, {"Set UM-Tooling", "Metric"}, {"Set Standard", "ISO"},
         {"Set Pitch_Disp", "1.5"}});
    ASSERT_EQ(list.size(), 1);
    m_db->InsertCandidate(list, 0);
    const CandidateRows c = m_db->SelectCandidates();
    // The copy gains HolderQuesk and InsertQuesk after Insert, both empty here. The table
    // therefore has ten fields to the source's eight, and every later field index shifts by two.
    EXPECT_EQ(c.rows.fields(), (QStringList{"Family", "Holder", "Insert", "HolderQuesk", "InsertQuesk", "D2", "L1",
                                            "Le", "Flutes", "ToolID"}));
    ASSERT_EQ(c.rows.size(), 1);
    const QVariantList expected{"VX1", "VX1-08-1.5", "D08-1.5ISO", "", "", 8.0, 22.0, 20.0, 1, 16};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(c.rows.value(0, i).toString(), expected.at(i).toString()) << i;
}

TEST_F(CandidateTableTest, ApostrophesAndDecimalCommasAreJustData)
{
    // With a comma as the decimal separator, values are still stored as numbers, so 12.5 reads
    // back as 12.5 and not as 12 or 125. The apostrophes survive as plain text.
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    m_db->InsertCandidate(Row("Standard", "O'Hara 12", "I'200", 12.5, 30, 1.5, 1, 0), 0);
    const CandidateRows c = m_db->SelectCandidates();
    ASSERT_EQ(c.rows.size(), 1);
    EXPECT_EQ(c.rows.value(0, "Holder").toString(), QStringLiteral("O'Hara 12"));
    EXPECT_EQ(c.rows.value(0, "Insert").toString(), QStringLiteral("I'200"));
    EXPECT_DOUBLE_EQ(c.rows.value(0, "D2").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(c.rows.value(0, "Le").toDouble(), 1.5);
}

TEST_F(CandidateTableTest, SortedByD2ThenInsertionOrderAndFilteredByReach)
{
    m_db->InsertCandidate(Row("Standard", "A", "a", 10.0, 20.0), 0);
    m_db->InsertCandidate(Row("ZQ2", "B", "b", 12.0, 19.99), 0);
    m_db->InsertCandidate(Row("Standard", "C", "c", 10.0, 25.0), 0);
    m_db->InsertCandidate(Row("Solid", "D", "d", 11.0, 30.0), 0);
    // The rows come back in descending D2: B at 12, D at 11, then the two rows at 10 in insertion
    // order, A before C.
    EXPECT_EQ(Holders(m_db->SelectCandidates()), (QStringList{"B", "D", "A", "C"}));
    // A 20 mm thread keeps the tool of exactly 20 mm reach and drops 19.99.
    EXPECT_EQ(Holders(m_db->SelectCandidates({20.0, std::nullopt})), (QStringList{"D", "A", "C"}));
    // The family filter keeps only the Standard rows, in the same order as the unfiltered list.
    EXPECT_EQ(Holders(m_db->SelectCandidates({std::nullopt, QStringLiteral("Standard")})), (QStringList{"A", "C"}));
    // Families come back distinct and in alphabetical order, not in row order.
    EXPECT_EQ(m_db->CandidateFamilies(), (QStringList{"Solid", "Standard", "ZQ2"}));

    const CandidateRows all = m_db->SelectCandidates();
    // rowIds runs parallel to rows, so index 2 of the sorted list is the id of A.
    m_db->DeleteCandidate(all.rowIds.at(2));  // "A"
    EXPECT_EQ(Holders(m_db->SelectCandidates()), (QStringList{"B", "D", "C"}));
    m_db->ClearCandidates();
    EXPECT_TRUE(m_db->SelectCandidates().rows.isEmpty());
    EXPECT_TRUE(m_db->CandidateFamilies().isEmpty());
}

TEST_F(CandidateTableTest, EachConnectionHasItsOwnTable)
{
    m_db->InsertCandidate(Row("Standard", "A", "a", 10.0, 20.0), 0);
    // A second connection to the same file sees none of the first connection's candidates.
    auto other = CatalogueConnection::Open(m_db->filePath());
    EXPECT_TRUE(other->SelectCandidates().rows.isEmpty());
    // Nothing of it is written into the catalogue file itself.
    EXPECT_TRUE(other->Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'tmpCourseSolid'")).isEmpty());
}

TEST_F(CandidateTableTest, ShortSourceRowIsAnError)
{
    // Two fields fall short of the eight an insert needs. The message names that count.
    const QueryRows shortRow({"Family", "Holder"}, {{"Standard", "A"}});
    try {
        m_db->InsertCandidate(shortRow, 0);
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("8 fields")));
    }
    // Row index 1 does not exist in a one-row answer, which also throws.
    EXPECT_THROW(m_db->InsertCandidate(Row("Standard", "A", "a", 1, 1), 1), CatalogueError);  // no such row
    // Neither failed insert leaves a row behind.
    EXPECT_TRUE(m_db->SelectCandidates().rows.isEmpty());
}

TEST_F(CandidateTableTest, ManyRowsAtOnceAreCopiedInTheOrderGivenAsOneByOne)
{
    // More rows than one statement writes, all of one D2 so that the order shows, the values of
    // every field kept; rows left out of the list are not copied.
    QList<QVariantList> rows;
    QList<qsizetype> chosen;
    // There are 75 rows, all with D2 10, so sort ties fall back to insertion order, and that order
    // must follow the chosen list. The test r % 7 != 3 drops rows 3, 10, …, 73, which is 11 rows,
    // leaving 64 in reverse order.
    for (int r = 0; r < 75; ++r) {
        rows.append({QStringLiteral("Standard"), QStringLiteral("H%1").arg(r), QStringLiteral("I'%1").arg(r), 10.0,
                     20.0 + r / 4.0, 1.5, r % 4 + 1, r});
        if (r % 7 != 3)
            chosen.prepend(r);  // backwards
    }
    const QueryRows answer({"Family", "Holder", "Insert", "D2", "L1", "Le", "Flutes", "ToolID"}, rows);
    m_db->InsertCandidates(answer, chosen);
    const CandidateRows copied = m_db->SelectCandidates();
    ASSERT_EQ(copied.rows.size(), chosen.size());
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        const QVariantList& source = rows.at(chosen.at(i));
        EXPECT_EQ(copied.rows.value(i, "Holder").toString(), source.at(1).toString()) << i;
        EXPECT_EQ(copied.rows.value(i, "Insert").toString(), source.at(2).toString()) << i;
        EXPECT_DOUBLE_EQ(copied.rows.value(i, "L1").toDouble(), source.at(4).toDouble()) << i;
        // Columns 8 and 9 of the copy are Flutes and ToolID, two places after the source's 6 and 7
        // because of the two Quesk fields.
        EXPECT_EQ(copied.rows.value(i, 8).toInt(), source.at(6).toInt()) << i;
        EXPECT_EQ(copied.rows.value(i, 9).toInt(), source.at(7).toInt()) << i;
    }
    // A row that does not exist writes none of the rows asked for.
    m_db->ClearCandidates();
    // Index 75 lies past the last row, 74. The batch throws and writes neither row 0 nor row 1, so
    // the write is all or nothing.
    EXPECT_THROW(m_db->InsertCandidates(answer, {0, 1, 75}), CatalogueError);
    EXPECT_TRUE(m_db->SelectCandidates().rows.isEmpty());
}
