/*
 * Tests the numeric text helpers: cleaning a QLineEdit with NormalizeNumericTextBox,
 * SanitizeNumericText, LocalToPeriodDecimal and GetDecimalSeparator. Each case sets the decimal
 * separator through test::ScopedDecimalSeparator before touching any text, and the guard's scope
 * bounds that choice.
 */
#include "core/NumberText.h"
#include "tests/support/TestEnvironment.h"
#include "ui/common/NumericTextBox.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace zq;

// The separator in force, the text put in the box, and the text expected after cleaning.
struct BoxCase {
    const char* separator;
    const char* typed;
    const char* after;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << "'" << c.typed << "' with separator '" << c.separator << "'";
}

class NumericTextBoxCleaning : public ::testing::TestWithParam<BoxCase> {};

// Besides the text, the caret must end up after the last character whatever was cleaned.
TEST_P(NumericTextBoxCleaning, LeavesTheCleanedTextWithTheCaretAtTheEnd)
{
    const BoxCase& c = GetParam();
    test::ScopedDecimalSeparator sep(QString::fromLatin1(c.separator));
    QLineEdit box;
    box.setText(QString::fromLatin1(c.typed));
    NormalizeNumericTextBox(&box);
    EXPECT_EQ(box.text().toStdString(), std::string(c.after)) << "typed '" << c.typed << "'";
    EXPECT_EQ(box.cursorPosition(), box.text().size());
}

// From these cases, the non-separator one of "," and "." becomes the separator. A trailing extra
// separator, letter or lone "-" is dropped, while the same inside the text stays ("1..2", "1a2").
// Spaces are trimmed.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, NumericTextBoxCleaning,
    ::testing::Values(BoxCase{",", "12.5", "12,5"}, BoxCase{",", "3,5", "3,5"},
                      BoxCase{".", "1,25", "1.25"}, BoxCase{".", "1.2.", "1.2"},
                      BoxCase{".", "1..", "1."}, BoxCase{".", "1..2", "1..2"},
                      BoxCase{".", "12a", "12"}, BoxCase{".", "1a2", "1a2"},
                      BoxCase{".", "-", ""}, BoxCase{".", " 7 ", "7"},
                      BoxCase{",", "1,2,", "1,2"}, BoxCase{",", "1.,", "1,"},
                      // a separator that is neither "," nor ".": only trimmed
                      BoxCase{"'", " 1a ", "1a"}, BoxCase{"", " 1,5. ", "1,5."}));

// Cleaning from textChanged: setText fires once, and the cleaning turns "2.5" into "2,5", which
// fires a second time. That second pass must leave the text as it is; otherwise the count would
// pass 2 or the handler would keep calling itself.
TEST(NumericTextBoxCleaning, SecondPassChangesNothing)
{
    test::ScopedDecimalSeparator sep(QStringLiteral(","));
    QLineEdit box;
    int changes = 0;
    QObject::connect(&box, &QLineEdit::textChanged, [&] {
        ++changes;
        NormalizeNumericTextBox(&box);
    });
    box.setText(QStringLiteral("2.5"));
    EXPECT_EQ(box.text(), QStringLiteral("2,5"));
    EXPECT_EQ(changes, 2);
}

// Only the final character goes, whatever it is: "1.2.3." becomes "1.2.3", "ab" becomes "a", and
// empty text stays empty.
TEST(SanitizeNumericTextTest, DropsOnlyTheLastCharacter)
{
    EXPECT_EQ(SanitizeNumericText(QStringLiteral("1.2.3."), QStringLiteral(","), QStringLiteral(".")),
              QStringLiteral("1.2.3"));
    EXPECT_EQ(SanitizeNumericText(QStringLiteral("ab"), QStringLiteral(","), QStringLiteral(".")),
              QStringLiteral("a"));
    EXPECT_EQ(SanitizeNumericText(QString(), QStringLiteral(","), QStringLiteral(".")), QString());
}

TEST(LocalToPeriodDecimalTest, ReplacesCommasOnlyInACommaLocale)
{
    {
        test::ScopedDecimalSeparator sep(QStringLiteral(","));
        // Trimmed, and the comma becomes a point only under a "," separator.
        EXPECT_EQ(LocalToPeriodDecimal(QStringLiteral(" 3,5 ")), QStringLiteral("3.5"));
    }
    {
        test::ScopedDecimalSeparator sep(QStringLiteral("."));
        EXPECT_EQ(LocalToPeriodDecimal(QStringLiteral("3,5")), QStringLiteral("3,5"));
        EXPECT_EQ(LocalToPeriodDecimal(QStringLiteral(" 2.5 ")), QStringLiteral("2.5"));
    }
    {
        // With an empty separator the text is only trimmed.
        test::ScopedDecimalSeparator sep{QString()};
        EXPECT_EQ(LocalToPeriodDecimal(QStringLiteral(" 3,5 ")), QStringLiteral("3,5"));
    }
}

TEST(GetDecimalSeparatorTest, FollowsTheOverrideThenTheLocale)
{
    {
        test::ScopedDecimalSeparator sep(QStringLiteral(","));
        EXPECT_EQ(GetDecimalSeparator(), QStringLiteral(","));
    }
    // With no override in force the value comes from the locale and is never empty.
    EXPECT_FALSE(GetDecimalSeparator().isEmpty());
}
