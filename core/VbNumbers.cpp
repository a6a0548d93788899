#include "core/VbNumbers.h"

#include "core/NumberText.h"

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
    if (digits == 0)
        return 0;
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
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        const char16_t u = c.unicode();
        if (u > 127)
            break;
        s += static_cast<char>(u);
    }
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
            if (d < 0 || d >= base)
                break;
            v = v * base + d;
        }
        return v;
    }
    std::string number;
    if (scanDecimal(s, 0, number) == 0)
        return 0.0;
    const double v = toDouble(number);
    return std::isfinite(v) ? v : 0.0;
}

bool TryParseLocaleNumber(QStringView text, double* value)
{
    const QString sep = GetDecimalSeparator();
    QString t = text.trimmed().toString();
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
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString text = QString::fromLatin1(buf);
    text.replace(u',', u'.'); // whatever the C library's locale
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
    const bool onlyHashes = minIntDigits == 0 && minFracDigits == 0;

    if (!std::isfinite(value))
        return NumberText(value, decimalSeparator);

    const bool negative = value < 0.0;
    // Scaled magnitude as decimal digits: the value written with 15 significant digits decides.
    std::string digits; // the magnitude times 10^fracDigits, rounded, without leading zeros
    if (value == 0.0) {
        digits = "0";
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
        // buf: d.dddddddddddddde[+-]xx
        std::string mantissa;
        mantissa += buf[0];
        mantissa.append(buf + 2, 14);
        const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
        // magnitude = mantissa * 10^(exponent - 14); scaled = magnitude * 10^fracDigits
        const int shift = exponent - 14 + fracDigits;
        if (shift >= 0) {
            digits = mantissa + std::string(static_cast<size_t>(shift), '0');
        } else {
            const int drop = -shift;
            if (drop > 15) {
                digits = "0";
            } else {
                const size_t keep = static_cast<size_t>(15 - drop);
                digits = mantissa.substr(0, keep);
                const bool roundUp = mantissa[keep] >= '5';
                if (digits.empty())
                    digits = "0";
                if (roundUp) {
                    int i = static_cast<int>(digits.size()) - 1;
                    while (i >= 0) {
                        if (digits[static_cast<size_t>(i)] == '9') {
                            digits[static_cast<size_t>(i)] = '0';
                            --i;
                        } else {
                            ++digits[static_cast<size_t>(i)];
                            break;
                        }
                    }
                    if (i < 0)
                        digits.insert(digits.begin(), '1');
                }
            }
        }
        const size_t firstNonZero = digits.find_first_not_of('0');
        digits = firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
    }
    const bool roundsToZero = digits == "0";
    if (onlyHashes && roundsToZero)
        return QString();

    if (digits.size() < static_cast<size_t>(fracDigits) + 1)
        digits.insert(0, static_cast<size_t>(fracDigits) + 1 - digits.size(), '0');
    std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(fracDigits));
    std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(fracDigits));

    // Integer part: no leading zeros beyond the "0" places of the pattern.
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    if (intPart.size() < static_cast<size_t>(minIntDigits))
        intPart.insert(0, static_cast<size_t>(minIntDigits) - intPart.size(), '0');
    // Fraction: trailing zeros of the "#" places are dropped.
    while (fracPart.size() > static_cast<size_t>(minFracDigits) && fracPart.back() == '0')
        fracPart.pop_back();

    QString text;
    if (negative)
        text += u'-';
    text += QString::fromLatin1(intPart.data(), static_cast<qsizetype>(intPart.size()));
    if (point >= 0) {
        text += decimalSeparator;
        text += QString::fromLatin1(fracPart.data(), static_cast<qsizetype>(fracPart.size()));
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
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

bool TextToFlag(QStringView text, bool defaultValue)
{
    const QStringView t = text.trimmed();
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
