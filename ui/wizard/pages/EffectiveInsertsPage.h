#pragma once
// Step 6: effective inserts of a multi-pocket holder.
#include "ui/wizard/logic/EffectiveInsertsRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zq {

class EffectiveInsertsPage : public QWidget {
    Q_OBJECT
public:
    explicit EffectiveInsertsPage(StepInputs inputs, QWidget* parent = nullptr);

    EffectiveInsertsRules& Rules() { return m_rules; }
    // Page entry; a pocket count that is not a number (or below 1) is a failed entry.
    EffectiveInsertsRules::FillResult Enter();
    void SetUIStrings();
    void Refresh();

private:
    EffectiveInsertsRules m_rules;
    StepInputs m_inputs;
    QGroupBox* m_frame7;
    QRadioButton* m_optAllPockets;
    QRadioButton* m_optFromList;
    QComboBox* m_cmbListOfPockets;
    QLineEdit* m_txtDummyInserts;
    QLabel* m_label7;
    QLabel* m_label8;
};

} // namespace zq
