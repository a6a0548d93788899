#pragma once
// Shared inputs and helpers of the tests of the external inch taper programs cut from the top down.
#include "generate/taper/TaperMember.h"
#include "TaperTestSupport.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace zq::taper::inchtdtest {

inline constexpr const char* kRhIso = "WriteTaperExternalRHClimbIsoInch";
inline constexpr const char* kRhConv = "WriteTaperExternalRHClimbHeidenhainInch";
inline constexpr const char* kLhIso = "WriteTaperExternalLHConventionalIsoInch";
inline constexpr const char* kLhConv = "WriteTaperExternalLHConventionalHeidenhainInch";

// A right-hand climb thread: root radius 0.45 in, major 0.5 in, 14 threads per inch, taper 1/32,
// a 0.5 in cutter.
inline TaperArgs RightClimbExample(qint16 q)
{
    TaperArgs a;
    a.Rmin = 0.45; a.Rmaj = 0.5; a.pitch = 1.0 / 14.0; a.T = 32; a.N = 3000;
    a.approachFeed = 10; a.feed = 30; a.Rt = 0.25; a.Q = q; a.teeth = 1; a.Zr = 2; a.cycles = 1;
    return a;
}

// The same family with two loops two pitches apart: root 0.5 in, major 0.55 in, taper 1/16, a
// 12 mm cutter.
inline TaperArgs TwoLoopExample()
{
    TaperArgs a;
    a.Rmin = 0.5; a.Rmaj = 0.55; a.pitch = 1.0 / 14.0; a.T = 16; a.N = 3000;
    a.approachFeed = 5; a.feed = 10; a.Rt = 6.0 / 25.4; a.Q = 3; a.teeth = 2; a.Zr = 2; a.cycles = 1;
    return a;
}

// A left-hand conventional thread: root 0.37 in, major 0.42 in, 14 threads per inch, taper 1/16,
// a 0.6 in cutter.
inline TaperArgs LeftConventionalExample(qint16 q)
{
    TaperArgs a;
    a.Rmin = 0.37; a.Rmaj = 0.42; a.pitch = 1.0 / 14.0; a.T = 16; a.N = 3000;
    a.approachFeed = 3; a.feed = 10; a.Rt = 0.3; a.Q = q; a.teeth = 2; a.Zr = 2; a.cycles = 1;
    return a;
}

using tapertest::RunMember;
inline constexpr auto& Lines = tapertest::LinesOf;

// Writes a number word negated, as text: "Y-0.3814" <-> "Y0.3814". Words without a decimal
// point (the literal "J0", "Y0Z0") are left alone.
inline QString NegateWords(QString text, const QRegularExpression& words)
{
    QString out;
    qsizetype last = 0;
    auto it = words.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart(2) - last);
        const QString number = m.captured(2);
        out += number.startsWith(QLatin1Char('-')) ? number.mid(1) : QStringLiteral("-") + number;
        last = m.capturedEnd(2);
    }
    out += text.mid(last);
    return out;
}

inline QString Swap(QString text, const QString& a, const QString& b)
{
    const QString marker = QStringLiteral("\x01");
    text.replace(a, marker);
    text.replace(b, a);
    text.replace(marker, b);
    return text;
}

} // namespace zq::taper::inchtdtest
