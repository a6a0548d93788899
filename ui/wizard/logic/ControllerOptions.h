#pragma once
// The controller choice and the Incremental box of the operation step.
#include "ui/wizard/logic/ProgramReset.h"
#include "core/Controllers.h"

#include <QColor>
#include <QString>

#include <array>

namespace zq {

class ControllerOptions {
public:
    enum class CaptionColour { Black, Red, Blue };

    struct State {
        int selected = -1;
        bool incrementalTicked = false;
        bool incrementalEnabled = true;
        std::array<CaptionColour, kControllerCount> colours{};
    };

    const State& state() const { return m_state; }

    // The wizard's side of forgetting a generated program when an input changes (may stay null).
    void SetProgramReset(IProgramReset* reset) { m_reset = reset; }

    // A click on option `index` (0 to 6); form load clicks option 0.
    void ClickController(int index);
    // The mouse over option `index`; over a frame of the page (`index` -1).
    void HoverController(int index);
    void HoverFrame();
    // Sets the tick and enabled state of the Incremental box from the thread and controller.
    void UpdateCoordinatesOption();
    // The user (or UpdateCoordinatesOption) changes the tick: stores the coordinates type.
    void SetIncrementalTicked(bool ticked);
    // The box's enabled state as an earlier visit left it (the page restores it on load).
    void SetIncrementalEnabled(bool enabled) { m_state.incrementalEnabled = enabled; }

    static QColor Colour(CaptionColour colour);

private:
    IProgramReset* m_reset = nullptr;
    void IncrementalClicked();
    void PaintSelected();

    State m_state;
    // The tick last left on an external conical thread.
    bool m_externalConicalTick = false;
};

} // namespace zq
