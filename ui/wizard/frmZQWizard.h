#pragma once
// The wizard window: nine steps in a tab-less page container (sstWizard), Back and Next below
// them. Next also reads "&Finish" on the last step and "&Restart" once a program is generated.
// The window gives every step its context (StepContext.h), gathers the steps' facts and tells
// every step the changes of its own (StepNews).
#include "ui/wizard/StepContext.h"
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/WizardPageFactory.h"
#include "ui/wizard/logic/PathTypeRules.h"
#include "ui/wizard/logic/UnitsChange.h"

#include <QString>
#include <QWidget>

#include <array>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace zq {

class IWizardHost;
class IFinishView;

class frmZQWizard : public QWidget, public IStepServices {
    Q_OBJECT
public:
    static constexpr int kPageCount = 9;

    // Builds the window and its pages; Load() then applies the texts and shows page 0.
    explicit frmZQWizard(QWidget* parent = nullptr, WizardPageFactory factory = {});
    ~frmZQWizard() override;

    // The host (main window); may stay null. Set it before Load().
    void SetHost(IWizardHost* host) { m_host = host; }
    // Closes the window for good (the main window closing); a close by the user only hides it.
    void CloseForGood();
    // What Finish shows the program, the captions and the buttons in (the main window's result
    // windows); may stay null, then Finish shows only what the wizard itself holds.
    void SetFinishView(IFinishView* view) { m_finishView = view; }

    // The window's load: texts, page 0, the default options and the materials grid. An error
    // is shown as a message with its description and ends the load there.
    void Load();

    // The current page index (sstWizard.Tab). Setting another index runs the page entry of the
    // new page; setting the index it already has runs nothing.
    int Tab() const;
    void SetTab(int index);
    WizardPage* Page(int index) const;

    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }

    // The caption whose text (1014 "&Finish", 1023 "&Restart", else Next) is given.
    static NextCaption NextCaptionOf(const QString& text);

    // The language menu items are enabled only while page 0 is shown.
    void UpdateLanguageMenus();

    // The window's outer size at which every page shows whole without scrolling: the widest and
    // tallest page, Back and Next below. A smaller window scrolls its page; Back and Next stay.
    QSize NeededSize() const;
    // The scroll area that holds the page container.
    QScrollArea* PageScroller() const { return m_scroll; }

    // Texts and tool tips of the current language.
    void SetUIStrings();
    void ActivateToolTips(bool really);

    // What the main window's units commands read and change: the text of a length box
    // (measurements and manual tool), a box rewritten without its change handling (the record
    // keeps its exact millimetres), the chosen material's row, a row chosen as a click would,
    // the materials list refilled in the language in force, and the chamfer step's default gap.
    QString UnitsBoxText(UnitsBox box) const;
    void RewriteUnitsBox(UnitsBox box, const QString& text);
    int MaterialRow() const;
    void ChooseMaterialRow(int row);
    void FillList();
    void FillDefaultChamferGap();

    // One blink step of the notice labels lblComment(0) and lblComment(2).
    void Timer1_Timer();
    QTimer* Timer1() const { return m_timer1; }
    // The operation page's notice lblComment(2) with the given text, shown and blinking.
    void ShowBlinkingNotice(const QString& text);

    // IStepServices (the steps' side of the window)
    // Next is enabled only while the thread record has a thread type; without one it stays
    // disabled whatever a step asks.
    void SetNextEnabled(bool enabled) override;
    void SetBackEnabled(bool enabled) override;
    // The Next rule of the measurements step for page 2; any other page simply enables Next.
    void UpdateNextButton(int page) override;
    // Next as its button does it, also where the button is disabled (a double click on a list or
    // the tool grid).
    void PressNext() override { cmdChangeTab_Click(1); }
    void ShowStep(int index) override { SetTab(index); }
    NextCaption NextCaptionState() const override { return m_nextCaption; }
    void SetNextCaption(NextCaption caption) override;
    void SetBlinking(bool on) override;
    // The menu check marks through the host (job state and "on" without a host).
    bool InchUnitsChecked() const override;
    bool ToolTipsChecked() const override;
    StepFacts Facts() const override;
    // The summary's KillOperation through the host.
    void KillOperation() override;
    // Next reads "&Finish" again.
    void ShowFinishCaption() override { SetNextCaption(NextCaption::Finish); }

    // A unit box shows `text` and keeps the unit code beside it (the units commands).
    void SetUnitBox(UnitBox box, const QString& text, const QString& unitCode);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter that no control takes presses the window's default button, Next.
    void keyPressEvent(QKeyEvent* event) override;
    // A page that changes its size tells the window, as a page outside a scroll area would.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Back (0) and Next (1): also Finish and Restart by the Next button's caption. A command that
    // comes while another runs (a click made by code while a step is entered) is dropped: each
    // step runs to its end before the next command.
    void cmdChangeTab_Click(int index);
    // The program from the job: Next on the last step once its checks passed. The wizard stays
    // on the step, its Next button now reading "&Restart".
    void Finish();
    void sstWizard_Click(int previousTab);
    void ShowPageFromItsStart();
    void ShowTypeMismatch();
    // Tells every step a change of the window's own.
    void Broadcast(const StepNews& news);
    void ApplyText(QWidget* control, const QString& text, int target);
    // The wizard's own control of that name (the window itself for its own name), or null.
    QWidget* Control(const QString& name);

    IWizardHost* m_host = nullptr;
    IFinishView* m_finishView = nullptr;
    PathTypeRules m_pathRules;
    ChamferRules m_chamferRules{&m_pathRules};
    QStackedWidget* m_container = nullptr;
    QScrollArea* m_scroll = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    std::array<WizardPage*, kPageCount> m_pages{};
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QTimer* m_timer1 = nullptr;
    NextCaption m_nextCaption = NextCaption::Next;
    bool m_closingForGood = false;
    bool m_commandRunning = false;
};

} // namespace zq
