#include "core/VbNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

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

// Every power of ten from 1e-300 to 1e300, both signs, in the general form and in the patterns
// the program uses, against the exact decimal value: a one and zeros, placed by the exponent
// alone (the double nearest a power of ten differs from it only beyond the 15th digit).
TEST(NumberTextTest, EveryPowerOfTenIsWrittenExactly)
{
    struct Pattern {
        const char16_t* text;
        int intZeros;    // "0" places before the point
        int fracZeros;   // "0" places after it
        int fracPlaces;  // all places after it
        bool point;
    };
    const Pattern patterns[] = {{u"###0", 1, 0, 0, false},       {u"######", 0, 0, 0, false},
                                {u"0.0000", 1, 4, 4, true},      {u"#####0.000", 1, 3, 3, true},
                                {u"0.####", 1, 0, 4, true},      {u"#0.0##", 1, 1, 3, true},
                                {u"#0.00000", 1, 5, 5, true},    {u"0", 1, 0, 0, false}};
    for (int k = -300; k <= 300; ++k) {
        const double power = std::stod("1e" + std::to_string(k));
        for (const double sign : {1.0, -1.0}) {
            const double value = sign * power;
            const std::string minus = sign < 0 ? "-" : "";
            // The general form: plain from 1e-4 to 1e14, else a mantissa of 1 and a signed
            // exponent of at least two digits.
            std::string general;
            if (k < -4 || k >= 15) {
                const std::string digits = std::to_string(std::abs(k));
                general = minus + "1E" + (k < 0 ? "-" : "+") + (digits.size() < 2 ? "0" : "") + digits;
            } else if (k >= 0) {
                general = minus + "1" + std::string(static_cast<size_t>(k), '0');
            } else {
                general = minus + "0." + std::string(static_cast<size_t>(-k - 1), '0') + "1";
            }
            ASSERT_EQ(NumberText(value, u".").toStdString(), general) << "1e" << k;

            for (const Pattern& p : patterns) {
                // The exact value to the pattern's places: whole digits and fraction digits.
                std::string whole = k >= 0 ? "1" + std::string(static_cast<size_t>(k), '0') : "";
                std::string fraction(static_cast<size_t>(p.fracPlaces), '0');
                if (k < 0 && -k <= p.fracPlaces)
                    fraction[static_cast<size_t>(-k - 1)] = '1';
                const bool zero = whole.empty() && fraction.find('1') == std::string::npos;
                while (static_cast<int>(fraction.size()) > p.fracZeros && !fraction.empty() && fraction.back() == '0')
                    fraction.pop_back();
                while (static_cast<int>(whole.size()) < p.intZeros)
                    whole.insert(whole.begin(), '0');
                std::string expected = minus + whole + (p.point ? "." + fraction : "");
                if (zero && p.intZeros == 0 && p.fracZeros == 0)
                    expected.clear();  // a pattern of only "#" writes nothing for zero
                ASSERT_EQ(FormatNumber(value, QStringView(p.text), u".").toStdString(), expected)
                    << "1e" << k << " with " << QStringView(p.text).toString().toStdString();
            }
        }
    }
}
