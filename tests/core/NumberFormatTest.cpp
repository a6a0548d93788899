#include "core/VbNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zq;

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const PatternCase& c, std::ostream* os)
{
    *os << c.value << " with \"" << c.pattern << "\"";
}

class PatternFormat : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternFormat, WritesTheValueByThePattern)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, QString::fromLatin1(c.pattern), u".").toStdString(),
              std::string(c.expected))
        << c.value << " with " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    ProgramNumbers, PatternFormat,
    ::testing::Values(
        // metric coordinates
        PatternCase{-1.5, "#####0.000", "-1.500"},
        PatternCase{0.0, "#####0.000", "0.000"},
        PatternCase{345.25, "#####0.000", "345.250"},
        PatternCase{12345678.5, "#####0.000", "12345678.500"},   // the integer part is never cut
        // inch coordinates: 25.4 mm is one inch
        PatternCase{25.4 / 25.4, "######0.0000", "1.0000"},
        PatternCase{25.4 / 25.4, "#####0.000", "1.000"},
        // feeds, already rounded to a whole number; a zero feed writes nothing
        PatternCase{152.0, "######", "152"},
        PatternCase{154.0, "######", "154"},
        PatternCase{0.0, "######", ""},
        PatternCase{0.4, "######", ""},
        PatternCase{152.6, "######", "153"},
        PatternCase{3.5 / 25.4 * 25.4, "####0.00", "3.50"},
        PatternCase{0.125, "#0.00", "0.13"},
        // cycles: more digits than places are written in full
        PatternCase{123.0, "##", "123"},
        PatternCase{7.0, "###", "7"},
        PatternCase{0.0, "##", ""},
        // ties go away from zero, decided on 15 significant digits
        PatternCase{7.295, "0.00", "7.30"},
        PatternCase{2.675, "0.00", "2.68"},
        PatternCase{-2.675, "0.00", "-2.68"},
        PatternCase{2.5, "0", "3"},
        PatternCase{-2.5, "0", "-3"},
        PatternCase{0.99995, "0.0000", "1.0000"},
        PatternCase{9.9996, "0.000", "10.000"},
        // the sign of a negative value that rounds to zero stays; an exact zero has none
        PatternCase{-0.00001, "0.0000", "-0.0000"},
        PatternCase{-0.0004, "#####0.000", "-0.000"},
        PatternCase{-0.0, "0.0000", "0.0000"},
        // optional fraction places drop trailing zeros but keep the point
        PatternCase{1.0, "0.####", "1."},
        PatternCase{12.0 / 25.4, "0.####", "0.4724"},
        PatternCase{0.5, "0.####", "0.5"},
        PatternCase{2.0, "0.0###", "2.0"},
        PatternCase{2.12345, "0.0###", "2.1235"},
        PatternCase{0.5, "##0.###", "0.5"},
        PatternCase{10.25, "##0.####", "10.25"},
        PatternCase{3.14159, "#0.0000", "3.1416"},
        PatternCase{0.06, "0.0", "0.1"},
        PatternCase{0.04, "0.0", "0.0"},
        PatternCase{12.3456, "0.000", "12.346"},
        PatternCase{1e-20, "0.000", "0.000"},
        PatternCase{123456789012.0, "0", "123456789012"},
        PatternCase{1.0 / 3.0, "0.###", "0.333"}));

TEST(PatternFormat, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FormatNumber(12.5, u"#####0.000", u","), QStringLiteral("12,500"));
    EXPECT_EQ(FormatNumber(-0.00001, u"0.0000", u","), QStringLiteral("-0,0000"));
}

TEST(PatternFormat, NeverFailsOnNonFiniteValues)
{
    EXPECT_FALSE(FormatNumber(std::nan(""), u"0.000", u".").isEmpty());
    EXPECT_FALSE(FormatNumber(HUGE_VAL, u"######", u".").isEmpty());
}

struct TextCase {
    double value;
    const char* sep;
    const char* expected;
};

TEST(NumberTextTest, ShortestFormWithFifteenSignificantDigits)
{
    const TextCase cases[] = {
        {12.5, ".", "12.5"},      {12.5, ",", "12,5"},       {3.0, ".", "3"},
        {0.1 + 0.2, ".", "0.3"},  {-0.5, ".", "-0.5"},       {1.0 / 3.0, ".", "0.333333333333333"},
        {1e20, ".", "1E+20"},     {0.0, ".", "0"},           {-0.0, ".", "0"},
        {25.4, ".", "25.4"},      {100.0 / 3.0, ",", "33,3333333333333"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(NumberText(c.value, QString::fromLatin1(c.sep)).toStdString(), c.expected)
            << c.value;
}

TEST(ValTest, ReadsTheLeadingNumberLikeClassicVal)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12.5", 12.5},    {"12.5mm", 12.5}, {" 1 2 3", 123.0}, {"abc", 0.0},   {"", 0.0},
        {"-3.5e2", -350.0}, {"&HFF", 255.0},  {"&O17", 15.0},   {"3,5", 3.0},   {".5", 0.5},
        {"+7", 7.0},        {"1e999", 0.0},  {"-", 0.0},        {"1.2.3", 1.2}, {"2D1", 20.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(RoundingTest, HalfToEvenAndTheWholeParts)
{
    const struct {
        double value, even, intPart, fixPart;
    } cases[] = {
        {152.5, 152, 152, 152}, {153.5, 154, 153, 153}, {-2.5, -2, -3, -2},
        {0.4, 0, 0, 0},         {2.6, 3, 2, 2},         {-2.6, -3, -3, -2},
        {0.5, 0, 0, 0},         {1.5, 2, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
        EXPECT_EQ(Int(c.value), c.intPart) << c.value;
        EXPECT_EQ(Fix(c.value), c.fixPart) << c.value;
    }
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
}

TEST(ConversionTest, FlagsAndWholeNumbersFromStoredText)
{
    EXPECT_TRUE(TextToFlag(u"True", false));
    EXPECT_TRUE(TextToFlag(u"true", false));
    EXPECT_FALSE(TextToFlag(u"FALSE", true));
    EXPECT_TRUE(TextToFlag(u"1", false));
    EXPECT_FALSE(TextToFlag(u"0", true));
    EXPECT_TRUE(TextToFlag(u"maybe", true));
    EXPECT_FALSE(TextToFlag(u"", false));

    EXPECT_EQ(TextToWholeNumber(u"1", 0), 1);
    EXPECT_EQ(TextToWholeNumber(u" 2 ", 0), 2);
    EXPECT_EQ(TextToWholeNumber(u"abc", 0), 0);
    EXPECT_EQ(TextToWholeNumber(u"1x", 0), 0);
    EXPECT_EQ(TextToWholeNumber(u"", 0), 0);
}
