// The recommended feed range: the coolant-tool rule and the catalogue query's parameters.
#include "tests/ui/wizard2/StepsTestSupport.h"

#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/FeedRecommendation.h"

#include <QMap>

#include <cmath>

namespace zq::test {
namespace {

// Answers from tables and records every question.
class FakeFeedCatalogue : public IFeedCatalogue {
public:
    // The arguments of one recorded call, so a test can check what the code under test passed for
    // carbide, material and family.
    struct Ask {
        QString carbide;
        QString material;
        QString family;
    };
    // The catalogue-range query. It ignores its arguments and returns the configured range; tests
    // count feedAsks to tell whether this range was used.
    std::optional<Range> Feeds(const QString& carbide, const QString& material, const QString& family) override
    {
        feedAsks.append({carbide, material, family});
        return feeds;
    }
    // Setting percentage to nullopt makes the rule's percentage query find nothing.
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
    // Holders not in the map get an empty family. This query is not recorded.
    QString HolderFamily(const QString& holder) override { return families.value(holder); }
    // Rows are keyed "carbide|family", so a row can exist for one grade only or for "*". The D2 is
    // recorded separately in cutterD2s.
    std::optional<Range> CutterFeeds(const QString& carbide, const QString& material, const QString& family,
                                     double d2) override
    {
        cutterAsks.append({carbide, material, family});
        cutterD2s.append(d2);
        const auto found = cutterFeeds.find(carbide + QLatin1Char('|') + family);
        if (found == cutterFeeds.end())
            return std::nullopt;
        return *found;
    }
    // Defaults: a 0.05 to 0.12 range, which the fallback cases expect exactly, a percentage of 100
    // and the cutting-length type "2.0D".
    std::optional<Range> feeds = Range{0.05, 0.12};
    QMap<QString, QString> families;          // holder -> family
    QMap<QString, Range> cutterFeeds;         // "carbide|family" -> the cutter row
    QList<Ask> cutterAsks;
    QList<double> cutterD2s;
    std::optional<double> percentage = 100;
    QString leType = QStringLiteral("2.0D");
    QList<Ask> feedAsks;
    QList<Ask> percentageAsks;
    QStringList leTypeAsks;
};

FeedRuleInput Example(const QString& holder = QStringLiteral("WP10-1.5"))
{
    return FeedRuleInput{holder, QStringLiteral("W1.5ISO20"), 10, 16, 14.2};
}

// With percentage 100 and "2.0D" the rule gives 0.0200664 to 0.0300995; the maximum is 1.5 times
// the minimum.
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
    // When the rule answers, the catalogue range is never asked.
    EXPECT_TRUE(catalogue.feedAsks.isEmpty());

    // With 80 and "1.5D" both ends grow by a factor of 1.04: 0.0200664 × 1.04 = 0.0208690, and the
    // 1.5 ratio between maximum and minimum is kept.
    catalogue.percentage = 80;
    catalogue.leType = QStringLiteral("1.5D");
    GetFeedRange(Example(), QStringLiteral("Steel"), QStringLiteral("K10"), minimum, maximum, catalogue);
    EXPECT_NEAR(minimum, 0.0208690, 1e-7);
    EXPECT_NEAR(maximum, 0.0313035, 1e-7);
}

// ArcCos gives a value only strictly inside -1 to 1, matching std::acos there. It gives nullopt at
// the ends, beyond them and for NaN.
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

// In each case the rule gives nothing. The result is then the catalogue range, 0.05 to 0.12, asked
// once with "*" for both carbide and family. EXPECT_EQ can be exact because the values are copied
// from the fake.
TEST(FeedRecommendation, NoRecommendationFallsBackToTheCatalogueRange)
{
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

// The percentage is unset in every case, so the fallback always runs and only its query parameters
// are checked. From the table: a holder beginning "VX3" or "vx1" gives that family in upper case,
// and every other holder gives "*". NQX and NQB pass as given. K10 passes only with a VX holder or
// the holder "WP"; otherwise it becomes "*".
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
        double minimum = -1, maximum = -1;
        FeedRuleInput input = Example(QString::fromLatin1(c.holder));
        GetFeedRange(input, QStringLiteral("Steel"), QString::fromLatin1(c.carbide), minimum, maximum, catalogue);
        ASSERT_EQ(catalogue.feedAsks.size(), 1);
        EXPECT_EQ(catalogue.feedAsks[0].carbide, QString::fromLatin1(c.expectedCarbide));
        EXPECT_EQ(catalogue.feedAsks[0].material, QStringLiteral("Steel"));
        EXPECT_EQ(catalogue.feedAsks[0].family, QString::fromLatin1(c.expectedFamily));
    }
}

// One case: a holder, the family HolderFamily reports ("" for none), the cutter row stored, the
// percentage, the expected maximum and the expected number of CutterFeeds calls.
struct CutterCase {
    const char* label;
    const char* holder;
    const char* family;
    const char* rowKey;     // the cutter row the catalogue holds ("" none)
    std::optional<double> percentage;
    double expectedMaximum;  // 0.12: the rows asked with "*" family
    int cutterAsks;
};

// A row only for "*" costs two asks, the grade first and then "*". A row for the grade costs one
// ask. No family, or a rule that answers, costs none. Two asks that find no row fall back to the
// catalogue range, 0.12.
TEST(FeedRecommendation, SolidCarbideCuttersTakeTheRowOfTheirFamilyAndDiameter)
{
    const CutterCase cases[] = {
        {"solid cutter, row for its grade", "ZSM024-0.7ISO", "Solid", "NQX|Solid", std::nullopt, 0.007, 1},
        {"helical cutter, only a row for any grade", "ZXM040-0.7ISO", "Helical", "*|Helical", std::nullopt, 0.007, 2},
        {"miniature cutter", "VX3M024-0.7ISO", "VX3", "NQX|VX3", std::nullopt, 0.007, 1},
        {"coolant-through cutter whose rule answers", "WPM100-1.5ISO-20", "WP", "NQX|WP", 100, 0.0300995, 0},
        {"chamfering cutter whose rule gives nothing", "WPKM100-1.5ISO", "WPK", "NQX|WPK", std::nullopt, 0.007, 1},
        {"indexable holder: no rows of its family", "ZM095-06", "Standard", "", std::nullopt, 0.12, 2},
        {"a manual tool the catalogue does not list", "MY CUTTER", "", "", std::nullopt, 0.12, 0},
        {"a cutter family without rows", "ZSM024-0.7ISO", "Solid", "", std::nullopt, 0.12, 2},
    };
    for (const CutterCase& c : cases) {
        SCOPED_TRACE(c.label);
        FakeFeedCatalogue catalogue;
        catalogue.percentage = c.percentage;
        if (*c.family)
            catalogue.families.insert(QString::fromLatin1(c.holder), QString::fromLatin1(c.family));
        if (*c.rowKey)
            catalogue.cutterFeeds.insert(QString::fromLatin1(c.rowKey), IFeedCatalogue::Range{0.003, 0.007});
        FeedRuleInput input = Example(QString::fromLatin1(c.holder));
        // The case whose rule answers keeps D2 10 so the rule's geometry matches the worked
        // example and gives its 0.0300995. Every other case uses D2 2.4.
        input.d2 = c.percentage ? 10 : 2.4;
        double minimum = -1, maximum = -1;
        GetFeedRange(input, QStringLiteral("Steel"), QStringLiteral("NQX"), minimum, maximum, catalogue);
        EXPECT_NEAR(maximum, c.expectedMaximum, 1e-7);
        ASSERT_EQ(catalogue.cutterAsks.size(), c.cutterAsks);
        for (qsizetype i = 0; i < catalogue.cutterAsks.size(); ++i) {
            // First with the grade, then with "*"; always the holder's family and its D2.
            EXPECT_EQ(catalogue.cutterAsks[i].carbide, i == 0 ? QStringLiteral("NQX") : QStringLiteral("*"));
            EXPECT_EQ(catalogue.cutterAsks[i].material, QStringLiteral("Steel"));
            EXPECT_EQ(catalogue.cutterAsks[i].family, QString::fromLatin1(c.family));
            // This holds for every case because the only case with D2 10 makes no cutter asks.
            EXPECT_EQ(catalogue.cutterD2s[i], 2.4);
        }
        // The insert rows are asked only when no cutter row and no rule answered.
        EXPECT_EQ(catalogue.feedAsks.size(), c.expectedMaximum == 0.12 ? 1 : 0);
    }
}

// An external thread skips the percentage rule entirely and takes the cutter row NQX|WP. The same
// catalogue object is reused, so the later count of 1 shows that only the internal call asked for
// a percentage.
TEST(FeedRecommendation, AnExternalThreadTakesTheCoolantCuttersRowNotTheRuleForAToolInside)
{
    // The rule's geometry is a tool inside the thread: a 16 mm cutter on a 16.5 x 1 external
    // thread would be given 0.39 to 0.59 mm a tooth. The external thread takes the cutter's row.
    FakeFeedCatalogue catalogue;
    catalogue.leType = QStringLiteral("1.5D");
    catalogue.families.insert(QStringLiteral("WPM160-1ISO-15"), QStringLiteral("WP"));
    catalogue.cutterFeeds.insert(QStringLiteral("NQX|WP"), IFeedCatalogue::Range{0.0168, 0.042});
    FeedRuleInput input{QStringLiteral("WPM160-1ISO-15"), QStringLiteral("W1ISO15"), 16, 16.5, 15.273, true};
    double minimum = 0, maximum = 0;
    GetFeedRange(input, QStringLiteral("Steel"), QStringLiteral("NQX"), minimum, maximum, catalogue);
    EXPECT_TRUE(catalogue.percentageAsks.isEmpty());
    EXPECT_EQ(minimum, 0.0168);
    EXPECT_EQ(maximum, 0.042);

    // The same cutter inside a thread: the rule answers.
    input.external = false;
    GetFeedRange(Example(QStringLiteral("WPM160-1ISO-15")), QStringLiteral("Steel"), QStringLiteral("NQX"), minimum,
                 maximum, catalogue);
    EXPECT_EQ(catalogue.percentageAsks.size(), 1);
    // With "1.5D" and 100 the minimum is 1.3 times the worked example's 0.0200664. The worked
    // example's 1.04 for 80 and "1.5D" equals 1.3 × 0.8.
    EXPECT_NEAR(minimum, 0.0200664 * 1.3, 1e-7);
}

// For the holder ZH12-2 the rule gives nothing and the range query returns no row, so minimum and
// maximum keep the zeros the caller set.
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

// Uses the job fixture, so JobFeedCatalogue answers from the fixture's data rather than from a
// fake.
class FeedCatalogueTest : public StepsTest {};

TEST_F(FeedCatalogueTest, TheFixtureCatalogueAnswers)
{
    JobFeedCatalogue catalogue;
    const QString steel = QStringLiteral("P1 Unalloyed steel");
    const auto any = catalogue.Feeds(QStringLiteral("*"), steel, QStringLiteral("*"));
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->minimum, 0.05);
    EXPECT_EQ(any->maximum, 0.12);
    // Only the "*" row exists for steel; a K10-specific range row does not.
    EXPECT_FALSE(catalogue.Feeds(QStringLiteral("K10"), steel, QStringLiteral("*")).has_value());
    EXPECT_EQ(catalogue.FeedPercentage(QStringLiteral("K10"), steel, QStringLiteral("WP")), 80);
    EXPECT_FALSE(catalogue.FeedPercentage(QStringLiteral("NQB"), steel, QStringLiteral("WP")).has_value());
    EXPECT_EQ(catalogue.LeType(QStringLiteral("W1.5ISO15K")), QStringLiteral("1.5D"));

    // Through the records: a WPK tool with the 1.5D insert and percentage 80 on the example thread.
    clsThread& thread = ThreadData();
    thread.SetStandard(QStringLiteral("OTHER"));
    thread.SetDoOTHER(16);
    thread.SetDiOTHER(14.2);
    ToolingData().SetHolder(QStringLiteral("WPK10-1.5"));
    ToolingData().SetInsert(QStringLiteral("W1.5ISO15K"));
    ToolingData().SetD2(10);
    double minimum = 0, maximum = 0;
    // This overload reads holder, insert, D2 and the thread diameters from the job records. Its
    // result equals the worked example's 80 and "1.5D" call: D2 10, Do 16, Di 14.2, a percentage
    // of 80 and insert type "1.5D".
    GetFeedRange(steel, QStringLiteral("K10"), minimum, maximum);
    EXPECT_NEAR(minimum, 0.0208690, 1e-7);
    EXPECT_NEAR(maximum, 0.0313035, 1e-7);
}

} // namespace
} // namespace zq::test
