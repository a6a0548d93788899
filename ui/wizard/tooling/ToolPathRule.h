#pragma once
// The path options a chosen tool and thread allow: the rule the path step runs when it is
// entered, and the tool search's test of the cycles a conical program would need.
#include <QList>
#include <QString>

namespace zq {

enum class PathOption { None, Continuous, Interrupted };

struct PathRule {
    bool continuousDisabled = false;
    bool interruptedDisabled = false;
    QList<PathOption> selections;  // in the order the rule makes them; the last one stands
};

// `family` is the chosen row's family code, `standardListText` the text of the selected entry of
// the standard list, `le` the tool's cutting length and `pitchMM` the thread's pitch (mm). A
// conical thread takes the interrupted path; a cutting length under two pitches, or a deep-thread
// cutter, only the continuous one; the miniature cutters are preset continuous, the multi-pocket
// and the coolant tools with a chamfer or radial outlets interrupted.
PathRule PathRuleFor(const QString& family, const QString& standardListText, bool taper, double pitchMM, double le);

// The path type text ("PathContinues" or "PathInterrrupted") of an option; "" for none.
QString PathTypeOf(PathOption option);

} // namespace zq
