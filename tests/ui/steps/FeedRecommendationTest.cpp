// The recommended feed range: the coolant-tool rule and the catalogue query's parameters.
#include "tests/ui/steps/StepsTestSupport.h"

#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/FeedRecommendation.h"

#include <cmath>

namespace zq::test {
namespace {

// Answers from tables and records every question.
class FakeFeedCatalogue : public IFeedCatalogue {
public:
    // The arguments of one recorded catalogue call.
    struct Ask {
        QString carbide;
        QString material;
        QString family;
    };
    // Each override appends its arguments before returning the configured answer, so a test can
    // check both how many queries were made and what they asked.
    std::optional<Range> Feeds(const QString& carbide, const QString& material, const QString& family) override
    {
        feedAsks.append({carbide, material, family});
        return feeds;
    }
    std::optional<double> FeedPercentage(const QString& carbide, const QString& material,
                                         const QString& family) override
    {
        percentageAsks.append({carbide, material, family});
        return percentage;
    }
    QString LeType(const QString& insert) override
    {
        leTypeAsks.append(insert);
        return leType;
    }
    // With these defaults the coolant rule succeeds for Example(). The range 0.05 to 0.12 is what
    // the fallback query returns.
    std::optional<Range> feeds = Range{0.05, 0.12};
    std::optional<double> percentage = 100;
    QString leType = QStringLiteral("2.0D");
    QList<Ask> feedAsks;
    QList<Ask> percentageAsks;
    QStringList leTypeAsks;
};

// Field order is holder, insert, D2, major diameter Do, minor diameter Di. The fallback labels
// below rely on that order when they change one number.
FeedRuleInput Example(const QString& holder = QStringLiteral("WP10-1.5"))
{
    return FeedRuleInput{holder, QStringLiteral("W1.5ISO20"), 10, 16, 14.2};
}

// When the rule succeeds, the range comes from the rule alone and Feeds is never asked. The
// percentage query gets the carbide unchanged and the holder's prefix "WP" as family. In both
// examples the maximum is 1.5 times the minimum, and percentage 80 with type 1.5D raises both
// limits slightly.
TEST(FeedRecommendation, WorkedExample)
{
    FakeFeedCatalogue catalogue;
    double minimum = 0, maximum = 0;
    GetFeedRange(Example(), QStringLiteral("Steel"), QStringLiteral("K10"), minimum, maximum, catalogue);
    EXPECT_NEAR(minimum, 0.0200664, 1e-7);
    EXPECT_NEAR(maximum, 0.0300995, 1e-7);
    ASSERT_EQ(catalogue.percentageAsks.size(), 1);
    // The rule's percentage query gets the carbide as given and the family "WP".
    EXPECT_EQ(catalogue.percentageAsks[0].carbide, QStringLiteral("K10"));
    EXPECT_EQ(catalogue.percentageAsks[0].material, QStringLiteral("Steel"));
    EXPECT_EQ(catalogue.percentageAsks[0].family, QStringLiteral("WP"));
    EXPECT_EQ(catalogue.leTypeAsks, QStringList{QStringLiteral("W1.5ISO20")});
    EXPECT_TRUE(catalogue.feedAsks.isEmpty());

    catalogue.percentage = 80;
    catalogue.leType = QStringLiteral("1.5D");
    GetFeedRange(Example(), QStringLiteral("Steel"), QStringLiteral("K10"), minimum, maximum, catalogue);
    EXPECT_NEAR(minimum, 0.0208690, 1e-7);
    EXPECT_NEAR(maximum, 0.0313035, 1e-7);
}

// ArcCos answers only strictly inside (-1, 1). At exactly 1 or -1, outside that range, or on NaN
// it gives no value, which the "Do equal to Di" fallback case depends on.
TEST(FeedRecommendation, ArcCosEdges)
{
    EXPECT_NEAR(*ArcCos(-0.547), std::acos(-0.547), 1e-12);
    EXPECT_NEAR(*ArcCos(0), std::acos(0.0), 1e-15);
    EXPECT_FALSE(ArcCos(1).has_value());
    EXPECT_FALSE(ArcCos(-1).has_value());
    EXPECT_FALSE(ArcCos(1.5).has_value());
    EXPECT_FALSE(ArcCos(std::nan("")).has_value());
}

struct FallbackCase {
    const char* label;
    FeedRuleInput input;
    std::optional<double> percentage;
    const char* leType;
};

TEST(FeedRecommendation, NoRecommendationFallsBackToTheCatalogueRange)
{
    // Each case breaks one condition of the coolant rule. Every case falls back to exactly one
    // Feeds query with "*" for carbide and family, and takes the returned range as is.
    const FallbackCase cases[] = {
        {"D2 below 1 mm", FeedRuleInput{"WP08", "W", 0.8, 16, 14.2}, 100, "2.0D"},
        {"zero minor diameter", FeedRuleInput{"WP08", "W", 10, 16, 0}, 100, "2.0D"},
        {"zero major diameter", FeedRuleInput{"WP08", "W", 10, 0, 14.2}, 100, "2.0D"},
        {"Do equal to Di: arc cosine of -1", FeedRuleInput{"WP08", "W", 10, 16, 16}, 100, "2.0D"},
        {"D2 equal to Do: zero divisor", FeedRuleInput{"WP08", "W", 16, 16, 14.2}, 100, "2.0D"},
        {"no feed percentage", Example(), std::nullopt, "2.0D"},
        {"cutting-length type 3.0D", Example(), 100, "3.0D"},
        {"unknown insert", Example(), 100, ""},
    };
    // A fresh fake per case, so the ask lists count only that case's queries.
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.label);
        FakeFeedCatalogue catalogue;
        catalogue.percentage = c.percentage;
        catalogue.leType = QString::fromLatin1(c.leType);
        double minimum = 0, maximum = 0;
        GetFeedRange(c.input, QStringLiteral("Steel"), QStringLiteral("K10"), minimum, maximum, catalogue);
        EXPECT_EQ(minimum, 0.05);
        EXPECT_EQ(maximum, 0.12);
        ASSERT_EQ(catalogue.feedAsks.size(), 1);
        EXPECT_EQ(catalogue.feedAsks[0].carbide, QStringLiteral("*"));
        EXPECT_EQ(catalogue.feedAsks[0].family, QStringLiteral("*"));
    }
}

struct QueryCase {
    const char* holder;
    const char* carbide;
    const char* expectedCarbide;
    const char* expectedFamily;
};

// With no percentage the rule fails, and the table shows how the fallback query is built. A VX3 or
// VX1 prefix, in either case ("vx1" gives "VX1"), keeps both the carbide and the family. Other
// holders get family "*". NQX and NQB are kept, while K10 becomes "*", except for a holder code of
// exactly "WP".
TEST(FeedRecommendation, CatalogueQueryParameters)
{
    const QueryCase cases[] = {
        {"VX3-10-1.5", "K10", "K10", "VX3"},
        {"vx1-08", "NQB", "NQB", "VX1"},
        {"ZH12-2", "NQX", "NQX", "*"},
        {"ZH12-2", "NQB", "NQB", "*"},
        {"ZH12-2", "K10", "*", "*"},
        {"WPK10-1.5", "K10", "*", "*"},   // the rule found nothing: the fallback
        {"WPK10-1.5", "NQX", "NQX", "*"},
        {"WP", "K10", "K10", "*"},        // a holder code of exactly "WP"
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.holder);
        FakeFeedCatalogue catalogue;
        catalogue.percentage = std::nullopt;  // the coolant rule finds nothing
        // Only the query's arguments are checked here, not the outputs.
        double minimum = -1, maximum = -1;
        FeedRuleInput input = Example(QString::fromLatin1(c.holder));
        GetFeedRange(input, QStringLiteral("Steel"), QString::fromLatin1(c.carbide), minimum, maximum, catalogue);
        ASSERT_EQ(catalogue.feedAsks.size(), 1);
        EXPECT_EQ(catalogue.feedAsks[0].carbide, QString::fromLatin1(c.expectedCarbide));
        EXPECT_EQ(catalogue.feedAsks[0].material, QStringLiteral("Steel"));
        EXPECT_EQ(catalogue.feedAsks[0].family, QString::fromLatin1(c.expectedFamily));
    }
}

// When Feeds finds no row, minimum and maximum keep the values the caller passed in.
TEST(FeedRecommendation, NoRowKeepsTheCallersValues)
{
    FakeFeedCatalogue catalogue;
    catalogue.feeds = std::nullopt;
    double minimum = 0, maximum = 0;
    GetFeedRange(Example(QStringLiteral("ZH12-2")), QStringLiteral("Steel"), QStringLiteral("K10"), minimum, maximum,
                 catalogue);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);
}

class FeedCatalogueTest : public StepsTest {};

// JobFeedCatalogue answers from the fixture's tables. There is a "*" range but no K10 range for
// this steel, percentage 80 for K10 with WP and none for NQB. The second half uses the overload
// that reads the thread and tooling records instead of a FeedRuleInput.
TEST_F(FeedCatalogueTest, TheFixtureCatalogueAnswers)
{
    JobFeedCatalogue catalogue;
    const QString steel = QStringLiteral("P1 Unalloyed steel");
    const auto any = catalogue.Feeds(QStringLiteral("*"), steel, QStringLiteral("*"));
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->minimum, 0.05);
    EXPECT_EQ(any->maximum, 0.12);
    EXPECT_FALSE(catalogue.Feeds(QStringLiteral("K10"), steel, QStringLiteral("*")).has_value());
    EXPECT_EQ(catalogue.FeedPercentage(QStringLiteral("K10"), steel, QStringLiteral("WP")), 80);
    EXPECT_FALSE(catalogue.FeedPercentage(QStringLiteral("NQB"), steel, QStringLiteral("WP")).has_value());
    EXPECT_EQ(catalogue.LeType(QStringLiteral("W1.5ISO15K")), QStringLiteral("1.5D"));

    // Through the records: a WPK tool with the 1.5D insert and percentage 80 on the example thread.
    clsThread& thread = ThreadData();
    // The OTHER standard's diameters 16 and 14.2 with D2 10 repeat Example()'s numbers. With
    // percentage 80 and type 1.5D the result matches the second WorkedExample range.
    thread.SetStandard(QStringLiteral("OTHER"));
    thread.SetDoOTHER(16);
    thread.SetDiOTHER(14.2);
    ToolingData().SetHolder(QStringLiteral("WPK10-1.5"));
    ToolingData().SetInsert(QStringLiteral("W1.5ISO15K"));
    ToolingData().SetD2(10);
    double minimum = 0, maximum = 0;
    GetFeedRange(steel, QStringLiteral("K10"), minimum, maximum);
    EXPECT_NEAR(minimum, 0.0208690, 1e-7);
    EXPECT_NEAR(maximum, 0.0313035, 1e-7);
}

} // namespace
} // namespace zq::test
