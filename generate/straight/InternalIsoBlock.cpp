// Internal cylindrical thread, ISO code. Every cycle: a compensated move from the thread axis to
// the entry point, a quarter-circle entry arc that meets the thread tangentially, one helical turn
// of one pitch, a quarter-circle exit arc and a rapid return to the axis with the compensation
// cancelled. All moves after the start move are incremental.
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"

#include <cmath>

namespace zq {

namespace {

struct IsoMemberWords {
    const char* header;      // program-name line up to the cycle count
    const char* compensation;
    const char* arc;
    double sideSign;         // sign of the entry point's Y (and of the return move's Y)
    const char* entryArcY;   // blank(s) before the entry arc's Y
    const char* helixCentre; // blank(s) and sign before the helix centre distance
};

IsoMemberWords WordsOf(StraightMember member, bool inch)
{
    switch (member) {
    case StraightMember::RightConventional:
        return {"O0001 (ZQINRH CONVENTIONAL  CYCLES= ", "G42", "G02", 1.0, " Y", " I-"};
    case StraightMember::RightClimb:
        return {inch ? "O0001 (ZQINRH CLIMB  Operation.Cycles= " : "O0001 (ZQINRH CLIMB  Cycles= ",
                "G41", "G03", -1.0, "  Y", "  I-"};
    case StraightMember::LeftConventional:
        return {"O0001 (ZQINLH CONVENTIONAL CYCLES= ", "G42", "G02", 1.0, " Y", " I-"};
    case StraightMember::LeftClimb:
        break;
    }
    return {"O0001 (ZQINLH CLIMB CYCLES= ", "G41", "G03", -1.0, " Y", " I-"};
}

} // namespace

void WriteInternalIsoBlock(const StraightInputs& in, const StraightGeometry& g, StraightMember member,
                           const ProgramNumbers& n, ProgramLines& lines)
{
    const IsoMemberWords w = WordsOf(member, n.IsInch());
    const QLatin1String arc(w.arc);
    const bool downward = IsDownwardMember(in.EI, member);
    const double zSign = downward ? -1.0 : 1.0;      // Z of the arcs, the helix and the steps
    const double entryY = w.sideSign * g.EntryStartY;
    const double arcY = -w.sideSign * g.Re_RadiusOfTangentEntrance;
    const double re = g.Re_RadiusOfTangentEntrance;
    const bool continuous = in.PathType == kPathContinues;

    lines.Replace(QStringLiteral("%"));
    lines.Add(QLatin1String(w.header) + n.Cycles(in.CYCLES) + QLatin1Char(')'));
    lines.Add(QStringLiteral("G90 G00 G57 X0 Y0"));
    lines.Add(QLatin1String("G43 H10 Z0 M3 S") + n.WholeSpindleSpeed(in.N_SpindleSpeed));
    // Both forms print the start depth with its sign reversed; only a downward member can have
    // a start depth of zero or below.
    const double startZ = downward && !(static_cast<float>(g.StartDepth) > 0) ? std::abs(g.StartDepth)
                                                                               : -g.StartDepth;
    lines.Add(QLatin1String("G91 G00 X0 Y0 Z") + n.Length(startZ));

    const qint32 cycles = in.CYCLES;
    for (qint32 i = 1; i <= cycles; ++i) {
        if (!continuous || i == 1) {
            // With a positive clearance the entry runs at rapid traverse (the G00 still in force).
            const QString target = QLatin1String(" D60 X") + n.Length(g.EntryStartX)
                                   + QLatin1String(" Y") + n.Length(entryY) + QLatin1String(" Z0");
            if (static_cast<float>(in.CL_Clearance) > 0)
                lines.Add(QLatin1String(w.compensation) + target);
            else
                lines.Add(QLatin1String("G01 ") + QLatin1String(w.compensation) + target
                          + QLatin1String(" F") + n.Feed(g.ApproachFeed));
            lines.Add(QLatin1String("G91 ") + arc + QLatin1String(" X") + n.Length(re)
                      + QLatin1String(w.entryArcY) + n.Length(arcY) + QLatin1String(" Z")
                      + n.Length(zSign * g.ArcZ) + QLatin1String(" R") + n.Length(re)
                      + QLatin1String(" F") + n.Feed(g.ApproachFeed));
        }
        lines.Add(QLatin1String("G91 ") + arc + QLatin1String(" X0 Y0 Z") + n.Length(zSign * in.PitchMM)
                  + QLatin1String(w.helixCentre) + n.Length(g.ThreadRadius) + QLatin1String(" J0")
                  + QLatin1String(" F") + n.Feed(g.HelixFeed));
        if (!continuous || i == cycles) {
            lines.Add(QLatin1String("G91 ") + arc + QLatin1String(" X") + n.Length(-re)
                      + QLatin1String(" Y") + n.Length(arcY) + QLatin1String(" Z")
                      + n.Length(zSign * g.ArcZ) + QLatin1String(" R") + n.Length(re));
            lines.Add(QLatin1String("G00 G40 X") + n.Length(-g.EntryStartX) + QLatin1String(" Y")
                      + n.Length(entryY) + QLatin1String(" Z0"));
        }
        if (i < cycles && !continuous)
            lines.Add(QLatin1String("G91 G00 Z") + n.Length(zSign * g.CycleStep));
    }

    lines.Add(QLatin1String("G90 G00 Z") + n.Length(g.Zr));
    lines.Add(QStringLiteral("G49 M5"));
    lines.Add(QStringLiteral("M30"));
    lines.Add(QStringLiteral("%"));
}

} // namespace zq
