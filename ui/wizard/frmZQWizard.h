#pragma once
// The wizard window: nine steps in a tab-less page container (sstWizard), Back and Next below
// them. Next also reads "&Finish" on the last step and "&Restart" once a program is generated.
// The window implements the wizard port of the job records (pitch list, unit boxes, Next).
#include "core/WizardPort.h"
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/WizardPageFactory.h"

#include <QString>
#include <QWidget>

#include <array>

class QPushButton;
class QStackedWidget;
class QTimer;

namespace zq {

class IWizardHost;
class IFinishView;

// The captions of the Next button (texts 1019, 1014, 1023).
enum class NextCaption { Next, Finish, Restart };

class frmZQWizard : public QWidget, public IWizardPort {
    Q_OBJECT
public:
    static constexpr int kPageCount = 9;

    // Builds the window and its pages; Load() then applies the texts and shows page 0. The
    // window registers itself as the records' wizard port while it lives.
    explicit frmZQWizard(QWidget* parent = nullptr, WizardPageFactory factory = {});
    ~frmZQWizard() override;

    // The host (main window); may stay null. Set it before Load().
    void SetHost(IWizardHost* host) { m_host = host; }
    // Closes the window for good (the main window closing); a close by the user only hides it.
    void CloseForGood();
    // What Finish shows the program, the captions and the buttons in (the main window's result
    // windows); may stay null, then Finish shows only what the wizard itself holds.
    void SetFinishView(IFinishView* view) { m_finishView = view; }
    IFinishView* FinishView() const { return m_finishView; }

    // The window's load: texts, page 0, the default options and the materials grid. An error
    // is shown as a message with its description and ends the load there.
    void Load();

    // The current page index (sstWizard.Tab). Setting another index runs the page entry of the
    // new page; setting the index it already has runs nothing.
    int Tab() const;
    void SetTab(int index);
    WizardPage* Page(int index) const;
    // The page widgets of the steps other steps and the window talk to, each null when a test
    // put another page there: measurements (2), tooling (4), path type (5), chamfer (7) and
    // operation (8).
    class MeasurementsPage* Measurements() const;
    class ToolingPage* Tooling() const;
    class PathTypePage* PathType() const;
    class ChamferPage* Chamfer() const;
    class OperationPage* Operation() const;

    // A unit box txtUM(n) with its text and unit code: 0 to 3 on the measurements step, 4 and 5
    // on the tooling step's manual fields.
    void SetUnitBoxText(int index, const QString& text, const QString& unitCode);
    // Shows or hides the unit boxes of the tooling step's manual fields.
    void SetToolUnitBoxesVisible(bool visible);

    // Back (0) and Next (1): also Finish and Restart by the Next button's caption.
    void cmdChangeTab_Click(int index);
    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    void SetBackEnabled(bool enabled);

    NextCaption NextCaptionState() const { return m_nextCaption; }
    void SetNextCaption(NextCaption caption);
    // The caption whose text (1014 "&Finish", 1023 "&Restart", else Next) is given.
    static NextCaption NextCaptionOf(const QString& text);

    // The Next rule of the measurements step for page 2; any other page simply enables Next.
    void UpdateNextButton(int page);
    // The language menu items are enabled only while page 0 is shown.
    void UpdateLanguageMenus();

    // Texts and tool tips of the current language.
    void SetUIStrings();
    void ActivateToolTips(bool really);

    // The materials grid of the measurements step (refill keeping the chosen row) and the
    // catalogue's own name of a material id ("" when unknown or on any error).
    void FillList();
    QString GetMaterialName(int matID) const;

    // One blink step of the notice labels lblComment(0) and lblComment(2).
    void Timer1_Timer();
    QTimer* Timer1() const { return m_timer1; }
    // The operation page's notice lblComment(2) with the given text, shown and blinking.
    void ShowBlinkingNotice(const QString& text);

    // The menu check marks through the host (job state and "on" without a host).
    bool InchUnitsChecked() const;
    bool ToolTipsChecked() const;
    // The summary's KillOperation through the host.
    void KillOperation();

    // Form-level state shared by the steps.
    int MaterialRow = 4;        // row of the chosen material, -1 none
    int ToolGridRow = 0;        // grid row of the chosen tool
    QString PlugInsertCode;     // plug insert of the chosen multi-pocket holder

    // IWizardPort
    void ClearPitchList() override;
    void AppendPitch(const QString& pitchText) override;
    void SetUnitBox(UnitBox box, const QString& text, const QString& unitCode) override;
    void SetNextEnabled(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter that no control takes presses the window's default button, Next.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sstWizard_Click(int previousTab);
    void ShowTypeMismatch();
    void ApplyText(QWidget* control, const QString& text, int target);
    // The wizard's own control of that name (the window itself for its own name), or null.
    QWidget* Control(const QString& name);

    IWizardHost* m_host = nullptr;
    IFinishView* m_finishView = nullptr;
    QStackedWidget* m_container = nullptr;
    std::array<WizardPage*, kPageCount> m_pages{};
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QTimer* m_timer1 = nullptr;
    NextCaption m_nextCaption = NextCaption::Next;
    bool m_closingForGood = false;
};

} // namespace zq
