#include "transform/ProgramLines.h"

#include "core/VbNumbers.h"

namespace zq {

namespace {

const QChar kBlank = QLatin1Char(' ');
const QChar kCr = QLatin1Char('\r');
const QChar kLf = QLatin1Char('\n');

bool IsNumberCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == kBlank;
}

bool IsNumberStart(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-');
}

// The character right after the first occurrence of the letter; the line's first character when
// the letter is absent; a null character when there is none.
QChar CharacterAfter(const QString& line, QChar letter)
{
    const qsizetype at = line.indexOf(letter);
    const qsizetype next = at < 0 ? 0 : at + 1;
    return next < line.size() ? line.at(next) : QChar();
}

// Where the number run after the word starts and how long it is; false when the word is absent.
bool FindNumberRun(const QString& line, const QString& word, qsizetype& start, qsizetype& length)
{
    if (word.isEmpty())
        return false;
    const qsizetype at = line.indexOf(word);
    if (at < 0)
        return false;
    start = at + word.size();
    qsizetype end = start;
    while (end < line.size() && IsNumberCharacter(line.at(end)))
        ++end;
    length = end - start;
    return true;
}

// Strips one pending line as the split does: CR and LF from the front, then from the back, then
// blanks at both ends.
QString StripLine(const QString& pending)
{
    qsizetype from = 0;
    qsizetype to = pending.size();
    while (from < to && (pending.at(from) == kCr || pending.at(from) == kLf))
        ++from;
    while (to > from && (pending.at(to - 1) == kCr || pending.at(to - 1) == kLf))
        --to;
    return TrimBlanks(pending.mid(from, to - from));
}

} // namespace

QString TrimBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == kBlank)
        ++from;
    while (to > from && text.at(to - 1) == kBlank)
        --to;
    return text.mid(from, to - from);
}

ProgramLine MakeProgramLine(const QString& text, int index)
{
    return ProgramLine{TrimBlanks(text.left(4)), text, index};
}

QString MarkerForm(const QString& line)
{
    return TrimBlanks(line).toUpper();
}

void SplitProgramLines(const QString& text, ProgramLineArray& lines)
{
    lines.clear();
    qsizetype lineStart = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != kCr && i != size - 1)
            continue;
        const QString stripped = StripLine(text.mid(lineStart, i + 1 - lineStart));
        lines.append(MakeProgramLine(stripped, static_cast<int>(lines.size())));
        lineStart = i + 1;
    }
    while (!lines.isEmpty() && lines.last().Text.isEmpty())
        lines.removeLast();
}

void JoinProgramLines(QString& text, const ProgramLineArray& lines)
{
    qsizetype size = 0;
    for (const ProgramLine& line : lines)
        size += line.Text.size() + 2;
    QString joined;
    joined.reserve(size);
    for (const ProgramLine& line : lines) {
        joined += line.Text;
        joined += QLatin1String("\r\n");
    }
    text = joined;
}

bool StartsWithZ(const QString& line)
{
    return line.indexOf(QLatin1Char('Z')) == 0;
}

bool HasZWord(const QString& line)
{
    return IsNumberStart(CharacterAfter(line, QLatin1Char('Z')));
}

bool HasIJWords(const QString& line)
{
    return IsNumberStart(CharacterAfter(line, QLatin1Char('I'))) && IsNumberStart(CharacterAfter(line, QLatin1Char('J')));
}

double GetWordValue(const QString& line, const QString& word)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!FindNumberRun(line, word, start, length) || length == 0)
        return 0.0;
    // The run holds only digits, minus signs, points and blanks: Val skips the blanks and stops at
    // a second minus sign or a second point.
    return Val(QStringView(line).mid(start, length));
}

void SetWordValue(QString& line, const QString& word, double value)
{
    qsizetype start = 0;
    qsizetype length = 0;
    if (!FindNumberRun(line, word, start, length))
        return;
    line = line.left(start) + FormatNumber(value, u"0.0000", u".") + kBlank + line.mid(start + length);
}

void InsertAfterText(QString& line, const QString& search, const QString& insert)
{
    const qsizetype found = line.indexOf(search);
    const qsizetype p = found < 0 ? 0 : found + 1;  // counted from 1, 0 when absent
    const qsizetype cut = p + search.size();
    line = TrimBlanks(line.left(cut)) + insert + TrimBlanks(line.mid(cut));
}

void ReplaceText(QString& line, const QString& search, const QString& replacement)
{
    if (search.isEmpty())
        return;
    const qsizetype at = line.indexOf(search);
    if (at >= 0)
        line.replace(at, search.size(), replacement);
}

void InsertEmptyLines(int position, int count, ProgramLineArray& lines)
{
    if (count <= 0)
        return;
    const qsizetype at = qBound(qsizetype(0), qsizetype(position), lines.size());
    lines.insert(at, count, ProgramLine{QString(), QString(), -1});
}

} // namespace zq
