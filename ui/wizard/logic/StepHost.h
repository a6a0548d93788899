#pragma once
// What the later wizard steps reach of the windows around them, without knowing those windows:
// the data summary's clearing of a generated program and the caption of the Next button. The
// wizard registers itself; with nothing registered the steps still work (only the job state's
// ProgramGenerated flag is cleared).
#include <QString>

namespace zq {

class IStepHost {
public:
    virtual ~IStepHost() = default;
    // Clears the generated program and the calculated operation lines of the data summary.
    virtual void KillOperation() = 0;
    // Sets the caption of the Next button.
    virtual void SetNextCaption(const QString& caption) = 0;
};

// The registration point. Null unregisters; the caller keeps ownership.
void SetStepHost(IStepHost* host);
IStepHost* StepHost();

// Clears the generated program (the host's KillOperation, and ProgramGenerated := false).
void KillOperation();
// Clears the generated program and turns the Next caption back to text 1014 "&Finish".
void InvalidateProgram();
// The same, but only while a program is generated.
void InvalidateGeneratedProgram();

// Message helpers of the steps: a language text (or a fixed text) in a box with the product name
// as its title.
void ShowCritical(const QString& text);
void ShowWarning(const QString& text);

} // namespace zq
