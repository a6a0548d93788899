#pragma once
// Step 7: the chamfer path of the chamfering coolant-through tool.
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/logic/ChamferRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zq {

// The step shows and changes the job's chamfer choice (the context's Chamfer rules), which
// changes the path rules; the measurements and path steps' entries run its rules too.
class ChamferPage : public WizardPage {
    Q_OBJECT
public:
    // Built with the form load's "Without chamfer".
    explicit ChamferPage(const StepContext& context);

    // Page entry: nothing beyond showing the state (the option rule runs on the path step's
    // entry).
    void Enter() override;
    LeaveResult Leave(int direction) override;
    // The default gap in the units in force (the unit commands).
    void Hear(const StepNews& news) override;
    void SetUIStrings() override;
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Form load and every entry of the measurements step: "Without chamfer".
    void FormLoad();
    void FillDefaultChamferGap();
    // Each box as wide as a number in its font.
    void SizeBoxes();
    std::optional<ChosenTool> Tool() const { return Wizard().Facts().tool; }

    ChamferRules& m_rules;
    int m_dcFocusSeen = 0;
    int m_gapFocusSeen = 0;
    QGroupBox* m_frameWPK;
    QRadioButton* m_optWithoutChamfer;
    QRadioButton* m_optWithChamfer;
    QLineEdit* m_txtChamferLargeDia;
    QLineEdit* m_txtChamferMaxDia;
    QLineEdit* m_txtChamferGap;
    QLabel* m_label51;
    QLabel* m_label52;
    QLabel* m_label53;
};

} // namespace zq
