#pragma once
// One program from the programs of two radial passes: the closing lines of pass 1 and the opening
// lines of pass 2 (up to and including its tool line) are dropped, pass 2's first tool-axis move
// of an incremental program is rewritten to start where pass 1 ends, and an external taper thread
// in absolute coordinates gets two retract lines between the passes.
#include "core/Notifier.h"
#include "model/JobValues.h"
#include "transform/ProgramLines.h"
#include "transform/ToolPosition.h"

#include <QString>

#include <functional>

namespace zq {

// The values passed between the merge and its analysers (program units).
struct PassJoint {
    double zStart2 = 0.0;        // depth word of pass 2's first move after its tool line
    double zStart1 = 0.0;        // the same word of pass 1
    double zEntry = 0.0;         // depth word of pass 1's entry arc
    double zBetween = 0.0;       // depth word of pass 1's move between two cycles (interrupted, n > 1)
    double retractValue1 = 0.0;  // the first retract line's value
    double retractValue2 = 0.0;  // the second retract line's value
};

// What the merge needs of the job.
struct MergeJob {
    int controllerIndex = 0;
    QString pathType;             // "PathContinues" or "PathInterrrupted"
    bool internal = true;         // EI "I"
    bool taper = false;
    bool incremental = false;     // CoordinatesType 1
    bool inch = false;
    double majorDia = 0.0;        // mm
    double shankDiameter = 0.0;   // mm
    double toolDiameter = 0.0;    // mm, the cutter's D2
};

// Lines dropped for a controller: from the end of pass 1 and from the start of pass 2.
struct DropCounts {
    int fromPass1End = 0;
    int fromPass2Start = 0;
};
DropCounts MergeDropCounts(int controllerIndex, bool taper);
// The counts of a job. A cylindrical external thread in conversational code keeps pass 2's
// positioning line (its spindle line "L X.. Z.. R0 FMAX M3"): the tool then reaches pass 2's start
// around the outside of the part, as it reaches pass 1's, and never straight across it.
DropCounts MergeDropCounts(const MergeJob& job);
// Whether pass 2 keeps its spindle line.
bool KeepsPass2SpindleLine(const MergeJob& job);

// An analyser reads the joint values from the two passes and, when the controller's rewrite
// condition holds, sets the depth word of pass 2's first kept line to the travel that takes the
// tool from the end of pass 1 to the depth at which pass 2 starts. `cycles` is asked for only when
// that depth is computed. A marker line that the values need and the passes lack is named in
// `missing` and the analyser returns false, changing nothing.
using CycleCount = std::function<qint32()>;
bool AnalyseIsoPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job, const CycleCount& cycles,
                      PassJoint& joint, QString& missing);
bool AnalyseSiemensPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job, const CycleCount& cycles,
                          PassJoint& joint, QString& missing);
bool AnalyseHeidenhainPasses(ProgramLineArray& pass1, ProgramLineArray& pass2, const MergeJob& job, const CycleCount& cycles,
                             PassJoint& joint, QString& missing, bool isVertical);

// Appends the two retract lines of an external taper thread to pass 1. The retract X is half the
// larger of the cutter's and the shank's diameter plus half the major diameter plus 5 mm, in the
// program's units: a typed tool has no shank, and its cutter alone must clear the part.
void AddExternalTaperRetract(ProgramLineArray& pass1, const MergeJob& job, double retractValue1, double retractValue2);
// The retract of an external taper thread whose pass 2 starts below the top face (the thread is
// cut from the bottom up): after the first retract line the tool goes along the retract X to the
// plane coordinate of pass 2's approach point and in to that point, which lies outside the part
// on the entry's 45-degree line, so pass 2 goes down and in there as pass 1 does. `approach` is
// the point in the plane's axes (PlaneAfter of pass 2's opening lines). Appends three lines.
void AddExternalTaperRetractToApproach(ProgramLineArray& pass1, const MergeJob& job, double retractValue1,
                                       const PlanePoint& approach);

// Merges with the job given. Returns false, with `resultText` unchanged and the message in
// `refusal` when given (nothing is shown), when the passes cannot be merged. Finish gives the
// cycles pass 1 was written with.
bool MergeTwoPasses(QString& resultText, const QString& pass1Text, const QString& pass2Text, const MergeJob& job,
                    const CycleCount& cycles, Refusal* refusal = nullptr);
// The merge's job from the job's values.
MergeJob MergeJobOf(const JobValues& job);

} // namespace zq
