#pragma once
// Step 1: the thread standard. Choosing one resets the measurements and prepares step 2.
#include "ui/wizard/WizardPage.h"

class QLabel;
class QListWidget;

namespace zq {

class StandardPage : public WizardPage {
    Q_OBJECT
public:
    explicit StandardPage(const StepContext& context);

    void Enter() override;
    LeaveResult Leave(int direction) override;
    void Tell(StepFacts& facts) const override;

    void lstStandard_Click();
    // The text of the chosen standard ("" when none is chosen).
    QString StandardText() const;

private:
    QListWidget* m_list = nullptr;
    QLabel* m_picture = nullptr;
};

} // namespace zq
