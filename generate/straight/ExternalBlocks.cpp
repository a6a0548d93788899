// External cylindrical threads, ISO and conversational code. Every cycle: a compensated rapid move
// from the start point outside the thread to the lead-in point, where the tool's edge touches the
// clearance circle, a feed line along the entry arc's tangent to the entry point on the clearance
// circle, a tangential entry arc to the thread root, one helical turn of one pitch on the minor diameter, a mirrored exit
// arc and a rapid retreat that cancels the compensation. On an interrupted path each cycle but the
// last ends with the step along the tool axis and an arc back to the start point.
//
// The Conventional members work on the side of negative ISO Y (positive conversational Z) and turn
// counterclockwise; the Climb members are their mirror image. The left-hand member of a method
// follows the right-hand path of that method with its tool-axis moves reversed.
#include "core/JobState.h"
#include "core/VbNumbers.h"
#include "generate/straight/StraightBlocks.h"

#include <cmath>

namespace zq {

namespace {

bool IsConventional(StraightMember member)
{
    return member == StraightMember::RightConventional || member == StraightMember::LeftConventional;
}

const char* IsoHeader(StraightMember member)
{
    switch (member) {
    case StraightMember::RightConventional:
        return "O0001 (ZQEXRH CONVENTIONAL CYCLES= ";
    case StraightMember::RightClimb:
        return "O0001 (ZQEXRH CLIMB  CYCLES= ";
    case StraightMember::LeftConventional:
        return "O0001 (ZQEXLH CONVENTIONAL CYCLES= ";
    case StraightMember::LeftClimb:
        break;
    }
    return "O0001 (ZQEXLH CLIMB  CYCLES= ";
}

const char* ConversationalComment(StraightMember member)
{
    switch (member) {
    case StraightMember::RightConventional:
        return ";ZQEXRH CONVENTIONAL CYCLES= ";
    case StraightMember::RightClimb:
        return ";ZQEXRH CLIMB  CYCLES= ";
    case StraightMember::LeftConventional:
        return ";ZQEXLH CONVENTIONAL CYCLES= ";
    case StraightMember::LeftClimb:
        break;
    }
    return ";ZQEXLH CLIMB  CYCLES= ";
}

// Direction word and feed word of the entry arc: the right-hand Climb line has a single blank.
const char* ConversationalEntryArcEnd(StraightMember member)
{
    switch (member) {
    case StraightMember::RightConventional:
    case StraightMember::LeftConventional:
        return " DR+  F";
    case StraightMember::RightClimb:
        return " DR- F";
    case StraightMember::LeftClimb:
        break;
    }
    return " DR-  F";
}

} // namespace

bool WriteExternalIsoBlock(const StraightInputs& in, const StraightGeometry& g, StraightMember member,
                           const ProgramNumbers& n, ProgramLines& lines)
{
    const bool conventional = IsConventional(member);
    // side: sign of the start point's and the entry point's Y
    const double side = conventional ? -1.0 : 1.0;
    const double zSign = IsDownwardMember(in.EI, member) ? -1.0 : 1.0;
    const QLatin1String compensation(conventional ? "G42" : "G41");
    const QLatin1String arc(conventional ? "G03" : "G02");
    const QLatin1String returnArc(conventional ? "G02" : "G03");
    const bool continuous = in.PathType == kPathContinues;

    const QString startX = n.Length(g.ExternalStartRadius);
    const QString startY = n.Length(side * g.ExternalStartY);
    const QString entryArcY = n.Length(-side * g.EntryStartY);
    const QString radius = n.Length(g.Re_RadiusOfTangentEntrance);

    lines.Replace(QStringLiteral("%"));
    lines.Add(QLatin1String(IsoHeader(member)) + n.Cycles(in.CYCLES) + QLatin1Char(')'));
    lines.Add(QLatin1String("G90 G00 G57 X") + startX + QLatin1String(" Y") + startY);
    lines.Add(QLatin1String("G43 H10 Z0 M3 S") + n.RoundedSpindleSpeed(in.N_SpindleSpeed));
    lines.Add(QLatin1String("G90 G00 X") + startX + QLatin1String(" Y") + startY + QLatin1String(" Z")
              + n.Length(-g.StartDepth));

    const qint32 cycles = in.CYCLES;
    for (qint32 i = 1; i <= cycles; ++i) {
        if (!continuous || i == 1) {
            // The compensated rapid stops at the lead-in point; the feed line then reaches the
            // entry point along the entry arc's tangent.
            lines.Add(QLatin1String("G90 G00 ") + compensation + QLatin1String(" D60 X")
                      + n.Length(g.LeadInX) + QLatin1String(" Y") + n.Length(side * g.LeadInY));
            lines.Add(QLatin1String("G90 G01 X") + n.Length(g.EntryStartX) + QLatin1String(" Y")
                      + n.Length(side * g.EntryStartY) + QLatin1String(" F") + n.Feed(g.ApproachFeed));
            lines.Add(QLatin1String("G91 ") + arc + QLatin1String(" X") + n.Length(g.EntryArcX)
                      + QLatin1String(" Y") + entryArcY + QLatin1String(" Z") + n.Length(zSign * g.ArcZ)
                      + QLatin1String(" R") + radius + QLatin1String(" F") + n.Feed(g.ApproachFeed));
        }
        lines.Add(QLatin1String("G91 ") + arc + QLatin1String(" X0 Y0 Z") + n.Length(zSign * in.PitchMM)
                  + QLatin1String(" I-") + n.Length(in.MinorDia / 2) + QLatin1String(" J0")
                  + QLatin1String(" F") + n.Feed(g.HelixFeed));
        if (!continuous || i == cycles) {
            lines.Add(QLatin1String("G91 ") + arc + QLatin1String(" X") + n.Length(-g.EntryArcX)
                      + QLatin1String(" Y") + entryArcY + QLatin1String(" Z") + n.Length(zSign * g.ArcZ)
                      + QLatin1String(" R") + radius);
            lines.Add(QLatin1String("G90 G00 G40 X") + startX + QLatin1String(" Y")
                      + n.Length(-side * g.ExternalStartRadius));
        }
        if (i < cycles && !continuous) {
            lines.Add(QLatin1String("G91 G00 Z") + n.Length(zSign * g.CycleStep));
            lines.Add(QLatin1String("G90 ") + returnArc + QLatin1String(" X") + startX
                      + QLatin1String(" Y") + startY + QLatin1String(" R")
                      + n.Length(g.ExternalStartDistance));
        }
    }

    lines.Add(QLatin1String("G90 G00 Z") + n.Length(g.Zr));
    lines.Add(QStringLiteral("G49 M5"));
    lines.Add(QStringLiteral("M30"));
    lines.Add(QStringLiteral("%"));
    return true;
}

bool WriteExternalConversationalBlock(const StraightInputs& in, const StraightGeometry& g,
                                      StraightMember member, const ProgramNumbers& n,
                                      ProgramLines& lines)
{
    const bool conventional = IsConventional(member);
    // side: sign of the start point's and the entry point's Z
    const double side = conventional ? 1.0 : -1.0;
    const bool downward = IsDownwardMember(in.EI, member);
    const double ySign = downward ? -1.0 : 1.0;
    const QLatin1String arcStart(conventional ? "CP IPA" : "CP IPA-");
    const QLatin1String turn(conventional ? " DR+" : " DR-");
    const QLatin1String returnTurn(conventional ? " DR-" : " DR+");
    const QLatin1String unit(n.IsInch() ? "INCH" : "MM");
    const bool continuous = in.PathType == kPathContinues;

    // The swept angle is printed in degrees with three decimals in both units.
    const QString angle = FormatNumber(g.EntryAngleDeg, u"#####0.000");
    const QString startX = n.Length(g.ExternalStartRadius);
    const QString startZ = n.Length(side * g.ExternalStartY);
    const double centreOffset = g.Re_RadiusOfTangentEntrance - g.EntryArcX;

    lines.Add(QLatin1String("BEGIN PGM 1 ") + unit);
    lines.Add(QLatin1String(ConversationalComment(member)) + n.Cycles(in.CYCLES));
    lines.Add(QLatin1String("TOOL CALL 10 Y S") + n.RoundedSpindleSpeed(in.N_SpindleSpeed));
    lines.Add(QLatin1String("L X") + startX + QLatin1String(" Z") + startZ + QLatin1String(" R0 FMAX M3"));
    // Only the downward rule can give a start depth of zero or below; both forms reverse its sign.
    const double startY = downward && !(static_cast<float>(g.StartDepth) > 0) ? std::abs(g.StartDepth)
                                                                              : -g.StartDepth;
    lines.Add(QLatin1String("L Y") + n.Length(startY) + QLatin1String(" FMAX"));

    const qint32 cycles = in.CYCLES;
    for (qint32 i = 1; i <= cycles; ++i) {
        if (!continuous || i == 1) {
            // The compensated rapid stops at the lead-in point; the feed line (compensation
            // stays on) then reaches the entry point along the entry arc's tangent.
            lines.Add(QLatin1String("L X") + n.Length(g.LeadInX) + QLatin1String(" Z")
                      + n.Length(side * g.LeadInY)
                      + QLatin1String(conventional ? " RR FMAX" : " RL FMAX"));
            lines.Add(QLatin1String("L X") + n.Length(g.EntryStartX) + QLatin1String(" Z")
                      + n.Length(side * g.EntryStartY) + QLatin1String(" F") + n.Feed(g.ApproachFeed));
            lines.Add(QLatin1String("CC IX") + n.Length(-centreOffset) + QLatin1String(" IZ")
                      + n.Length(-side * g.EntryStartY));
            lines.Add(arcStart + angle + QLatin1String(" IY") + n.Length(ySign * g.ArcZ)
                      + QLatin1String(ConversationalEntryArcEnd(member)) + n.Feed(g.ApproachFeed));
        }
        lines.Add(QLatin1String("CC IX") + n.Length(-in.MinorDia / 2) + QLatin1String(" IZ0"));
        lines.Add(QLatin1String(conventional ? "CP IPA360.0 IY" : "CP IPA-360.0 IY")
                  + n.Length(ySign * in.PitchMM) + turn + QLatin1String(" F") + n.Feed(g.HelixFeed));
        if (!continuous || i == cycles) {
            lines.Add(QLatin1String("CC IX") + n.Length(-g.Re_RadiusOfTangentEntrance)
                      + QLatin1String(" IZ0"));
            lines.Add(arcStart + angle + QLatin1String(" IY") + n.Length(ySign * g.ArcZ) + turn);
            lines.Add(QLatin1String("L X") + startX + QLatin1String(" Z")
                      + n.Length(-side * g.ExternalStartRadius) + QLatin1String(" R0 FMAX"));
        }
        if (i < cycles && !continuous) {
            lines.Add(QLatin1String("L IX0 IZ0 IY") + n.Length(ySign * g.CycleStep)
                      + QLatin1String(" FMAX"));
            lines.Add(QLatin1String("CR X") + startX + QLatin1String(" Z") + startZ
                      + QLatin1String(" R") + n.Length(g.ExternalStartDistance) + returnTurn);
        }
    }

    lines.Add(QLatin1String("L Y") + n.Length(g.Zr) + QLatin1String(" FMAX M30"));
    lines.Add(QLatin1String("END PGM 1 ") + unit);
    return true;
}

} // namespace zq
