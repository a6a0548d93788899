#pragma once
// Step 7: the chamfer path of the chamfering coolant-through tool.
#include "ui/wizard/logic/ChamferRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zq {

class PathTypePage;

class ChamferPage : public QWidget {
    Q_OBJECT
public:
    // `pathPage`: the path step whose options the chamfer choice changes.
    ChamferPage(StepInputs inputs, PathTypePage* pathPage, QWidget* parent = nullptr);

    ChamferRules& Rules() { return m_rules; }
    // Form load and every entry of the measurements step: "Without chamfer".
    void FormLoad();
    // Page entry: nothing beyond showing the state (the option rule runs on the path step).
    void Enter();
    bool Leave(int direction);
    // The public default of the gap (the unit commands call it).
    void FillDefaultChamferGap();
    void SetUIStrings();
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    StepInputs m_inputs;
    PathTypePage* m_pathPage;
    ChamferRules m_rules;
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
