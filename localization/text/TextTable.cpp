/*
 * Parses a pack's text table into a hash from text number to text, recording one readable fault
 * per bad line instead of stopping. ParseTextTable splits the bytes on LF, strips a trailing CR,
 * skips comment and empty lines, decodes each line as UTF-8 and splits it at the first TAB into a
 * positive decimal number and a quoted text. ReadQuoted then checks the quotes and resolves the
 * escapes. A line that fails any check is reported and left out, so the returned table may be
 * partial alongside its errors.
 */
#include "localization/text/TextTable.h"

#include <QStringDecoder>

namespace zq::lang {

namespace {

// Reads the quoted text that starts at position `start` of the line; returns false with a reason
// when the quotes or an escape are wrong.
bool ReadQuoted(const QString& line, qsizetype start, QString* text, QString* reason)
{
    if (start >= line.size() || line[start] != QLatin1Char('"')) {
        *reason = QStringLiteral("the text must start with a double quote after the TAB");
        return false;
    }
    text->clear();
    qsizetype i = start + 1;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            // The closing quote must be the last character of the line; anything after it refuses
            // the whole line.
            if (i + 1 != line.size()) {
                *reason = QStringLiteral("characters after the closing double quote");
                return false;
            }
            return true;
        }
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= line.size()) {
                *reason = QStringLiteral("a backslash at the end of the line");
                return false;
            }
            const QChar escaped = line[i + 1];
            if (escaped == QLatin1Char('"') || escaped == QLatin1Char('\\'))
                text->append(escaped);
            else if (escaped == QLatin1Char('n'))
                text->append(QLatin1Char('\n'));
            else {
                *reason = QStringLiteral("unknown escape \\%1").arg(escaped);
                return false;
            }
            // Skips the backslash and its escaped character together.
            i += 2;
            continue;
        }
        text->append(c);
        ++i;
    }
    *reason = QStringLiteral("the closing double quote is missing");
    return false;
}

} // namespace

TextTable ParseTextTable(const QByteArray& utf8)
{
    TextTable table;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Fault line numbers are 1-based and count comment and empty lines too.
    const QList<QByteArray> lines = utf8.split('\n');
    int lineNumber = 0;
    for (QByteArray raw : lines) {
        ++lineNumber;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (raw.isEmpty() || raw.startsWith('#'))
            continue;
        const auto fault = [&](const QString& reason) {
            table.errors.append(QStringLiteral("line %1: %2").arg(lineNumber).arg(reason));
        };
        const QString line = decoder.decode(raw);
        if (decoder.hasError()) {
            fault(QStringLiteral("not UTF-8 text"));
            // Clearing the decoder state keeps one bad line from affecting the decoding of the
            // next.
            decoder.resetState();
            continue;
        }
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Refuses both a missing TAB (-1) and an empty number (TAB at position 0).
        if (tab <= 0) {
            fault(QStringLiteral("expected the number, a TAB and the text"));
            continue;
        }
        const QString numberText = line.left(tab);
        bool isNumber = false;
        const int id = numberText.toInt(&isNumber);
        // toInt accepts a leading '+', which is refused here; for example "+5" and "0" fail while
        // "12" passes.
        if (!isNumber || id <= 0 || numberText.front() == QLatin1Char('+')) {
            fault(QStringLiteral("\"%1\" is no text number").arg(numberText));
            continue;
        }
        QString text;
        QString reason;
        if (!ReadQuoted(line, tab + 1, &text, &reason)) {
            fault(reason);
            continue;
        }
        // The first line with a number keeps it; each later duplicate is reported and dropped.
        if (table.texts.contains(id)) {
            fault(QStringLiteral("the number %1 appears twice").arg(id));
            continue;
        }
        table.texts.insert(id, text);
    }
    return table;
}

} // namespace zq::lang
