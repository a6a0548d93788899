#pragma once
// Step 5: path type and radial passes.
#include "ui/wizard/logic/PathTypeRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zq {

class ChamferRules;

class PathTypePage : public QWidget {
    Q_OBJECT
public:
    explicit PathTypePage(StepInputs inputs, QWidget* parent = nullptr);

    PathTypeRules& Rules() { return m_rules; }
    // The chamfer step whose option rule runs first on each entry (may stay unset).
    void SetChamferRules(ChamferRules* chamfer) { m_chamfer = chamfer; }

    // Form load: "1 pass".
    void FormLoad();
    // Page entry: the chamfer-option rule, then the path rule.
    void Enter();
    // Next (+1) or Back (-1): false keeps the wizard on the page.
    bool Leave(int direction);
    void SetUIStrings();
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
    PathTypeRules m_rules;
    StepInputs m_inputs;
    ChamferRules* m_chamfer = nullptr;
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
