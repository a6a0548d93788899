#include "ui/wizard/logic/ControllerOptions.h"

#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "ui/wizard/logic/ProgramReset.h"

namespace zq {

QColor ControllerOptions::Colour(CaptionColour colour)
{
    switch (colour) {
    case CaptionColour::Red:
        return QColor(255, 0, 0);
    case CaptionColour::Blue:
        return QColor(0, 0, 255);
    case CaptionColour::Black:
        break;
    }
    return QColor(0, 0, 0);
}

void ControllerOptions::ClickController(int index)
{
    if (index < 0 || index >= kControllerCount)
        return;
    m_state.selected = index;
    m_state.colours.fill(CaptionColour::Black);
    SetController(QString::fromLatin1(ControllerTable()[index].name), index);
    m_state.colours[index] = CaptionColour::Red;
    UpdateCoordinatesOption();
    InvalidateGeneratedProgram(m_reset);
}

void ControllerOptions::PaintSelected()
{
    if (m_state.selected >= 0)
        m_state.colours[m_state.selected] = CaptionColour::Red;
}

void ControllerOptions::HoverController(int index)
{
    m_state.colours.fill(CaptionColour::Black);
    if (index >= 0 && index < kControllerCount && index != m_state.selected)
        m_state.colours[index] = CaptionColour::Blue;
    PaintSelected();
}

void ControllerOptions::HoverFrame()
{
    m_state.colours.fill(CaptionColour::Black);
    PaintSelected();
}

void ControllerOptions::UpdateCoordinatesOption()
{
    const clsThread& thread = ThreadData();
    const bool internal = thread.EI() == QStringLiteral("I");
    const bool conical = thread.Taper();
    const int controller = Job().ControllerIndex;
    if (internal) {
        m_state.incrementalTicked = true;
        if (!conical)
            m_state.incrementalEnabled = false;
        else if (controller == 0 || controller == 1 || controller == 2 || controller == 5)
            m_state.incrementalEnabled = true;
        // Heidenhain and Sinumeric on a conical thread: the enabled state stays as it was.
    } else if (!conical) {
        m_state.incrementalTicked = false;
        m_state.incrementalEnabled = false;
    } else {
        // An external conical thread keeps the enabled state of the box's last use and the tick
        // last left on an external conical thread: not the tick an internal thread always gets,
        // which would turn its program incremental unasked.
        m_state.incrementalTicked = m_externalConicalTick;
    }
    IncrementalClicked();
}

void ControllerOptions::SetIncrementalTicked(bool ticked)
{
    m_state.incrementalTicked = ticked;
    const clsThread& thread = ThreadData();
    if (thread.EI() != QStringLiteral("I") && thread.Taper())
        m_externalConicalTick = ticked;
    IncrementalClicked();
}

void ControllerOptions::IncrementalClicked()
{
    OperationData().SetCoordinatesType(m_state.incrementalTicked ? 1 : 0);
    InvalidateGeneratedProgram(m_reset);
}

} // namespace zq
