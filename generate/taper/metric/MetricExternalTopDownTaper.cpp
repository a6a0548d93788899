// External metric taper threads cut from the top down: right-hand climb and its mirror image,
// left-hand conventional, in ISO and in conversational code.
#include "generate/taper/TaperFamilies.h"
#include "generate/taper/metric/MetricExternalWriting.h"

#include <QStringList>

namespace zq::taper {

using namespace metric_ext;

namespace {

// The ISO program. Right-hand climb writes the plan's positions; left-hand conventional writes
// every Y and J with the opposite sign, G42 and G03.
QString WriteIso(bool mirrored, const TaperArgs& args, const TaperPlan& plan)
{
    const double ys = mirrored ? -1.0 : 1.0;
    const QString arc = mirrored ? QStringLiteral("G03 X") : QStringLiteral("G02 X");
    const QString compensationOn = mirrored ? QStringLiteral("G42 D60 X") : QStringLiteral("G41 D60 X");

    QStringList lines;
    lines << QStringLiteral("%");
    lines << QStringLiteral("O0001(") + (mirrored ? QStringLiteral("ZQEXLH CONVENTIONAL MM") : QStringLiteral("ZQEXRH CLIMB MM"))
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
            // Out along X at the side clearance, across to the second loop's entry side.
            const TaperLoop& previous = plan.loops[0];
            lines << QStringLiteral("X") + F4(plan.sideClearanceX) + QStringLiteral(" Y") + F4(ys * previous.retractY);
            lines << QStringLiteral("X") + F4(plan.sideClearanceX) + QStringLiteral(" Y") + F4(ys * loop.entryStart);
        }
        lines << QStringLiteral("Z") + F4(loop.startZ);
        AppendIsoEntryStart(lines, loop, compensationOn, ys, args);
        // The first loop's entry arc ends on the X axis at height 0, written as literals.
        const QString entryEnd = index == 0
            ? QStringLiteral(" Y0Z0I-")
            : QStringLiteral(" Y0 Z") + F4(-(args.teeth * args.pitch)) + QStringLiteral(" I-");
        lines << arc + F4(loop.r) + entryEnd + F4(loop.entryOffset)
                + (mirrored ? QStringLiteral(" J") : QStringLiteral(" J-")) + F4(loop.entryStart)
                + QStringLiteral(" F") + F0(args.approachFeed);
        AppendIsoHelixAndExit(lines, loop, arc, ys, args);
    }
    return FinishIso(lines, args);
}

// The conversational program: tool axis Y, arcs in the X/Z plane, Heidenhain Z = -(the member's
// own Y). Left-hand conventional turns DR+ with compensation RR; right-hand climb is its mirror,
// DR- with RL.
QString WriteHeidenhain(bool mirrored, const TaperArgs& args, const TaperPlan& plan, TaperXValues& state)
{
    // The member's own Y is ys * (plan Y); Heidenhain Z is its negation.
    const double zs = mirrored ? 1.0 : -1.0;
    const bool plus = mirrored;  // left-hand conventional
    const QString angleWord = plus ? QStringLiteral("CP IPA") : QStringLiteral("CP IPA-");
    const QString direction = plus ? QStringLiteral(" DR+") : QStringLiteral(" DR-");

    QStringList lines;
    lines << QStringLiteral("BEGIN PGM 1 MM");
    lines << (plus ? QStringLiteral("; ZQEXLH CONVENTIONAL MM CYCLES =") : QStringLiteral("; ZQEXRH CLIMB CYCLES ="))
            + F0(args.cycles);
    lines << QStringLiteral("; Taper=1/") + F1(args.T) + QStringLiteral(" dAlfa=") + F1(kAlfaDegrees)
            + QStringLiteral("  Second Loop Teeth=") + F0(args.teeth);
    if (plan.loops.empty())
        return lines.join(QStringLiteral("\r\n"));

    const TaperLoop& first = plan.loops.front();
    state.TaperEntryX1 = first.entryStart;
    lines << QStringLiteral("TOOL CALL 10 Y S") + F0(args.N);
    if (args.Q == 1)
        lines << QStringLiteral("L  X") + F4(first.approach) + QStringLiteral(" Z") + F4(zs * first.approach)
                + QStringLiteral("R0 FMAX M3");
    else
        lines << QStringLiteral("L X") + F4(first.approach) + QStringLiteral(" Z") + F4(zs * first.approach)
                + QStringLiteral(" R0 FMAX M3");

    // The right-hand climb program writes the helix centres' IZ of its longer blocks in the
    // shortest form, and one blank before the first helix arc's feed there.
    const bool shortIz = !plus && args.Q != 1;
    const QString firstHelixFeed = plus || args.Q == 1 ? QStringLiteral("  F") : QStringLiteral(" F");

    for (std::size_t index = 0; index < plan.loops.size(); ++index) {
        const TaperLoop& loop = plan.loops[index];
        if (index == 1) {
            const TaperLoop& previous = plan.loops[0];
            lines << QStringLiteral("L X") + F4(plan.sideClearanceX) + QStringLiteral(" Z") + F4(zs * previous.retractY)
                    + QStringLiteral(" FMAX");
            state.TaperEntryX2 = loop.entryStart;
            lines << QStringLiteral("L X") + F4(plan.sideClearanceX) + QStringLiteral(" Z") + F4(zs * loop.entryStart)
                    + QStringLiteral(" FMAX");
        }
        lines << QStringLiteral("L Y") + F4(loop.startZ) + QStringLiteral(" FMAX");
        AppendHeidenhainEntryStart(lines, loop, plus ? QStringLiteral(" RR FMAX") : QStringLiteral(" RL FMAX"), zs,
                                   args);
        // The entry centre (r - rho, 0), counted from the entry start.
        lines << QStringLiteral("CC IX") + F4(-(loop.entryRadius - (loop.r - loop.entryStart))) + QStringLiteral(" IZ")
                + F4(zs * -loop.entryStart);
        const QString entryHeight = index == 0 ? QStringLiteral(" Y 0.") : QStringLiteral(" Y") + F4(-(args.teeth * args.pitch));
        lines << angleWord + F4(loop.entryArcAngle) + entryHeight + direction
                + (plus ? QStringLiteral("  F") : QStringLiteral(" F")) + F0(args.approachFeed);
        for (int i = 1; i <= loop.n - 2; i += 2) {
            const double iz = zs * loop.J(i);
            lines << QStringLiteral("CC IX") + F4(loop.I(i)) + QStringLiteral(" IZ") + (shortIz ? ShortF4(iz) : F4(iz));
            QString line = angleWord + QStringLiteral("45.0 Y") + F4(loop.point(i + 2).z) + direction;
            if (i == 1)
                line += firstHelixFeed + F0(args.feed);
            lines << line;
        }
        AppendHeidenhainExit(lines, loop, index, angleWord, direction, zs, state);
    }
    return FinishHeidenhain(lines, args);
}

} // namespace

TaperOutcome WriteMetricExternalTopDownTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    // Right-hand climb is cut as planned; left-hand conventional is its mirror image.
    const bool mirrored = member.hand == ThreadHand::Left;
    return WriteExternalMember(member, mirrored, args, state, &PlanTopDown, &WriteIso, &WriteHeidenhain);
}

} // namespace zq::taper
