#pragma once
// Number conversions shared by every record, generator and window: reading numbers from text,
// writing them as text (shortest form or by a pattern such as "#####0.000") and the roundings.
#include <QString>
#include <QStringView>

namespace zq {

// Reads the leading number of a text the way the classic BASIC Val does: blanks, tabs and line
// feeds anywhere are skipped, "." is the only decimal point, an optional sign and exponent (E or D)
// are read, "&H"/"&O" prefixes read hexadecimal/octal whole numbers; reading stops at the first
// character that cannot continue the number. A text without a number gives 0. Never throws.
double Val(QStringView text);

// Converts a number typed in the user's locale (the locale separator or "." as decimal point,
// leading and trailing blanks allowed, optional sign and exponent). Returns false, leaving
// *value untouched, when the text is not a number as a whole.
bool TryParseLocaleNumber(QStringView text, double* value);

// The shortest text of a number with at most 15 significant digits and the given decimal
// separator: 12.5 -> "12.5", 3 -> "3", 0.1 + 0.2 -> "0.3", 1e20 -> "1E+20".
QString NumberText(double value, QStringView decimalSeparator);
// The same with the user's decimal separator (GetDecimalSeparator, "." when it is unknown).
QString NumberText(double value);

// Writes a number by a pattern: "0" places are always written, "#" places only when significant;
// the integer part is never cut; the fraction gets as many digits as the pattern has places after
// its point (trailing "#" places drop trailing zeros, the point itself is always written); ties
// round away from zero, decided on the value written with 15 significant digits; a negative value
// that rounds to zero keeps its "-", an exact zero (also -0.0) is written without it; a pattern made
// only of "#" writes nothing for a value that rounds to zero.
QString FormatNumber(double value, QStringView pattern, QStringView decimalSeparator);
// The same with the user's decimal separator (GetDecimalSeparator, "." when it is unknown).
QString FormatNumber(double value, QStringView pattern);

// Rounds to the nearest whole number, a half going to the even number (152.5 -> 152, 153.5 -> 154).
double RoundHalfEven(double value);
// Largest whole number not above the value (Int(-2.5) = -3).
double Int(double value);
// The whole part, cut toward zero (Fix(-2.5) = -2).
double Fix(double value);
// Rounds to the nearest whole number a half going to the even number, clamped into 32 bits;
// NaN gives 0.
int RoundToInt(double value);

// Reads a flag stored as text: "True"/"False" in any case, or a number (non-zero is true).
// Anything else gives the default.
bool TextToFlag(QStringView text, bool defaultValue);

// Reads a whole number stored as text ("1", " 2 ", "1.6" -> 2). Anything that is not a number gives
// the default.
int TextToWholeNumber(QStringView text, int defaultValue);

} // namespace zq
