#pragma once
// What the later steps' rules do to a program already generated when the user changes an input:
// the program and the calculated summary lines go, and Next may read "&Finish" again. The rules
// are given the wizard window's side of this; a rule without one only clears the job's
// ProgramGenerated flag.
#include <QString>

namespace zq {

class IProgramReset {
public:
    virtual ~IProgramReset() = default;
    // Clears the generated program and the calculated operation lines of the data summary.
    virtual void KillOperation() = 0;
    // Turns the Next button's caption back to text 1014 "&Finish".
    virtual void ShowFinishCaption() = 0;
};

// Clears the generated program (the reset's KillOperation, and ProgramGenerated := false).
void KillOperation(IProgramReset* reset);
// Clears the generated program and turns the Next caption back to "&Finish".
void InvalidateProgram(IProgramReset* reset);
// The same, but only while a program is generated.
void InvalidateGeneratedProgram(IProgramReset* reset);

// Message helpers of the steps: a language text (or a fixed text) in a box with the product name
// as its title.
void ShowCritical(const QString& text);
void ShowWarning(const QString& text);

} // namespace zq
