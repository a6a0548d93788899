// What a summary line shows for the information a record writes.
#include "core/SummarySink.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

struct FormatCase {
    SummaryKey key;
    QString information;
    SummaryToDo toDo;
    int decimals;
    QString units;
    QString expected;
};

class SummaryFormatTest : public test::ModelTest {};

} // namespace

TEST_F(SummaryFormatTest, ChangeRoundsAndAppendsTheUnitOfTheKey)
{
    const QString metric = QStringLiteral("Metric");
    const QString inch = QStringLiteral("Inch");
    const FormatCase cases[] = {
        {SummaryKey::Fixed("Do"), "12.3456789", SummaryToDo::Change, 5, metric, "12.34568 mm"},
        {SummaryKey::Text(1263), "30", SummaryToDo::Change, 5, metric, "30 %"},
        {SummaryKey::Text(1268), "70", SummaryToDo::Change, 2, inch, "70 %"},
        {SummaryKey::Text(1269), "30", SummaryToDo::Change, 2, metric, "30 %"},
        {SummaryKey::Text(1260), "Climb", SummaryToDo::NoChange, 0, metric, "Climb"},
        {SummaryKey::Fixed("D2"), "12.00", SummaryToDo::Change, 5, metric, "12 mm"},
        {SummaryKey::Fixed("D2"), "0.472", SummaryToDo::Change, 5, inch, "0.472 in"},
        {SummaryKey::Fixed("D"), "0.6299", SummaryToDo::Change, 5, inch, "0.6299 in"},
        // 0 decimals: the whole part, rounded down.
        {SummaryKey::Fixed("Do"), "-2.5", SummaryToDo::Change, 0, metric, "-3 mm"},
        {SummaryKey::Fixed("Do"), "7.9", SummaryToDo::Change, 0, metric, "7 mm"},
        // 1 to 3 decimals leave the text as it is.
        {SummaryKey::Fixed("Do"), "1.23456", SummaryToDo::Change, 3, metric, "1.23456 mm"},
        // More than 3: a half goes to the even digit.
        {SummaryKey::Text(1240), "1.03125", SummaryToDo::Change, 4, metric, "1.0312 mm"},
        {SummaryKey::Text(1240), "1.09375", SummaryToDo::Change, 4, metric, "1.0938 mm"},
        // Any unit text other than "Metric" shows inches.
        {SummaryKey::Fixed("Le"), "1", SummaryToDo::Change, 5, "", "1 in"},
        // Far beyond the 32-bit range once scaled: still rounded, in double precision.
        {SummaryKey::Fixed("Do"), "123456.7891234", SummaryToDo::Change, 5, metric, "123456.78912 mm"},
        {SummaryKey::Text(1284), "99999999.5", SummaryToDo::Change, 5, metric, "99999999.5 mm"},
        // An empty text is shown as it is (the line shows its label alone).
        {SummaryKey::Text(1271), "", SummaryToDo::Change, 5, metric, ""},
    };
    for (const FormatCase& c : cases) {
        const SummaryLine line{c.key, c.information, c.toDo, static_cast<qint16>(c.decimals)};
        const std::optional<QString> shown = FormatSummaryInformation(line, c.units);
        ASSERT_TRUE(shown.has_value()) << c.information.toStdString();
        EXPECT_EQ(*shown, c.expected) << c.key.id().toStdString() << " " << c.information.toStdString();
    }
}

TEST_F(SummaryFormatTest, ReadsTheUsersDecimalSeparator)
{
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    const SummaryLine line{SummaryKey::Fixed("Do"), "12,3456789", SummaryToDo::Change, 5};
    EXPECT_EQ(FormatSummaryInformation(line, QStringLiteral("Metric")), QStringLiteral("12,34568 mm"));
}

TEST_F(SummaryFormatTest, TextThatIsNotANumberLeavesTheLineAlone)
{
    const SummaryLine line{SummaryKey::Fixed("Do"), "abc", SummaryToDo::Change, 5};
    EXPECT_FALSE(FormatSummaryInformation(line, QStringLiteral("Metric")).has_value());
}

TEST_F(SummaryFormatTest, KeysAreStableAcrossLanguages)
{
    // Two labels that coincide in a language never make two keys equal.
    language.texts[1241] = QStringLiteral("Same");
    language.texts[1245] = QStringLiteral("Same");
    EXPECT_EQ(SummaryKey::Text(1241).label(), SummaryKey::Text(1245).label());
    EXPECT_FALSE(SummaryKey::Text(1241) == SummaryKey::Text(1245));
    EXPECT_EQ(SummaryKey::Text(1245).id(), QStringLiteral("1245"));
    EXPECT_EQ(SummaryKey::Fixed("Le").label(), QStringLiteral("Le"));
    EXPECT_EQ(SummaryKey::Text(1263).label(), QStringLiteral("Approach"));
}

TEST(SummaryRegistration, WritesWithoutASinkAreDropped)
{
    SetSummarySink(nullptr);
    WriteSummaryLine(SummaryKey::Fixed("EI"), QStringLiteral("I"), SummaryToDo::NoChange, 0);
    AddSummaryLine(SummaryKey::Text(1236), SummaryKey::Text(1240), QStringLiteral("AnyDoc"), QStringLiteral("OpenFolder"));
    RemoveSummaryLine(SummaryKey::Text(1282));
    SetNotifier(nullptr);
    ShowMessage(QStringLiteral("nobody listens"));
    SUCCEED();
}
