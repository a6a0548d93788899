// The pattern formatter and the shortest number text against a plain reference of the same rule (printf's "%.14e" digits and
// string arithmetic, as the formatter was first written) on many values of every kind: values
// near ties at each number of places, tiny and huge values, carries through nines, negative
// values that round to zero, and every pattern the writers use.
#include "core/VbNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// Reads the pattern first: the count of '0' before the point is the minimum number of integer
// digits; after the point, each '0' or '#' is a place, and the position of the last '0' is the
// minimum kept. For "#0.0##" that gives 1, 3 places and 1 kept. Commas in "#,##0.00" are counted
// as neither and are never written.
QString ReferenceFormat(double value, QStringView pattern, QStringView decimalSeparator)
{
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView intPattern = point < 0 ? pattern : pattern.left(point);
    const QStringView fracPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int minIntDigits = static_cast<int>(intPattern.count(u'0'));
    int minFracDigits = 0;
    int fracDigits = 0;
    for (QChar c : fracPattern) {
        if (c == u'0') {
            ++fracDigits;
            minFracDigits = fracDigits;
        } else if (c == u'#') {
            ++fracDigits;
        }
    }
    // A pattern with no '0' writes an empty string for any value that rounds to zero (see the
    // return below).
    const bool onlyHashes = minIntDigits == 0 && minFracDigits == 0;
    const bool negative = value < 0.0;
    std::string digits;
    if (value == 0.0) {
        digits = "0";
    } else {
        char buf[64];
        // The value is cut to 15 significant digits before rounding. For 2.675: the text is
        // "2.67500000000000e+00", the mantissa is "267500000000000", and the exponent is 0. With
        // "0.00", shift = 0 - 14 + 2 = -12, keep = 3, digits = "267", and the dropped '5' rounds
        // up to "268", giving "2.68".
        std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
        std::string mantissa;
        mantissa += buf[0];
        // buf[1] is the point, skipped; the 14 digits after it follow the first.
        mantissa.append(buf + 2, 14);
        const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
        // The number of places to move so that digits becomes the value times 10^fracDigits
        // written as a whole number: zeros are appended when positive, digits dropped when
        // negative.
        const int shift = exponent - 14 + fracDigits;
        if (shift >= 0) {
            digits = mantissa + std::string(static_cast<size_t>(shift), '0');
        } else if (-shift > 15) {
            digits = "0";
        } else {
            const size_t keep = static_cast<size_t>(15 + shift);
            digits = mantissa.substr(0, keep);
            // Ties go away from zero, and only the first dropped digit of the 15-digit text
            // decides, not the exact binary value.
            const bool roundUp = mantissa[keep] >= '5';
            if (digits.empty())
                digits = "0";
            if (roundUp) {
                int i = static_cast<int>(digits.size()) - 1;
                // Carry: trailing nines become zeros, and if every digit was nine a leading 1 is
                // added. 0.99995 with "0.0000" keeps "9999", rounds up to "10000" and is written
                // "1.0000".
                for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i)
                    digits[static_cast<size_t>(i)] = '0';
                if (i >= 0)
                    ++digits[static_cast<size_t>(i)];
                else
                    digits.insert(digits.begin(), '1');
            }
        }
        const size_t firstNonZero = digits.find_first_not_of('0');
        digits = firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
    }
    if (onlyHashes && digits == "0")
        return QString();
    // Padded so that at least one digit stands before the fraction places.
    if (digits.size() < static_cast<size_t>(fracDigits) + 1)
        digits.insert(0, static_cast<size_t>(fracDigits) + 1 - digits.size(), '0');
    std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(fracDigits));
    std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(fracDigits));
    const size_t nz = intPart.find_first_not_of('0');
    // Integer zeros are stripped and then padded back only to the pattern's minimum, so "#.###"
    // writes 0.5 as ".5".
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    if (intPart.size() < static_cast<size_t>(minIntDigits))
        intPart.insert(0, static_cast<size_t>(minIntDigits) - intPart.size(), '0');
    // Trailing fraction zeros are dropped down to the kept minimum. The point is still written
    // when the fraction ends up empty, as in 1.0 with "0.####", which gives "1.".
    while (fracPart.size() > static_cast<size_t>(minFracDigits) && fracPart.back() == '0')
        fracPart.pop_back();
    QString text;
    // The sign follows value < 0.0, so -0.0 gets none, while -0.00001 that rounds to zero keeps
    // its minus.
    if (negative)
        text += u'-';
    text += QString::fromStdString(intPart);
    if (point >= 0) {
        text += decimalSeparator;
        text += QString::fromStdString(fracPart);
    }
    return text;
}

// Includes patterns with no integer '0' (".##"), a trailing point ("0.") and a comma.
const char16_t* const kPatterns[] = {u"0.0000", u"#####0.000", u"######", u"0.####", u"0.0", u"#0.0##",
                                     u"0", u"0.00", u"#.###", u"000.00000", u"#,##0.00", u"0.000000000000",
                                     u".##", u"0."};

// The shortest text as printf's "%.15g" writes it.
QString ReferenceNumberText(double value, QStringView separator)
{
    // -0.0 compares equal to 0.0, so both become "0"; %.15g alone would write "-0".
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf(u'e');
    // %.15g already writes a signed exponent of at least two digits; only the letter is changed,
    // so 1e20 becomes "1E+20".
    if (e >= 0)
        text = text.left(e) + u'E' + text.mid(e + 1);
    text.replace(u'.', separator.toString());
    return text;
}

void ExpectSame(double value)
{
    // A fatal assertion returns from this helper only, so the calling loop goes on with its next
    // value after a mismatch; the hexfloat output shows the failing value's exact bits.
    ASSERT_EQ(zq::NumberText(value, u","), ReferenceNumberText(value, u",")) << "value " << value;
    for (const char16_t* p : kPatterns) {
        const QStringView pattern(p);
        for (const char16_t* separator : {u".", u","}) {
            ASSERT_EQ(zq::FormatNumber(value, pattern, separator), ReferenceFormat(value, pattern, separator))
                << "value " << value << " (" << std::hexfloat << value << std::defaultfloat << "), pattern "
                << pattern.toString().toStdString();
        }
    }
}

TEST(NumberFormatReference, RandomCoordinatesAndTiesAgreeWithTheReference)
{
    // Fixed seeds make any failing value repeat from run to run.
    std::mt19937_64 random(20240521);
    std::uniform_real_distribution<double> coordinate(-2000.0, 2000.0);
    std::uniform_int_distribution<int> places(0, 6);
    std::uniform_int_distribution<long long> whole(-99999999, 99999999);
    for (int n = 0; n < 10000; ++n) {
        ExpectSame(coordinate(random));
        // Exact ties and their neighbours at each number of places (x.xxx5 and one bit either side).
        const double tie = (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, places(random));
        ExpectSame(tie);
        ExpectSame(std::nextafter(tie, HUGE_VAL));
        ExpectSame(std::nextafter(tie, -HUGE_VAL));
    }
}

// Every exponent from -30 to 30, with 200 random mantissas each, in both signs.
TEST(NumberFormatReference, EveryMagnitudeAgreesWithTheReference)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int exponent = -30; exponent <= 30; ++exponent) {
        for (int n = 0; n < 200; ++n) {
            const double v = mantissa(random) * std::pow(10.0, exponent);
            ExpectSame(v);
            ExpectSame(-v);
        }
    }
    // Carries through nines, values just under a half unit, zeros and the extremes.
    for (double v : {0.0, -0.0, 9.99995, 99.99995, 0.99999999999999, 999999.9999999, 0.00005, -0.00005,
                     -0.00004999, 0.000049999999999999, 7.295, 1.0005, 2.675, 1e15, 1e16, 123456789012345678.0,
                     1e300, -1e300, 4.9406564584124654e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                     0.5, -0.5, 1.5, 2.5, 0.05, 0.15, 0.25, 0.35}) {
        // For huge values such as 1e300, shift is positive, so the reference builds the entire
        // integer part as a string of about 300 digits.
        ExpectSame(v);
        ExpectSame(-v);
    }
}

} // namespace
