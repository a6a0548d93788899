/*
 * Writes the program lines that the external metric conical-thread writers share, and runs one
 * member from planning to its finished program. The Append functions add lines to a caller's
 * QStringList loop by loop, in the order entry start, helix, exit. The Finish functions close the
 * program and join the list with CR LF. WriteExternalMember plans the member, picks the writer for
 * its dialect and copies the loops' exit X values into the outcome.
 */
#include "generate/taper/metric/MetricExternalWriting.h"

namespace zq::taper::metric_ext {

void AppendIsoEntryStart(QStringList& lines, const TaperLoop& loop, const QString& compensationOn, double ys,
                         const TaperArgs& args)
{
    // Without a lead-in, the compensated rapid goes straight to the entry start at X entryStart
    // and Y ys times the same value, so the point lies on the diagonal.
    if (!loop.leadIn) {
        lines << compensationOn + F4(loop.entryStart) + QStringLiteral(" Y") + F4(ys * loop.entryStart);
        return;
    }
    // With a lead-in, compensation is switched on at the lead-in point, and only the second, fed
    // move reaches the entry start.
    lines << compensationOn + F4(loop.leadInX) + QStringLiteral(" Y") + F4(ys * loop.leadInY);
    lines << QStringLiteral("G01 X") + F4(loop.entryStart) + QStringLiteral(" Y") + F4(ys * loop.entryStart)
            + QStringLiteral(" F") + F0(args.approachFeed);
}

void AppendHeidenhainEntryStart(QStringList& lines, const TaperLoop& loop, const QString& compensation, double zs,
                                const TaperArgs& args)
{
    // These are the same two cases as the ISO entry, with Z in place of Y and the compensation
    // words at the end of the first line.
    if (!loop.leadIn) {
        lines << QStringLiteral("L X") + F4(loop.entryStart) + QStringLiteral(" Z") + F4(zs * loop.entryStart)
                + compensation;
        return;
    }
    lines << QStringLiteral("L X") + F4(loop.leadInX) + QStringLiteral(" Z") + F4(zs * loop.leadInY) + compensation;
    lines << QStringLiteral("L X") + F4(loop.entryStart) + QStringLiteral(" Z") + F4(zs * loop.entryStart)
            + QStringLiteral(" F") + F0(args.approachFeed);
}

void AppendIsoHelixAndExit(QStringList& lines, const TaperLoop& loop, const QString& arc, double ys,
                           const TaperArgs& args)
{
    // Each arc runs from point i through i + 1 to i + 2, so i steps by 2. With n = 17, arcs are
    // written for i = 1, 3, ..., 15, which gives eight arcs, the last ending at point 17.
    for (int i = 1; i <= loop.n - 2; i += 2) {
        const Position& end = loop.point(i + 2);
        QString line = arc + F4(end.x) + QStringLiteral(" Y") + F4(ys * end.y) + QStringLiteral(" Z") + F4(end.z)
            + QStringLiteral(" I") + F4(loop.I(i)) + QStringLiteral(" J") + F4(ys * loop.J(i));
        // The feed is written on the first arc only and carries over to the rest.
        if (i == 1)
            line += QStringLiteral(" F") + F0(args.feed);
        lines << line;
    }
    // The exit arc's centre lies entryRadius in minus X from its start, which is why a literal
    // minus comes before the radius and J is 0.
    lines << arc + F4(loop.exitEnd.x) + QStringLiteral(" Y") + F4(ys * loop.exitEnd.y) + QStringLiteral(" Z")
            + F4(loop.exitEnd.z) + QStringLiteral(" I-") + F4(loop.entryRadius) + QStringLiteral(" J0");
    // The rapid retract with G40 cancels the compensation switched on at the entry.
    lines << QStringLiteral("G00 G40 X") + F4(loop.retractX) + QStringLiteral(" Y") + F4(ys * loop.retractY);
}

QString FinishIso(QStringList& lines, const TaperArgs& args)
{
    lines << QStringLiteral("G90 G00 Z") + F4(args.Zr);
    lines << QStringLiteral("G49 M5");
    lines << QStringLiteral("M30");
    lines << QStringLiteral("%");
    return lines.join(QStringLiteral("\r\n"));
}

void AppendHeidenhainExit(QStringList& lines, const TaperLoop& loop, std::size_t index, const QString& angleWord,
                          const QString& direction, double zs, TaperXValues& state)
{
    // Index 0 fills the first loop's exit X, and any other index fills the second.
    if (index == 0)
        state.TaperExitX1 = loop.exitEnd.x;
    else
        state.TaperExitX2 = loop.exitEnd.x;
    // CC sets the exit arc's centre entryRadius in minus X, measured from the current point.
    lines << QStringLiteral("CC IX") + F4(-loop.entryRadius) + QStringLiteral(" IZ0");
    lines << angleWord + F4(loop.entryArcAngle) + QStringLiteral(" Y") + F4(loop.exitEnd.z) + direction;
    lines << QStringLiteral("L X") + F4(loop.retractX) + QStringLiteral(" Z") + F4(zs * loop.retractY)
            + QStringLiteral(" R0 FMAX");
}

QString FinishHeidenhain(QStringList& lines, const TaperArgs& args)
{
    lines << QStringLiteral("L Y") + F4(args.Zr) + QStringLiteral(" FMAX M30");
    lines << QStringLiteral("END PGM 1 MM");
    return lines.join(QStringLiteral("\r\n"));
}

TaperOutcome WriteExternalMember(const TaperMember& member, bool mirrored, const TaperArgs& args,
                                 TaperXValues& state, PlanFunction plan, IsoWriter writeIso,
                                 HeidenhainWriter writeHeidenhain)
{
    TaperPlan planned;
    // Only block kinds 1 to 3 are planned. For any other Q the plan stays empty, so the writer
    // gets no loops, twoLoops is false and no exit X is set.
    if (args.Q >= 1 && args.Q <= 3) {
        QString refusal;
        std::optional<TaperPlan> made = plan(args, &refusal);
        // A refused plan returns before anything is written and leaves state untouched.
        if (!made)
            return Refused(refusal);
        planned = std::move(*made);
    }
    TaperOutcome outcome;
    outcome.written = true;
    if (member.dialect == Dialect::Heidenhain) {
        // The Heidenhain writer works on a copy, and state takes its values only once the program
        // text has been returned.
        TaperXValues values = state;
        outcome.program = writeHeidenhain(mirrored, args, planned, values);
        state = values;
    } else {
        outcome.program = writeIso(mirrored, args, planned);
    }
    // For example, a kind 3 plan with two loops sets twoLoops and fills exitX1 and exitX2 from
    // loops 0 and 1.
    outcome.twoLoops = planned.loops.size() == 2;
    if (!planned.loops.empty())
        outcome.exitX1 = planned.loops[0].exitEnd.x;
    if (outcome.twoLoops)
        outcome.exitX2 = planned.loops[1].exitEnd.x;
    return outcome;
}

} // namespace zq::taper::metric_ext
