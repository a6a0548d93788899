// The insert counts of a multi-pocket holder and the plug inserts.
#include "tests/ui/steps/StepsTestSupport.h"

#include "model/clsTooling.h"
#include "ui/wizard/logic/ChosenTool.h"
#include "ui/wizard/logic/EffectiveInsertsRules.h"

namespace zq::test {
namespace {

// Adds nothing to StepsTest; the TEST_F cases below use its ToolingData() record and its summary
// sink.
class EffectiveInsertsRulesTest : public StepsTest {};

// Only the family and the pocket text vary between tests; holder, insert and the fourth field are
// fixed strings in ChosenTool's field order.
ChosenTool Tool(const QString& family, const QString& pockets)
{
    return ChosenTool{family, QStringLiteral("WRV40-8"), QStringLiteral("QV1.5ISO"), QStringLiteral("40"), pockets};
}

// ListEqualPocketCounts gives every divisor in ascending order, so each count splits the pockets
// evenly. A prime such as 5 or 7 gives only 1 and itself, and zero or a negative count gives an
// empty list.
TEST(ListEqualPocketCounts, Divisors)
{
    EXPECT_EQ(ListEqualPocketCounts(6), (QList<int>{1, 2, 3, 6}));
    EXPECT_EQ(ListEqualPocketCounts(5), (QList<int>{1, 5}));
    EXPECT_EQ(ListEqualPocketCounts(1), (QList<int>{1}));
    EXPECT_EQ(ListEqualPocketCounts(7), (QList<int>{1, 7}));
    EXPECT_EQ(ListEqualPocketCounts(8), (QList<int>{1, 2, 4, 8}));
    EXPECT_TRUE(ListEqualPocketCounts(0).isEmpty());
    EXPECT_TRUE(ListEqualPocketCounts(-3).isEmpty());
}

// Worked example: 8 pockets give the list {1, 2, 4, 8}. Choosing index 1 means 2 effective
// inserts, so 8 - 2 = 6 pockets are plugged. The plug text is the plug code, " x ", then that
// count, and it also goes to summary keys 1246 and 1249.
TEST_F(EffectiveInsertsRulesTest, EightPocketsTwoInsertsNeedSixPlugs)
{
    EffectiveInsertsRules rules;
    rules.SetPlugInsertCode(QStringLiteral("Q60MX"));
    ASSERT_EQ(rules.FillEffectiveInsertsList(Tool(QStringLiteral("WRV"), QStringLiteral("8"))),
              EffectiveInsertsRules::FillResult::Filled);
    // A successful fill lists the divisors as text and starts on AllPockets with the list
    // disabled. Pockets and effective inserts are both stored as the full count, 8.
    EXPECT_EQ(rules.state().counts, (QStringList{"1", "2", "4", "8"}));
    EXPECT_EQ(rules.state().choice, EffectiveInsertsRules::Choice::AllPockets);
    EXPECT_FALSE(rules.state().listEnabled);
    EXPECT_EQ(ToolingData().Pockets(), 8);
    EXPECT_EQ(ToolingData().EffectiveInserts(), 8);

    rules.SelectChoice(EffectiveInsertsRules::Choice::FromList);
    EXPECT_TRUE(rules.state().listEnabled);
    // SelectCount takes an index into counts, not a count: index 1 is the entry "2".
    rules.SelectCount(1);
    EXPECT_EQ(ToolingData().EffectiveInserts(), 2);
    EXPECT_EQ(rules.state().plugInsertsText, QStringLiteral("6"));
    EXPECT_EQ(ToolingData().PlugInserts(), QStringLiteral("Q60MX x 6"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1246)).information, QStringLiteral("Q60MX x 6"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1249)).information, QStringLiteral("2"));

    // Going back to AllPockets sets effective inserts to the pocket count again, shows 0 plugs and
    // empties the record's plug text.
    rules.SelectChoice(EffectiveInsertsRules::Choice::AllPockets);
    EXPECT_EQ(ToolingData().EffectiveInserts(), 8);
    EXPECT_EQ(rules.state().plugInsertsText, QStringLiteral("0"));
    EXPECT_TRUE(ToolingData().PlugInserts().isEmpty());
    EXPECT_FALSE(rules.state().listEnabled);
}

TEST_F(EffectiveInsertsRulesTest, OtherFamiliesAndBadCounts)
{
    EffectiveInsertsRules rules;
    ToolingData().SetEffectiveInserts(3);
    // The family must be exactly "WRV": a different family, or "wrv" in lower case, is Skipped. A
    // skip leaves the list empty and the earlier record value 3 untouched.
    EXPECT_EQ(rules.FillEffectiveInsertsList(Tool(QStringLiteral("Standard"), QStringLiteral("6"))),
              EffectiveInsertsRules::FillResult::Skipped);
    EXPECT_EQ(rules.FillEffectiveInsertsList(Tool(QStringLiteral("wrv"), QStringLiteral("6"))),
              EffectiveInsertsRules::FillResult::Skipped);
    EXPECT_TRUE(rules.state().counts.isEmpty());
    EXPECT_EQ(ToolingData().EffectiveInserts(), 3);

    EXPECT_EQ(rules.FillEffectiveInsertsList(Tool(QStringLiteral("WRV"), QStringLiteral("x"))),
              EffectiveInsertsRules::FillResult::NotANumber);
    // An over-large count is reported the same way as unreadable text, not as a pocket count.
    EXPECT_EQ(rules.FillEffectiveInsertsList(Tool(QStringLiteral("WRV"), QStringLiteral("99999"))),
              EffectiveInsertsRules::FillResult::NotANumber);
    // Zero reads as a number but gives NoPockets, and it leaves the list empty.
    EXPECT_EQ(rules.FillEffectiveInsertsList(Tool(QStringLiteral("WRV"), QStringLiteral("0"))),
              EffectiveInsertsRules::FillResult::NoPockets);
    EXPECT_TRUE(rules.state().counts.isEmpty());

    // A fractional count is rounded.
    EXPECT_EQ(rules.FillEffectiveInsertsList(Tool(QStringLiteral("WRV"), QStringLiteral("5.6"))),
              EffectiveInsertsRules::FillResult::Filled);
    // 5.6 rounds to 6, so the list holds the divisors of 6.
    EXPECT_EQ(rules.state().counts, (QStringList{"1", "2", "3", "6"}));
}

// A second fill for the same tool, while AllPockets is already chosen, leaves no list row selected
// (-1). It keeps the effective inserts the record already holds (2) rather than resetting them to
// the pocket count 6.
TEST_F(EffectiveInsertsRulesTest, AllPocketsAlreadySelectedKeepsTheValues)
{
    EffectiveInsertsRules rules;
    rules.SetPlugInsertCode(QStringLiteral("Q60MX"));
    rules.FillEffectiveInsertsList(Tool(QStringLiteral("WRV"), QStringLiteral("6")));
    ToolingData().SetEffectiveInserts(2);  // a new tool choice
    rules.FillEffectiveInsertsList(Tool(QStringLiteral("WRV"), QStringLiteral("6")));
    EXPECT_EQ(rules.state().selectedIndex, -1);
    EXPECT_EQ(ToolingData().EffectiveInserts(), 2);
}

} // namespace
} // namespace zq::test
