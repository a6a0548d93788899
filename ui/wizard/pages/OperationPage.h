#pragma once
// Step 8: carbide and cutting speed, feed per tooth, tool entry, retraction, controller and
// coordinates type.
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/logic/ControllerOptions.h"
#include "ui/wizard/logic/OperationRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace zq {

class OperationPage : public WizardPage {
    Q_OBJECT
public:
    // Built with the form load's first controller.
    explicit OperationPage(const StepContext& context);

    // Page entry: the checks of a tool described by hand (a failure returns to the tooling
    // step), then the page's values.
    void Enter() override;
    // Back (-1) or Next (+1, Finish while Next reads "&Finish"): Stay (message shown, focus in
    // the box at fault) when a value box holds no usable number.
    LeaveResult Leave(int direction) override;
    // The incremental box and the entry feed box.
    void Tell(StepFacts& facts) const override;
    // The window's load empties the feed and retraction boxes; a notice from Finish.
    void Hear(const StepNews& news) override;
    void SetUIStrings() override;
    void BlinkNotice() override;
    void Refresh();
    // The controller options and the coordinates box as the controller rules stand (the pointer
    // passing over them changes nothing else).
    void PaintControllers();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNotice(const QString& text);
    // The catalogue's name of the chosen material.
    QString MaterialName() const;
    // The feed spinner's value after a press (it goes back to 0 after each).
    void FeedSpinnerMoved(int value);
    // A press of the speed (0) or retraction (3) arrows: steps up (> 0) or down (< 0).
    void ArrowPressed(int index, int steps);

    OperationRules m_rules;
    // Set by Restart: what the step held then (and whenever it is left since), shown again on
    // entry while the tool, the material and the thread it was settled for are unchanged.
    bool m_keepTyped = false;
    OperationRules::Kept m_kept;
    ControllerOptions m_controllers;
    QTableWidget* m_grdSpeeds;
    QLineEdit* m_txtCarbide;
    QLineEdit* m_txtSpeed;
    QSpinBox* m_upDownSpeed;
    QLabel* m_lblRPM;
    QLabel* m_lblDesc0;
    QLineEdit* m_txtFeed;
    QSpinBox* m_upDownFeed;
    QLineEdit* m_txtUNfeed;
    QLabel* m_lblFeed;
    QLineEdit* m_txtEntranceFeed;
    QLineEdit* m_txtEntranceUN;
    QLabel* m_label1;
    QLabel* m_label2;
    QLineEdit* m_txtRetraction;
    QSpinBox* m_upDownRetraction;
    QLabel* m_lblComment2;
    std::array<QGroupBox*, 4> m_fraDesc{};
    std::array<QRadioButton*, kControllerCount> m_optController{};
    QGroupBox* m_frameCoordtype;
    QCheckBox* m_chkIncremental;
    QLabel* m_lblAbsComments;
    bool m_spinning = false;
};

} // namespace zq
