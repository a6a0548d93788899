#pragma once
// The chamfer step of the chamfering coolant-through tool: with or without a chamfer path, the
// chamfer diameter Dc and the gap kept between bore and tool, with their largest allowed values.
// Choosing the chamfer forces the Axial Divide path; leaving it enables both path options again.
#include "core/CatalogueLookups.h"
#include "model/ChamferRoom.h"
#include "ui/wizard/logic/ChosenTool.h"

#include <QString>

#include <functional>
#include <optional>

namespace zq {

class PathTypeRules;

// The shank diameter (mm) of a holder; nullopt when the catalogue has none (by default the job's
// catalogue answers).
using ShankLookup = std::function<std::optional<double>(const QString& holder)>;

class ChamferRules {
public:
    enum class Choice { None, Without, With };

    struct State {
        Choice choice = Choice::None;
        bool optionsEnabled = true;
        bool boxesEnabled = true;
        QString dcText;          // txtChamferLargeDia
        QString dcMaxText;       // txtChamferMaxDia
        QString gapText;         // txtChamferGap
        int dcFocusRequests = 0;
        int gapFocusRequests = 0;
    };

    // `path`: the path step whose options the chamfer choice changes (may be null in tests).
    explicit ChamferRules(
        PathTypeRules* path,
        ShankLookup shank = [](const QString& holder) { return CatalogueShankDiameter(holder); });

    const State& state() const { return m_state; }

    // The tool-grid row the limits are computed from; nullopt when no row is chosen.
    void SetChosenTool(const std::optional<ChosenTool>& tool) { m_tool = tool; }

    // The chamfer-option rule, run on each entry to the path step.
    void SetChamferOptions();
    // Selects an option as a click does: its handling runs only when the selection changes.
    void SelectChoice(Choice choice);

    // The boxes' change handling (typed or written by the program).
    void SetGapText(const QString& text);
    void SetDcText(const QString& text);

    // The default Dc (mm): a little beyond the major diameter, within the chosen tool's reach.
    double DefaultChamferDiameter() const;
    void FillDefaultChamferValue();
    void FillDefaultChamferGap();
    void CalcChamferGapMax();
    void CalcChamferMaxDiameter();
    void CalcChamferLowestPoint();

    // Next on this step: false (message 1074, focus to Dc) when Dc is below the minor diameter.
    bool LeaveCheck();

private:
    void OnChoice(Choice choice);
    // D2 of the chosen row and the shank of its holder, in millimetres; nullopt on a failure.
    bool ToolDiameters(double* d2, double* shank) const;
    // The limits for the thread and the gap in force, with the tool's D2 and shank.
    ChamferLimits Limits(double d2, double shank) const;

    PathTypeRules* m_path;
    ShankLookup m_shank;
    std::optional<ChosenTool> m_tool;
    State m_state;
};

} // namespace zq
