#pragma once
// Shared helpers of the tests of the inch external taper programs cut from the bottom up.
#include "generate/taper/TaperMember.h"
#include "TaperTestSupport.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace zq::taper::bottom_up_test {

using tapertest::LinesOf;
using tapertest::Member;

inline const TaperMember& RhIso() { return Member("WriteTaperExternalRHConventionalIsoInch"); }
inline const TaperMember& LhIso() { return Member("WriteTaperExternalLHClimbIsoInch"); }
inline const TaperMember& RhHeid() { return Member("WriteTaperExternalRHConventionalHeidenhainInch"); }
inline const TaperMember& LhHeid() { return Member("WriteTaperExternalLHClimbHeidenhainInch"); }

// The arguments in the call's order (see tapertest::MakeArgs).
inline constexpr auto& Args = tapertest::MakeArgs;

// A 7/8-14 style thread: the inputs of the one-turn examples.
inline TaperArgs OneTurnExample(qint16 Q = 1, qint16 teeth = 1)
{
    return Args(0.45, 0.5, 1.0 / 14, 32, 3000, 10, 30, 0.25, Q, teeth, 2, 1);
}

// The inputs of the ISO two-loop example; with a larger tool the straight rapid to the top loop
// would cut the deep loop's crests.
inline TaperArgs TwoLoopExample(double Rt = 0.25)
{
    return Args(0.588, 0.6575, 1.0 / 11.5, 16, 3000, 5, 10, Rt, 3, 3, 2, 2);
}

// Runs a member and expects a program.
inline TaperOutcome Written(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    TaperOutcome out = RunTaperMember(member, args, state);
    EXPECT_TRUE(out.written) << member.name << ": " << out.refusal.toStdString();
    EXPECT_FALSE(out.program.endsWith(QLatin1String("\r\n")));
    return out;
}

inline TaperOutcome Written(const TaperMember& member, const TaperArgs& args)
{
    TaperXValues state;
    return Written(member, args, state);
}

// Expects the numbered lines (1-based) of a program.
inline void ExpectLines(const QStringList& lines, const std::map<int, const char*>& expected,
                        const char* what)
{
    for (const auto& [number, text] : expected) {
        ASSERT_LE(number, lines.size()) << what;
        EXPECT_EQ(lines[number - 1].toStdString(), std::string(text)) << what << ", line " << number;
    }
}

// The value of a word (capitals followed by a number, e.g. "IX" in "CC IX-1.0242 IZ0.3830") in a
// line, matched only where the word starts ("X" is not the end of "IX"); NaN when there is none.
inline double Word(const QString& line, const QString& word)
{
    const QRegularExpression re(QStringLiteral("(?<![A-Z])") + word + QStringLiteral("(-?[0-9]+(?:\\.[0-9]*)?)"));
    const QRegularExpressionMatch m = re.match(line);
    return m.hasMatch() ? m.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

// Turns the sign of the number written after each of the words: "Y0.3830" <-> "Y-0.3830".
// Whole-number words such as "J0" are left alone (a written zero has no sign).
inline QString NegateWords(QString line, const QStringList& words)
{
    for (const QString& word : words) {
        const QRegularExpression re(QStringLiteral("(?<![A-Z])(") + word + QStringLiteral(")(-?)(?=[0-9]+\\.[0-9])"));
        QString out;
        qsizetype pos = 0;
        QRegularExpressionMatchIterator it = re.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out += line.mid(pos, m.capturedEnd(1) - pos);
            if (m.captured(2).isEmpty())
                out += QLatin1Char('-');
            pos = m.capturedEnd(0);
        }
        out += line.mid(pos);
        line = out;
    }
    return line;
}

} // namespace zq::taper::bottom_up_test
