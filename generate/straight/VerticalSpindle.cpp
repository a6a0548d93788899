#include "generate/straight/VerticalSpindle.h"

#include <QStringList>

namespace zq {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Replaces `find` by `with` until the line no longer holds `find`.
void ReplaceUntilGone(QString& line, const QString& find, const QString& with)
{
    while (line.contains(find))
        line.replace(find, with);
}

// The minus at `at` is the sign of a number's exponent ("1E-07" in the tool comment): a digit,
// then "E", then the minus.
bool IsExponentSign(const QString& line, qsizetype at)
{
    return at >= 2 && line[at - 1] == QLatin1Char('E') && line[at - 2].isDigit();
}

// "-0" becomes "0" unless a "-0." stands at that place or later in the line: values such as
// -0.125 keep their sign, and so does every minus zero before one of them. The sign of an
// exponent is no axis word's and stays.
void DropMinusZero(QString& line)
{
    const QString minusZero = QStringLiteral("-0");
    const QString minusZeroPoint = QStringLiteral("-0.");
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = line.indexOf(minusZero, from);
        if (at < 0)
            return;
        if (IsExponentSign(line, at) || line.indexOf(minusZeroPoint, at) >= 0) {
            from = at + 1;
        } else {
            line.remove(at, 1);
            from = at;
        }
    }
}

} // namespace

QString ConvertLineToVertical(const QString& line)
{
    // The exchange works on the line as read: a Z that came from a Y is not changed again.
    QString converted;
    converted.reserve(line.size() + 8);
    for (const QChar c : line) {
        if (c == QLatin1Char('Y'))
            converted += QLatin1Char('Z');
        else if (c == QLatin1Char('Z'))
            converted += QStringLiteral("Y-");
        else
            converted += c;
    }
    ReplaceUntilGone(converted, QStringLiteral("Y-O"), QStringLiteral("Y0"));
    ReplaceUntilGone(converted, QStringLiteral("Z-O"), QStringLiteral("Z0"));
    ReplaceUntilGone(converted, QStringLiteral("--"), QString());
    DropMinusZero(converted);
    return converted;
}

bool ConvertToHeidenhainVertical(QString& text)
{
    // The lines are those of the text followed by one CR LF: an empty text is one empty line.
    const QStringList lines = text.split(kLineBreak, Qt::KeepEmptyParts);
    QString result;
    result.reserve(text.size() + text.size() / 8 + 2);
    for (const QString& line : lines) {
        result += ConvertLineToVertical(line);
        result += kLineBreak;
    }
    text = result;
    return true;
}

} // namespace zq
