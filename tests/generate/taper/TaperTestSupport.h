#pragma once
// Helpers every family's taper tests use: the arguments in the call's order, a member by name,
// running a member by name, and a program's lines.
#include "generate/taper/TaperMember.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zq::taper::tapertest {

// The arguments in the call's order: Rmin, Rmaj, pitch, T, N, approach feed, feed, Rt, Q, teeth,
// Zr, cycles.
inline TaperArgs MakeArgs(double Rmin, double Rmaj, double pitch, double T, qint32 N, double approachFeed,
                          double feed, double Rt, qint16 Q, qint16 teeth, double Zr, double cycles)
{
    TaperArgs a;
    a.Rmin = Rmin;
    a.Rmaj = Rmaj;
    a.pitch = pitch;
    a.T = T;
    a.N = N;
    a.approachFeed = approachFeed;
    a.feed = feed;
    a.Rt = Rt;
    a.Q = Q;
    a.teeth = teeth;
    a.Zr = Zr;
    a.cycles = cycles;
    return a;
}

// The member of that name; a name the table does not hold fails the test that asks for it.
inline const TaperMember& Member(const char* name)
{
    const TaperMember* m = FindTaperMember(QString::fromLatin1(name));
    if (m == nullptr)
        throw std::runtime_error(name);
    return *m;
}

// Runs the member of that name; a name the table does not hold fails the test and gives a refusal.
inline TaperOutcome RunMember(const char* name, const TaperArgs& args, TaperXValues& state)
{
    const TaperMember* member = FindTaperMember(QString::fromLatin1(name));
    EXPECT_NE(member, nullptr) << name;
    if (member == nullptr)
        return Refused(QStringLiteral("no member"));
    return RunTaperMember(*member, args, state);
}

inline TaperOutcome RunMember(const char* name, const TaperArgs& args)
{
    TaperXValues state;
    return RunMember(name, args, state);
}

// A program's lines (the programs join them with CR LF).
inline QStringList LinesOf(const QString& program)
{
    return program.split(QStringLiteral("\r\n"));
}

} // namespace zq::taper::tapertest
