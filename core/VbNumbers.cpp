#include "core/VbNumbers.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace zq {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QString separatorOrPeriod()
{
    const QString sep = GetDecimalSeparator();
    // An empty separator falls back to a period, so the default formatters never write an empty
    // one.
    return sep.isEmpty() ? QStringLiteral(".") : sep;
}

// Reads a plain decimal number "[+-]digits[.digits][(E|e|D|d)[+-]digits]" from an ASCII string;
// returns the number of characters used (0 when there is no number).
size_t scanDecimal(const std::string& s, size_t pos, std::string& out)
{
    const size_t start = pos;
    out.clear();
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        out += s[pos++];
    size_t digits = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        out += s[pos++];
        ++digits;
    }
    if (pos < s.size() && s[pos] == '.') {
        out += s[pos++];
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            out += s[pos++];
            ++digits;
        }
    }
    // A sign or a lone period without any digit is no number, so "-" and "." give 0 characters
    // used.
    if (digits == 0)
        return 0;
    // D is accepted as an exponent letter and written as "e", so "1D3" becomes "1e3"; an exponent
    // with no digits is not taken, and "2E" uses only the "2".
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
        size_t p = pos + 1;
        std::string exp = "e";
        if (p < s.size() && (s[p] == '+' || s[p] == '-'))
            exp += s[p++];
        size_t expDigits = 0;
        while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
            exp += s[p++];
            ++expDigits;
        }
        if (expDigits > 0) {
            out += exp;
            pos = p;
        }
    }
    return pos - start;
}

// Locale-independent conversion of a text made by scanDecimal.
double toDouble(const std::string& s)
{
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+')
        ++first;
    double v = 0.0;
    const auto result = std::from_chars(first, last, v);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large gives infinity (refused by the callers), too small gives zero.
        const bool tiny = s.find("e-") != std::string::npos;
        const bool neg = !s.empty() && s[0] == '-';
        if (tiny)
            return neg ? -0.0 : 0.0;
        return neg ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

} // namespace

double Val(QStringView text)
{
    // Keep only what can make up a number, skipping blanks as the classic Val does.
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    // Blanks are dropped even inside the number, so " 1 2.5" reads as 12.5; the first non-ASCII
    // character ends the text.
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        const char16_t u = c.unicode();
        if (u > 127)
            break;
        s += static_cast<char>(u);
    }
    // An "&" prefix picks a radix: "&H1F" is hexadecimal 31, "&O17" and "&17" octal 15; any other
    // letter after "&" gives 0.
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        int base = 0;
        size_t pos = 2;
        if (kind == 'H')
            base = 16;
        else if (kind == 'O')
            base = 8;
        else if (std::isdigit(static_cast<unsigned char>(s[1]))) {
            base = 8;
            pos = 1;
        }
        if (base == 0)
            return 0.0;
        double v = 0.0;
        for (; pos < s.size(); ++pos) {
            const char ch = s[pos];
            int d = -1;
            if (ch >= '0' && ch <= '9')
                d = ch - '0';
            else if (base == 16 && ch >= 'a' && ch <= 'f')
                d = ch - 'a' + 10;
            else if (base == 16 && ch >= 'A' && ch <= 'F')
                d = ch - 'A' + 10;
            // The first character that is not a digit of the radix ends the number; what was read
            // so far is the result, with no sign.
            if (d < 0 || d >= base)
                break;
            v = v * base + d;
        }
        return v;
    }
    std::string number;
    // Only the leading number counts: "12abc" gives 12 and "abc" gives 0.
    if (scanDecimal(s, 0, number) == 0)
        return 0.0;
    const double v = toDouble(number);
    return std::isfinite(v) ? v : 0.0;
}

bool TryParseLocaleNumber(QStringView text, double* value)
{
    const QString sep = GetDecimalSeparator();
    QString t = text.trimmed().toString();
    // The locale's separator becomes a period before scanning, so in a comma locale "1,5" reads as
    // 1.5.
    if (!sep.isEmpty() && sep != QStringLiteral("."))
        t.replace(sep, QStringLiteral("."));
    std::string s;
    for (QChar c : t) {
        if (c.unicode() > 127)
            return false;
        s += static_cast<char>(c.unicode());
    }
    std::string number;
    const size_t used = scanDecimal(s, 0, number);
    // The whole trimmed text must be the number: "1.5x" or "1.5 2" is refused rather than read in
    // part.
    if (used == 0 || used != s.size())
        return false;
    const double v = toDouble(number);
    if (!std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

QString NumberText(double value, QStringView decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0.0)
        return QStringLiteral("0");
    // The digits of printf's "%.15g", without the C library's locale.
    char buf[64];
    // Example: 0.1 gives "0.1", 1.0/3 gives "0.333333333333333", and 1e20 gives "1e+20", which the
    // next step turns into "1E+20".
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buf, written.ptr - buf);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // Exponent form: mantissa, "E", sign and at least two exponent digits ("1E+20", "1E-05").
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        text = mantissa + u'E' + exponent;
    }
    text.replace(u'.', decimalSeparator.toString());
    return text;
}

QString NumberText(double value)
{
    return NumberText(value, separatorOrPeriod());
}

QString FormatNumber(double value, QStringView pattern, QStringView decimalSeparator)
{
    // Split the pattern into its integer and fraction places.
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView intPattern = point < 0 ? pattern : pattern.left(point);
    const QStringView fracPattern = point < 0 ? QStringView() : pattern.mid(point + 1);
    const qsizetype minIntDigits = intPattern.count(u'0');
    qsizetype minFracDigits = 0;
    qsizetype fracDigits = 0;
    for (QChar c : fracPattern) {
        if (c == u'0') {
            ++fracDigits;
            minFracDigits = fracDigits;
        } else if (c == u'#') {
            ++fracDigits;
        }
    }
    const bool onlyHashes = minIntDigits == 0 && minFracDigits == 0;

    if (!std::isfinite(value))
        return NumberText(value, decimalSeparator);

    const bool negative = value < 0.0;
    // The magnitude times 10^fracDigits, rounded, as `digits` followed by `zeros` zeros; the
    // value written with 15 significant digits decides the rounding.
    char digits[16];
    qsizetype length = 1;
    qsizetype zeros = 0;
    digits[0] = '0';
    if (value != 0.0) {
        // d.dddddddddddddde[+-]xx: the same digits as printf's "%.14e", without the C locale.
        char buf[32];
        const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
        const char* e = written.ptr;
        while (*(e - 1) != 'e')
            --e;
        int exponent = 0;
        std::from_chars(*e == '+' ? e + 1 : e, written.ptr, exponent);
        char mantissa[15];
        mantissa[0] = buf[0];
        std::memcpy(mantissa + 1, buf + 2, 14);
        // The 15 digits times 10^shift are the value scaled by 10^fracDigits: a positive shift
        // adds whole zeros, a negative one drops that many digits, and below -15 the single "0"
        // set above stays.
        const qsizetype shift = exponent - 14 + fracDigits;
        if (shift >= 0) {
            std::memcpy(digits, mantissa, 15);
            length = 15;
            zeros = shift;
        } else if (-shift <= 15) {
            // Example: 2.5 with "0.0#" has exponent 0 and fracDigits 2, so shift is -12, the
            // digits "250" are kept and mantissa[3], a '0', asks for no round-up.
            const qsizetype keep = 15 + shift;
            if (keep > 0) {
                std::memcpy(digits, mantissa, static_cast<size_t>(keep));
                length = keep;
            }
            // Half-up on the first dropped digit: carries ripple through trailing nines and all
            // nines grow by a digit, so "999" becomes "1000"; with keep 0 that digit alone turns
            // "0" into "1".
            if (mantissa[keep] >= '5') {
                qsizetype i = length - 1;
                for (; i >= 0 && digits[i] == '9'; --i)
                    digits[i] = '0';
                if (i >= 0) {
                    ++digits[i];
                } else {
                    std::memmove(digits + 1, digits, static_cast<size_t>(length));
                    digits[0] = '1';
                    ++length;
                }
            }
        }
    }
    const bool roundsToZero = length == 1 && digits[0] == '0';
    // Example: 0.004 with "#.##" keeps no digit, the dropped '4' does not round up, and the result
    // is the empty text.
    if (onlyHashes && roundsToZero)
        return QString();

    // The scaled digits, padded on the left to one whole place: lead zeros, digits, zeros.
    const qsizetype lead = std::max<qsizetype>(0, fracDigits + 1 - (length + zeros));
    const qsizetype total = lead + length + zeros;
    const auto digitAt = [&](qsizetype i) {
        return i >= lead && i < lead + length ? digits[i - lead] : '0';
    };
    const qsizetype intEnd = total - fracDigits;
    // Integer part: no leading zeros beyond the "0" places of the pattern.
    qsizetype intStart = 0;
    // Leading zeros are skipped here and restored by intPad only as far as the pattern's '0'
    // places ask, so 0.05 with "#.00" writes ".05".
    while (intStart < intEnd && digitAt(intStart) == '0')
        ++intStart;
    const qsizetype intPad = std::max<qsizetype>(0, minIntDigits - (intEnd - intStart));
    // Fraction: trailing zeros of the "#" places are dropped.
    qsizetype fracLength = fracDigits;
    // Trailing zeros go only down to the last required place: 2.5 with "0.0#" writes "2.5", not
    // "2.50".
    while (fracLength > minFracDigits && digitAt(intEnd + fracLength - 1) == '0')
        --fracLength;

    const qsizetype size = (negative ? 1 : 0) + intPad + (intEnd - intStart)
        + (point >= 0 ? decimalSeparator.size() + fracLength : 0);
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    if (negative)
        *out++ = u'-';
    for (qsizetype i = 0; i < intPad; ++i)
        *out++ = u'0';
    for (qsizetype i = intStart; i < intEnd; ++i)
        *out++ = QLatin1Char(digitAt(i));
    if (point >= 0) {
        for (QChar c : decimalSeparator)
            *out++ = c;
        for (qsizetype i = 0; i < fracLength; ++i)
            *out++ = QLatin1Char(digitAt(intEnd + i));
    }
    return text;
}

QString FormatNumber(double value, QStringView pattern)
{
    return FormatNumber(value, pattern, separatorOrPeriod());
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    // On an exact half the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2
    // because fmod(-3, 2) is -1.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double Int(double value)
{
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

int RoundToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double r = RoundHalfEven(value);
    // Results beyond int's range are clamped to its ends instead of overflowing the cast.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

bool TextToFlag(QStringView text, bool defaultValue)
{
    const QStringView t = text.trimmed();
    // The words True and False in any letter case come first; then any number that parses is true
    // when nonzero, and other text gives the default.
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    double v = 0;
    if (TryParseLocaleNumber(t, &v))
        return v != 0.0;
    return defaultValue;
}

int TextToWholeNumber(QStringView text, int defaultValue)
{
    double v = 0;
    if (!TryParseLocaleNumber(text, &v))
        return defaultValue;
    return RoundToInt(v);
}

} // namespace zq
