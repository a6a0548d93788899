#pragma once
// Step 6: effective inserts of a multi-pocket holder.
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/logic/EffectiveInsertsRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zq {

class EffectiveInsertsPage : public WizardPage {
    Q_OBJECT
public:
    explicit EffectiveInsertsPage(const StepContext& context);

    // Page entry; a pocket count that is not a number (or below 1) is a failed entry
    // (WizardTypeMismatch).
    void Enter() override;
    void SetUIStrings() override;
    void Refresh();

private:
    EffectiveInsertsRules m_rules;
    QGroupBox* m_frame7;
    QRadioButton* m_optAllPockets;
    QRadioButton* m_optFromList;
    QComboBox* m_cmbListOfPockets;
    QLineEdit* m_txtDummyInserts;
    QLabel* m_label7;
    QLabel* m_label8;
};

} // namespace zq
