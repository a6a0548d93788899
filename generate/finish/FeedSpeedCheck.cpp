#include "generate/finish/FeedSpeedCheck.h"

#include "core/ProgramMessages.h"
#include "core/Version.h"

#include <QLocale>

namespace zq {

namespace {

bool IsLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+';
}

// The line without its comments: text in brackets or quotes, and everything after ";". What a
// comment hides is replaced by blanks, so the words around it stay apart.
QString WithoutComments(QStringView line)
{
    QString code;
    code.reserve(line.size());
    QChar closing;
    for (const QChar c : line) {
        if (!closing.isNull()) {
            if (c == closing)
                closing = QChar();
            code += u' ';
            continue;
        }
        if (c == u';')
            break;
        if (c == u'(') {
            closing = u')';
            code += u' ';
        } else if (c == u'"') {
            closing = u'"';
            code += u' ';
        } else {
            code += c;
        }
    }
    return code;
}

// The first bare, zero or negative F or S word of one line (its comments already removed).
std::optional<QString> UnsafeWordOfLine(const QString& code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c != u'F' && c != u'S')
            continue;
        if (i > 0 && IsLetter(code[i - 1]))
            continue;  // inside a word ("%MPF100", "MSG")
        if (i + 1 < code.size() && IsLetter(code[i + 1]))
            continue;  // a named word ("FMAX")
        qsizetype end = i + 1;
        while (end < code.size() && IsNumberChar(code[end]))
            ++end;
        const QString number = code.mid(i + 1, end - i - 1);
        bool ok = false;
        const double value = QLocale::c().toDouble(number, &ok);
        if (!ok || !(value > 0))
            return code.mid(i, end - i);
        i = end - 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<UnsafeWord> FindUnsafeFeedOrSpeed(const QString& program)
{
    // A line ends at CR LF, at a CR or at a LF alone.
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < program.size()) {
        qsizetype end = start;
        while (end < program.size() && program[end] != u'\r' && program[end] != u'\n')
            ++end;
        ++lineNumber;
        if (const std::optional<QString> word = UnsafeWordOfLine(WithoutComments(QStringView(program).mid(start, end - start))))
            return UnsafeWord{*word, lineNumber};
        if (end + 1 < program.size() && program[end] == u'\r' && program[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<Refusal> CheckProgramFeedsAndSpeeds(const QString& program)
{
    const std::optional<UnsafeWord> unsafe = FindUnsafeFeedOrSpeed(program);
    if (!unsafe)
        return std::nullopt;
    return Refusal{Message(Msg::FeedOrSpeedNotAboveZero).arg(unsafe->word, QString::number(unsafe->line)),
                   MessageIcon::Critical, GetProductName(), static_cast<int>(Msg::FeedOrSpeedNotAboveZero)};
}

} // namespace zq
