#pragma once
// Step 5: path type and radial passes.
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/logic/PathTypeRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zq {

// The path rules are the context's (PathRules): the chamfer step's rules change them too.
class PathTypePage : public WizardPage {
    Q_OBJECT
public:
    // Built with the form load's "1 pass".
    explicit PathTypePage(const StepContext& context);

    // Page entry: the chamfer-option rule, then the path rule. The page shows the shared rules
    // whenever it is shown (the tool step's preset and the chamfer step change them).
    void Enter() override;
    // Next (+1): the percentage check; Back leaves at once.
    LeaveResult Leave(int direction) override;
    void SetUIStrings() override;
    // Shows the rules' state (after another step changed it).
    void Refresh();
    // Whether "1 pass" is chosen.
    bool FullPassChecked() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PathTypeRules& m_rules;
    int m_focusSeen = 0;
    QGroupBox* m_framePathType;
    QRadioButton* m_optPathCont;
    QRadioButton* m_optPathInterrupted;
    QLabel* m_imgPassType;
    QString m_pictureShown;
    QGroupBox* m_frame5;
    QRadioButton* m_optFullPass;
    QRadioButton* m_optTwoPasses;
    QLineEdit* m_txtFirstPassPercentage;
    QLabel* m_label5;
    QLabel* m_label6;
};

} // namespace zq
