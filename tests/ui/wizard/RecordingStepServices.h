#pragma once
// The wizard window's services as a step alone sees them: every call is recorded, and the job as
// the other steps hold it (the facts) is what the test puts there.
#include "ui/wizard/StepContext.h"

#include <QList>

namespace zq::test {

class RecordingStepServices : public IStepServices {
public:
    void SetNextEnabled(bool enabled) override { nextEnabled = enabled; }
    void SetBackEnabled(bool enabled) override { backEnabled = enabled; }
    void UpdateNextButton(int page) override { nextRules.append(page); }
    void PressNext() override { ++nexts; }
    void ShowStep(int index) override { shownSteps.append(index); }
    NextCaption NextCaptionState() const override { return caption; }
    void SetNextCaption(NextCaption value) override { caption = value; }
    void SetBlinking(bool on) override { blinking = on; }
    bool InchUnitsChecked() const override { return inch; }
    bool ToolTipsChecked() const override { return true; }
    StepFacts Facts() const override { return facts; }
    void KillOperation() override { ++kills; }
    void ShowFinishCaption() override { caption = NextCaption::Finish; }

    StepFacts facts;
    bool nextEnabled = false;
    bool backEnabled = false;
    QList<int> nextRules;
    int nexts = 0;
    QList<int> shownSteps;
    NextCaption caption = NextCaption::Next;
    bool blinking = false;
    bool inch = false;
    int kills = 0;
};

} // namespace zq::test
