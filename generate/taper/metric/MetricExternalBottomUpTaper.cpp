// External metric taper threads cut from the bottom up: left-hand climb and its mirror image,
// right-hand conventional, in ISO and in conversational code.
#include "generate/taper/TaperFamilies.h"
#include "generate/taper/metric/MetricExternalWriting.h"

#include <QStringList>

namespace zq::taper {

using namespace metric_ext;

namespace {

// The ISO program. Left-hand climb writes the plan's positions; right-hand conventional writes
// every Y and J with the opposite sign, G42 and G03.
QString WriteIso(bool mirrored, const TaperArgs& args, const TaperPlan& plan)
{
    const double ys = mirrored ? -1.0 : 1.0;
    const QString arc = mirrored ? QStringLiteral("G03 X") : QStringLiteral("G02 X");
    const QString compensationOn = mirrored ? QStringLiteral("G42 D60 X") : QStringLiteral("G41 D60 X");

    QStringList lines;
    lines << QStringLiteral("%");
    lines << QStringLiteral("O0001(") + (mirrored ? QStringLiteral("ZQEXRH CONVENTIONAL MM") : QStringLiteral("ZQEXLH CLIMB MM"))
            + QStringLiteral(" CYCLES =") + F0(args.cycles) + QStringLiteral(")");
    lines << QStringLiteral("(Taper=1/") + F1(args.T) + QStringLiteral(" dAlfa=") + F1(kAlfaDegrees)
            + QStringLiteral("  Second Loop Teeth=") + F0(args.teeth) + QStringLiteral(")");
    if (plan.loops.empty())
        return lines.join(QStringLiteral("\r\n"));

    const TaperLoop& first = plan.loops.front();
    lines << QStringLiteral("G90 G00 G57 X") + F4(first.approach) + QStringLiteral(" Y") + F4(ys * first.approach);
    lines << QStringLiteral("G43 H10 Z50. M3 S") + F0(args.N);

    for (std::size_t index = 0; index < plan.loops.size(); ++index) {
        const TaperLoop& loop = plan.loops[index];
        if (index == 1) {
            // Out to the side clearance on the retract side, then to the upper loop's approach
            // point; round by the side clearance when the straight move would cut the thread.
            const QString out = QStringLiteral("X") + F4(plan.sideClearanceX) + QStringLiteral(" Y");
            lines << out + F4(ys * -loop.approach);
            if (plan.goRound)
                lines << out + F4(ys * loop.approach);
            lines << QStringLiteral("X") + F4(loop.approach) + QStringLiteral(" Y") + F4(ys * loop.approach);
        }
        lines << QStringLiteral("Z") + F4(loop.startZ);
        AppendIsoEntryStart(lines, loop, compensationOn, ys, args);
        lines << arc + F4(loop.r) + QStringLiteral(" Y0Z") + F4(-loop.z0) + QStringLiteral("I-") + F4(loop.entryOffset)
                + QStringLiteral(" J") + F4(ys * -loop.entryStart) + QStringLiteral(" F") + F0(args.approachFeed);
        AppendIsoHelixAndExit(lines, loop, arc, ys, args);
    }
    return FinishIso(lines, args);
}

// The conversational program: tool axis Y, arcs in the X/Z plane, Heidenhain Z = -(the member's
// own Y). Left-hand climb turns DR- with compensation RL; right-hand conventional is its mirror,
// DR+ with RR.
QString WriteHeidenhain(bool mirrored, const TaperArgs& args, const TaperPlan& plan, TaperXValues& state)
{
    const double zs = mirrored ? 1.0 : -1.0;
    const bool plus = mirrored;  // right-hand conventional
    const QString angleWord = plus ? QStringLiteral("CP IPA") : QStringLiteral("CP IPA-");
    const QString direction = plus ? QStringLiteral(" DR+") : QStringLiteral(" DR-");
    const QString feedWord = plus ? QStringLiteral(" F") : QStringLiteral("  F");

    QStringList lines;
    lines << QStringLiteral("BEGIN PGM 1 MM");
    lines << (plus ? QStringLiteral("; ZQEXRH CONVENTIONAL MM CYCLES =") : QStringLiteral(";ZQEXLH CLIMB MM CYCLES ="))
            + F0(args.cycles);
    lines << (plus ? QStringLiteral("; Taper=1/") : QStringLiteral(";Taper=1/")) + F1(args.T) + QStringLiteral(" dAlfa=")
            + F1(kAlfaDegrees) + QStringLiteral("  Second Loop Teeth=") + F0(args.teeth);
    if (plan.loops.empty())
        return lines.join(QStringLiteral("\r\n"));

    const TaperLoop& first = plan.loops.front();
    state.TaperEntryX1 = first.entryStart;
    lines << QStringLiteral("TOOL CALL 10 Y S") + F0(args.N);
    lines << (!plus && args.Q == 2 ? QStringLiteral("L  X") : QStringLiteral("L X")) + F4(first.approach)
            + QStringLiteral(" Z") + F4(zs * first.approach) + QStringLiteral(" R0 FMAX M3");

    for (std::size_t index = 0; index < plan.loops.size(); ++index) {
        const TaperLoop& loop = plan.loops[index];
        if (index == 1) {
            const QString out = QStringLiteral("L X") + F4(plan.sideClearanceX) + QStringLiteral(" Z");
            lines << out + F4(zs * -loop.approach) + QStringLiteral(" FMAX");
            state.TaperEntryX2 = loop.entryStart;
            if (plan.goRound)
                lines << out + F4(zs * loop.approach) + QStringLiteral(" FMAX");
            lines << QStringLiteral("L X") + F4(loop.approach) + QStringLiteral(" Z") + F4(zs * loop.approach)
                    + QStringLiteral(" FMAX");
        }
        lines << QStringLiteral("L Y") + F4(loop.startZ) + QStringLiteral(" FMAX");
        AppendHeidenhainEntryStart(lines, loop, plus ? QStringLiteral(" RR FMAX") : QStringLiteral(" RL FMAX"), zs,
                                   args);
        lines << QStringLiteral("CC IX") + F4(-(loop.entryRadius - (loop.r - loop.entryStart))) + QStringLiteral(" IZ")
                + F4(zs * -loop.entryStart);
        lines << angleWord + F4(loop.entryArcAngle) + QStringLiteral(" Y") + F4(-loop.z0) + direction + feedWord
                + F0(args.approachFeed);
        for (int i = 1; i <= loop.n - 2; i += 2) {
            lines << QStringLiteral("CC IX") + F4(loop.I(i)) + QStringLiteral(" IZ") + F4(zs * loop.J(i));
            QString line = angleWord + QStringLiteral("45.0 Y") + F4(loop.point(i + 2).z) + direction;
            if (i == 1)
                line += feedWord + F0(args.feed);
            lines << line;
        }
        AppendHeidenhainExit(lines, loop, index, angleWord, direction, zs, state);
    }
    return FinishHeidenhain(lines, args);
}

} // namespace

TaperOutcome WriteMetricExternalBottomUpTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    // Left-hand climb is cut as planned; right-hand conventional is its mirror image.
    const bool mirrored = member.hand == ThreadHand::Right;
    return WriteExternalMember(member, mirrored, args, state, &PlanBottomUp, &WriteIso, &WriteHeidenhain);
}

} // namespace zq::taper
