/*
 * Picks the decimal separator, a process-wide override when one is set or else the system
 * locale's, and cleans typed number text with it. NormalizeNumericText and LocalToPeriodDecimal
 * both read GetDecimalSeparator, so pinning an override changes what both produce.
 */
#include "core/NumberText.h"

#include <QLocale>

namespace zq {

namespace {
std::optional<QString>& separatorOverride()
{
    // Function-local static: created on first use and shared by every caller.
    static std::optional<QString> value;
    return value;
}
} // namespace

QString GetDecimalSeparator()
{
    if (separatorOverride())
        return *separatorOverride();
    return QLocale::system().decimalPoint();
}

void SetDecimalSeparatorOverride(std::optional<QString> separator)
{
    separatorOverride() = std::move(separator);
}

QString SanitizeNumericText(const QString& text, const QString& find, const QString& repl)
{
    QString s = text.trimmed();
    if (!find.isEmpty())
        s.replace(find, repl);
    // An empty repl leaves no separator to keep, so any last character that is not a digit is
    // dropped.
    if (repl.isEmpty()) {
        if (!s.isEmpty() && !s.back().isDigit())
            s.chop(1);
        return s;
    }
    // Example with find "," and repl ".": "1,," becomes "1..", this step leaves "1.", and the
    // checks below keep its one trailing separator.
    if (s.endsWith(repl + repl))
        s.chop(1);
    if (s.count(repl) >= 2 && s.endsWith(repl))
        s.chop(1);
    if (!s.isEmpty()) {
        const QChar last = s.back();
        const bool digit = last >= u'0' && last <= u'9';
        if (!digit && !s.endsWith(repl))
            s.chop(1);
    }
    return s;
}

QString NormalizeNumericText(const QString& text)
{
    const QString sep = GetDecimalSeparator();
    QString t = text;
    if (sep == QStringLiteral(","))
        t = SanitizeNumericText(text, QStringLiteral("."), QStringLiteral(","));
    else if (sep == QStringLiteral("."))
        t = SanitizeNumericText(text, QStringLiteral(","), QStringLiteral("."));
    return t.trimmed();
}

QString LocalToPeriodDecimal(const QString& text)
{
    QString s = text.trimmed();
    if (GetDecimalSeparator() == QStringLiteral(","))
        s.replace(u',', u'.');
    return s;
}

} // namespace zq
