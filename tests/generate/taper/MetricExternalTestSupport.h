#pragma once
// Helpers of the external metric taper tests: argument sets, running a member by name, and
// comparing programs line by line.
#include "core/NumberText.h"
#include "generate/taper/TaperMember.h"
#include "TaperTestSupport.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace zq::taper::test {

// The programs are written with a "." in these tests.
class MetricExternalTaper : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparatorOverride(QStringLiteral(".")); }
    void TearDown() override { SetDecimalSeparatorOverride(std::nullopt); }
};

using tapertest::LinesOf;
using tapertest::MakeArgs;
using tapertest::RunMember;

inline QString Join(const std::vector<const char*>& lines)
{
    QStringList list;
    for (const char* line : lines)
        list << QString::fromLatin1(line);
    return list.join(QStringLiteral("\r\n"));
}

// Compares two programs line by line (a readable failure), then as a whole (CR LF, nothing after
// the last line).
inline void ExpectProgram(const QString& actual, const QString& expected)
{
    const QStringList a = LinesOf(actual);
    const QStringList e = LinesOf(expected);
    for (qsizetype i = 0; i < std::min(a.size(), e.size()); ++i)
        EXPECT_EQ(a[i].toStdString(), e[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(a.size(), e.size());
    EXPECT_EQ(actual, expected);
}

// Expects the lines at the given 1-based numbers.
inline void ExpectLinesAt(const QString& program, const std::vector<std::pair<int, const char*>>& lines)
{
    const QStringList a = LinesOf(program);
    for (const auto& [number, text] : lines) {
        ASSERT_LE(number, a.size()) << text;
        EXPECT_EQ(a[number - 1].toStdString(), std::string(text)) << "line " << number;
    }
}

// The ISO program of the mirror twin, from the words: G41/G42 and G02/G03 swap, and every Y and J
// word with a number (not the literal "Y0" and "J0") changes sign. Line 2 is left as it is.
inline QString MirrorIsoWords(const QString& program)
{
    QStringList out;
    for (const QString& line : LinesOf(program)) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString& w : words) {
            if (w == QLatin1String("G41")) w = QStringLiteral("G42");
            else if (w == QLatin1String("G42")) w = QStringLiteral("G41");
            else if (w == QLatin1String("G02")) w = QStringLiteral("G03");
            else if (w == QLatin1String("G03")) w = QStringLiteral("G02");
            else if ((w.startsWith(QLatin1Char('Y')) || w.startsWith(QLatin1Char('J'))) && w.contains(QLatin1Char('.'))
                     && !w.contains(QLatin1Char('Z'))) {
                if (w.size() > 1 && w[1] == QLatin1Char('-'))
                    w.remove(1, 1);
                else
                    w.insert(1, QLatin1Char('-'));
            }
        }
        out << words.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral("\r\n"));
}

} // namespace zq::taper::test
