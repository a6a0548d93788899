#pragma once
// The path type and radial passes step: which path options the chosen tool and thread allow,
// the pass choice and the first-pass percentage. The page widget mirrors the state held here and
// forwards its clicks and edits.
#include "ui/wizard/logic/ProgramReset.h"
#include "ui/wizard/tooling/ToolPathRule.h"
#include <QString>

namespace zq {

enum class PassOption { None, One, Two };

class PathTypeRules {
public:
    struct State {
        bool continuousEnabled = true;
        bool interruptedEnabled = true;
        PathOption path = PathOption::None;
        PassOption passes = PassOption::None;
        QString percentageText;
        bool percentageEnabled = true;
        QString picture;             // the path-type picture last asked for ("" for none)
        int percentageFocusRequests = 0;  // times the percentage box was to get the focus
    };

    const State& state() const { return m_state; }

    // The wizard's side of forgetting a generated program when an input changes (may stay null).
    void SetProgramReset(IProgramReset* reset) { m_reset = reset; }

    // Form load: "1 pass" selected; no path option.
    void FormLoad();

    // The path rule run on each entry to the step. `family` is the chosen row's family code,
    // `standardListText` the text of the selected entry of the standard list.
    void ApplyPathRule(const QString& family, const QString& standardListText);
    // Writes the pass choice and its percentages into the summary again, as they stand: the
    // form's load chose them before the summary was last rebuilt, and the program is made of them.
    void ShowPassesInSummary();

    // Selects an option as a click does: its handling runs only when the selection changes.
    void SelectPath(PathOption option);
    void SelectPasses(PassOption option);
    // The path type a chosen tool presets ("PathContinues" or "PathInterrrupted"), selected as a
    // click does; any other text changes nothing.
    void PresetPath(const QString& pathType);
    // Enables or disables one path option.
    void SetPathEnabled(PathOption option, bool enabled);

    // The percentage box's text changed (typed or written by the program).
    void SetPercentageText(const QString& text);

    // Next on this step: false (message 1117, focus to the box) when the first pass is 0.
    bool LeaveCheck();

    // The picture file for a path type and thread side; "" for a path type that is neither.
    static QString PictureName(const QString& pathType, const QString& ei);

private:
    IProgramReset* m_reset = nullptr;
    void OnPathChosen(PathOption option);
    void OnPassesChosen(PassOption option);
    void ShowPathTypePicture();
    void RequestPercentageFocus() { ++m_state.percentageFocusRequests; }

    State m_state;
};

} // namespace zq
