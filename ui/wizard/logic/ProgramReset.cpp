/*
 * Carries out the step rules' program reset through an optional IProgramReset pointer.
 * ProgramGenerated is always cleared, and only when a reset is given is the program itself cleared
 * and the Next caption restored.
 */
#include "ui/wizard/logic/ProgramReset.h"

#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/Version.h"

namespace zq {

void KillOperation(IProgramReset* reset)
{
    if (reset)
        reset->KillOperation();
    // Cleared after the reset's call, and also when no reset is given.
    Job().ProgramGenerated = false;
}

void InvalidateProgram(IProgramReset* reset)
{
    KillOperation(reset);
    if (reset)
        reset->ShowFinishCaption();
}

void InvalidateGeneratedProgram(IProgramReset* reset)
{
    // Does nothing while no program is generated.
    if (Job().ProgramGenerated)
        InvalidateProgram(reset);
}

void ShowCritical(const QString& text)
{
    ShowMessage(text, MessageIcon::Critical, GetProductName());
}

void ShowWarning(const QString& text)
{
    ShowMessage(text, MessageIcon::Exclamation, GetProductName());
}

} // namespace zq
