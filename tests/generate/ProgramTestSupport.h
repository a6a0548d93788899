#pragma once
// Helpers for comparing program texts line by line.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace zq::test {

// The lines of a program text, split at CR LF only.
QStringList ProgramLinesOf(const QString& text);
// Joins lines with CR LF, none after the last.
QString JoinProgram(const std::vector<const char*>& lines);

} // namespace zq::test
