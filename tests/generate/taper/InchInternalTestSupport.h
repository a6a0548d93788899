#pragma once
// Shared pieces of the tests of the internal conical-thread programs in inches.
#include "generate/taper/EntryArcFit.h"
#include "generate/taper/TaperMember.h"
#include "TaperTestSupport.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace zq::taper::inchtest {

// An expected program written with "\n" between lines, as the programs join them: CR LF.
inline QString Crlf(const char* text)
{
    return QString::fromLatin1(text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

inline constexpr auto& Lines = tapertest::LinesOf;

// The entry-arc radius t and start clearance s that the internal dispatch computes for these
// radii (inches): s starts as Rmin - Rt, is fitted, and t follows from the fitted s.
struct EntryArc {
    double t = 0.0;
    double s = 0.0;
};
inline EntryArc DispatchedEntryArc(double Rmin, double Rmaj, double Rt)
{
    double major = 2 * Rmaj, minor = 2 * Rmin, tool = 2 * Rt;
    double s = Rmin - Rt;
    FitEntryArcClearance(major, minor, tool, s, 0);
    const double u = Rmin - s;
    const double t = (Rmaj + Rt - std::sqrt((Rmaj - 2 * u) * 2 * Rt + Rt * Rt - Rmaj * Rmaj + 2 * u * u)) / 2;
    return {t, s};
}

// The thread of the worked example: 0.84 in major diameter, 14 threads per inch, taper 1/32,
// a 0.5 in tool; t and s as the dispatch gives them.
inline TaperArgs WorkedExampleArgs(qint16 Q = 1, qint16 teeth = 0)
{
    TaperArgs a;
    a.Rmaj = 0.42;
    a.Rmin = 0.36285;
    a.Rt = 0.25;
    a.pitch = 1.0 / 14;
    a.T = 32;
    a.N = 3000;
    a.approachFeed = 4;
    a.feed = 12;
    a.Zr = 2;
    a.cycles = 1;
    a.Q = Q;
    a.teeth = teeth;
    const EntryArc e = DispatchedEntryArc(a.Rmin, a.Rmaj, a.Rt);
    a.t = e.t;
    a.s = e.s;
    return a;
}

// The same thread with a 0.16 in tool, small enough for the clearance to reach its cap.
inline TaperArgs SmallToolArgs(qint16 Q)
{
    TaperArgs a = WorkedExampleArgs(Q);
    a.Rt = 0.08;
    a.N = 2500;
    a.approachFeed = 5.5;
    a.feed = 16.25;
    a.Zr = 1.5;
    a.cycles = 2;
    const EntryArc e = DispatchedEntryArc(a.Rmin, a.Rmaj, a.Rt);
    a.t = e.t;
    a.s = e.s;
    return a;
}

using tapertest::Member;

inline TaperOutcome RunInch(const char* name, const TaperArgs& args, TaperXValues& state)
{
    return RunTaperMember(Member(name), args, state);
}

inline TaperOutcome RunInch(const char* name, const TaperArgs& args)
{
    TaperXValues state;
    return RunInch(name, args, state);
}

// The value of a word such as "X" or "IZ" in a program line (the first occurrence not preceded
// by a letter and followed by a number), or NaN.
inline double WordValue(const QString& line, const char* word)
{
    const QRegularExpression re(QStringLiteral("(?<![A-Z])%1(-?[0-9]+\\.?[0-9]*)").arg(QLatin1String(word)));
    const QRegularExpressionMatch m = re.match(line);
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// The eight members: top-down first (right conventional, left climb), then bottom-up (right
// climb, left conventional); ISO then conversational.
struct MemberPair {
    const char* right;
    const char* left;
    bool topDown;
    bool heidenhain;
};
inline constexpr MemberPair kMirrorPairs[] = {
    {"WriteTaperInternalRHConventionalIsoInch", "WriteTaperInternalLHClimbIsoInch", true, false},
    {"WriteTaperInternalRHConventionalHeidenhainInch", "WriteTaperInternalLHClimbHeidenhainInch", true, true},
    {"WriteTaperInternalRHClimbIsoInch", "WriteTaperInternalLHConventionalIsoInch", false, false},
    {"WriteTaperInternalRHClimbHeidenhainInch", "WriteTaperInternalLHConventionalHeidenhainInch", false, true},
};

} // namespace zq::taper::inchtest
