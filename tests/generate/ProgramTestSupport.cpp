/*
 * Splits program texts at CR LF and joins expected lines with CR LF, so tests can compare whole
 * texts.
 */
#include "tests/generate/ProgramTestSupport.h"

namespace zq::test {

QStringList ProgramLinesOf(const QString& text)
{
    // A trailing CR LF would leave an empty last element, and a bare LF stays inside a line.
    return text.split(QStringLiteral("\r\n"));
}

QString JoinProgram(const std::vector<const char*>& lines)
{
    QStringList list;
    for (const char* line : lines)
        list << QString::fromLatin1(line);
    return list.join(QStringLiteral("\r\n"));
}

} // namespace zq::test
