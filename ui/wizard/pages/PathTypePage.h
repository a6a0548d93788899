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

    // Page entry: the chamfer-option rule (the chamfer step hears the entry), then the path rule.
    void Enter() override;
    // Next (+1): the percentage check; Back leaves at once.
    LeaveResult Leave(int direction) override;
    // One full pass or two.
    // The chosen tool's path type, and the rules as another step changed them.
    void Hear(const StepNews& news) override;
    void SetUIStrings() override;
    // Shows the rules' state (after another step changed it).
    void Refresh();
    // The path type the chosen tool presets ("PathContinues" or "PathInterrrupted"): the option
    // is switched on as a click would do it. Any other text changes nothing.
    void PresetPath(const QString& pathType);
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
