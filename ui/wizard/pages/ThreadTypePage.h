#pragma once
// Step 0: the thread type (internal or external, right or left hand).
#include "ui/wizard/WizardPage.h"

class QLabel;
class QListWidget;

namespace zq {

class ThreadTypePage : public WizardPage {
    Q_OBJECT
public:
    explicit ThreadTypePage(const StepContext& context);

    void Enter() override;
    // How many thread types were chosen (the method step chooses afresh after a choice).
    void Tell(StepFacts& facts) const override;
    void SetUIStrings() override;

    // Refills the list in the current language and chooses Internal Right Hand.
    void FillThreadTypeList();
    void lstEIRL_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list = nullptr;
    QLabel* m_picture = nullptr;
    int m_choices = 0;
};

} // namespace zq
