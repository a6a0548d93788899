#pragma once
// Step 8: carbide and cutting speed, feed per tooth, tool entry, retraction, controller and
// coordinates type.
#include "ui/wizard/logic/ControllerOptions.h"
#include "ui/wizard/logic/OperationRules.h"
#include "ui/wizard/pages/StepPageSupport.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace zq {

class OperationPage : public QWidget {
    Q_OBJECT
public:
    explicit OperationPage(StepInputs inputs, QWidget* parent = nullptr);

    OperationRules& Rules() { return m_rules; }
    ControllerOptions& Controllers() { return m_controllers; }
    // Form load: the first controller.
    void FormLoad();
    // Page entry (after the wizard's manual-tool checks).
    void Enter();
    // Back (-1) or Finish (+1) while the Next button reads `finishCaption` or not: false (message
    // shown, focus in the box at fault) when a value box holds no usable number.
    bool Leave(int direction, bool finishCaption = true);
    void SetUIStrings();
    void Refresh();
    // The controller options and the coordinates box as the controller rules stand (the pointer
    // passing over them changes nothing else).
    void PaintControllers();

    // What the wizard window asks of the page: the feed and retraction boxes emptied at its
    // load and the notice lblComment(2) shown with a text.
    void ClearFeedAndRetraction();
    // Whether the incremental coordinates box is ticked.
    bool IncrementalTicked() const;
    void ShowNotice(const QString& text);
    // The notice the wizard's timer blinks (lblComment(2)).
    QLabel* BlinkingNotice() const { return m_lblComment2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The feed spinner's value after a press (it goes back to 0 after each).
    void FeedSpinnerMoved(int value);
    // A press of the speed (0) or retraction (3) arrows: steps up (> 0) or down (< 0).
    void ArrowPressed(int index, int steps);

    OperationRules m_rules;
    ControllerOptions m_controllers;
    StepInputs m_inputs;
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
