// Internal cylindrical thread, conversational code for a horizontal spindle: the tool axis is Y,
// the thread circle lies in the X-Z plane. Every move after "L X0 Z0 R0 FMAX M3" is incremental
// up to the final retraction; a "CC" line sets the centre of the next arc relative to the current
// point.
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"

#include <cmath>

namespace zq {

namespace {

struct ConversationalMemberWords {
    const char* comment;     // comment line up to the cycle count
    const char* compensation;
    double sideSign;         // sign of the arc centre's Z; the entry point lies on the other side
    const char* quarterTurn; // start of the entry- and exit-arc lines, up to "IY"
    const char* fullTurn;    // start of the helix line, up to "IY"
    const char* direction;   // direction of rotation
};

ConversationalMemberWords WordsOf(StraightMember member)
{
    switch (member) {
    case StraightMember::RightConventional:
        return {";ZQINRH CONVENTIONAL  CYCLES= ", "RR", 1.0, "CP IPA-90.0 IY", "CP IPA-360.0 IY", " DR-"};
    case StraightMember::RightClimb:
        return {";ZQINRH CLIMB  Cycles= ", "RL", -1.0, "CP IPA90.0 IY", "CP IPA360.0 IY", " DR+"};
    case StraightMember::LeftConventional:
        return {";ZQINLH CONVENTIONAL CYCLES= ", "RR", 1.0, "CP IPA-90.0 IY", "CP IPA-360.0 IY", " DR-"};
    case StraightMember::LeftClimb:
        break;
    }
    return {";ZQINLH CLIMB CYCLES= ", "RL", -1.0, "CP IPA90.0 IY", "CP IPA360.0 IY", " DR+"};
}

} // namespace

void WriteInternalConversationalBlock(const StraightInputs& in, const StraightGeometry& g,
                                      StraightMember member, const ProgramNumbers& n,
                                      ProgramLines& lines)
{
    const ConversationalMemberWords w = WordsOf(member);
    const bool downward = IsDownwardMember(in.EI, member);
    const double ySign = downward ? -1.0 : 1.0;  // Y of the arcs, the helix and the steps
    const double entryZ = -w.sideSign * g.EntryStartY;
    const bool continuous = in.PathType == kPathContinues;
    const QLatin1String unit(n.IsInch() ? "INCH" : "MM");
    // The inch right-hand Conventional member writes two of its lines with a leading blank.
    const bool leadingBlank = n.IsInch() && member == StraightMember::RightConventional;
    const QLatin1String lead(leadingBlank ? " " : "");

    lines.Add(QLatin1String("BEGIN PGM 1 ") + unit);
    lines.Add(QLatin1String(w.comment) + n.Cycles(in.CYCLES));
    lines.Add(QLatin1String("TOOL CALL 10 Y S") + n.WholeSpindleSpeed(in.N_SpindleSpeed));
    lines.Add(QStringLiteral("L X0 Z0 R0 FMAX M3"));
    const double startY = downward && !(static_cast<float>(g.StartDepth) > 0) ? std::abs(g.StartDepth)
                                                                               : -g.StartDepth;
    lines.Add(QLatin1String("L IX0 IZ0 IY") + n.Length(startY) + QLatin1String(" FMAX"));

    const qint32 cycles = in.CYCLES;
    for (qint32 i = 1; i <= cycles; ++i) {
        if (!continuous || i == 1) {
            const QString entry = QLatin1String("L IX") + n.Length(g.EntryStartX) + QLatin1String(" IZ")
                                  + n.Length(entryZ) + QLatin1String(" IY0 ")
                                  + QLatin1String(w.compensation);
            if (static_cast<float>(in.CL_Clearance) > 0)
                lines.Add(entry + QLatin1String(" FMAX"));
            else
                lines.Add(entry + QLatin1String(" F") + n.Feed(g.ApproachFeed));
            lines.Add(QLatin1String("CC IX0 IZ") + n.Length(w.sideSign * g.Re_RadiusOfTangentEntrance));
            lines.Add(lead + QLatin1String(w.quarterTurn) + n.Length(ySign * g.ArcZ)
                      + QLatin1String(w.direction) + QLatin1String("  F") + n.Feed(g.ApproachFeed));
        }
        lines.Add(lead + QLatin1String("CC IX") + n.Length(-g.ThreadRadius) + QLatin1String(" IZ0"));
        lines.Add(QLatin1String(w.fullTurn) + n.Length(ySign * in.PitchMM) + QLatin1String(w.direction)
                  + QLatin1String(" F") + n.Feed(g.HelixFeed));
        if (!continuous || i == cycles) {
            lines.Add(QLatin1String("CC IX") + n.Length(-g.Re_RadiusOfTangentEntrance)
                      + QLatin1String(" IZ0"));
            lines.Add(QLatin1String(w.quarterTurn) + n.Length(ySign * g.ArcZ) + QLatin1String(w.direction));
            lines.Add(QLatin1String("L IX") + n.Length(-g.EntryStartX) + QLatin1String(" IZ")
                      + n.Length(entryZ) + QLatin1String(" R0 FMAX"));
        }
        if (i < cycles && !continuous)
            lines.Add(QLatin1String("L IX0 IZ0 IY") + n.Length(ySign * g.CycleStep)
                      + QLatin1String(" FMAX"));
    }

    lines.Add(QLatin1String("L Y") + n.Length(g.Zr) + QLatin1String(" FMAX M30"));
    lines.Add(QLatin1String("END PGM 1 ") + unit);
}

} // namespace zq
