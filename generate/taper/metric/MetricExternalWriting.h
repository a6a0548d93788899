#pragma once
// The parts that the two external metric families write alike: the helix and exit of an ISO loop,
// the exit of a conversational loop, the program ends, and the run of a member from its plan.
#include "generate/taper/metric/MetricExternalPlan.h"

#include <QStringList>

#include <cstddef>
#include <optional>

namespace zq::taper::metric_ext {

// ISO: the compensated rapid to the loop's entry start ("G41 D60 X" or "G42 D60 X" in
// `compensationOn`); a loop with a lead-in stops at its lead-in point and goes on to the entry
// start by a feed line at the approach feed.
void AppendIsoEntryStart(QStringList& lines, const TaperLoop& loop, const QString& compensationOn, double ys,
                         const TaperArgs& args);
// Conversational: the same, `compensation` being " RL FMAX" or " RR FMAX"; zs is the sign of the
// written Z against the plan's Y.
void AppendHeidenhainEntryStart(QStringList& lines, const TaperLoop& loop, const QString& compensation, double zs,
                                const TaperArgs& args);

// ISO: the helix arcs of a loop (the first with the feed), its exit arc and the retract with G40.
// ys is -1 for the mirrored members; arc is "G02 X" or "G03 X".
void AppendIsoHelixAndExit(QStringList& lines, const TaperLoop& loop, const QString& arc, double ys,
                           const TaperArgs& args);
// ISO: the lines after the last loop; returns the whole program.
QString FinishIso(QStringList& lines, const TaperArgs& args);

// Conversational: records the loop's exit X in the job state (loop 1 or 2 by index), then writes
// the exit arc and the retract with R0.
void AppendHeidenhainExit(QStringList& lines, const TaperLoop& loop, std::size_t index, const QString& angleWord,
                          const QString& direction, double zs, TaperXValues& state);
// Conversational: the lines after the last loop; returns the whole program.
QString FinishHeidenhain(QStringList& lines, const TaperArgs& args);

using PlanFunction = std::optional<TaperPlan> (*)(const TaperArgs& args, QString* refusal);
using IsoWriter = QString (*)(bool mirrored, const TaperArgs& args, const TaperPlan& plan);
using HeidenhainWriter = QString (*)(bool mirrored, const TaperArgs& args, const TaperPlan& plan,
                                     TaperXValues& state);

// Plans a member's program (block kinds 1 to 3; other kinds write only the heading) and writes it
// in the member's dialect. The job-state values change only when the program is written.
TaperOutcome WriteExternalMember(const TaperMember& member, bool mirrored, const TaperArgs& args,
                                 TaperXValues& state, PlanFunction plan, IsoWriter writeIso,
                                 HeidenhainWriter writeHeidenhain);

} // namespace zq::taper::metric_ext
