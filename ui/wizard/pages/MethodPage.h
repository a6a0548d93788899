#pragma once
// Step 3: the milling method, climb or conventional.
#include "ui/wizard/WizardPage.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zq {

class MethodPage : public WizardPage {
    Q_OBJECT
public:
    explicit MethodPage(const StepContext& context);

    // After a thread type was chosen the step forgets its choice and chooses Climb afresh.
    void Enter() override;

    void optMethod_Click(int index);
    // Neither option chosen and no picture, without touching the operation record's method: the
    // step chooses Climb afresh when it is next entered.
    void ClearMethodChoice();

private:
    QGroupBox* m_frame = nullptr;
    QRadioButton* m_options[2] = {nullptr, nullptr};
    QLabel* m_picture = nullptr;
    int m_threadTypeChoicesSeen = 0;
};

} // namespace zq
