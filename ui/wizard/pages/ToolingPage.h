#pragma once
// The wizard's tooling step (page 4): the catalogue tools that can mill the thread in the grid
// grdTools with the family filter lstFamily, or the manual tool fields for the special
// standards and pitches. The rules live in ui/wizard/tooling; this page lays out the controls
// under their own names and wires them.
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/tooling/ToolChoice.h"
#include "ui/wizard/tooling/ToolGrid.h"
#include "ui/wizard/tooling/ToolingStep.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;

namespace zq {

class ToolGridModel;
class PleaseWaitWindow;
class frmStatus;

class ToolingPage : public WizardPage {
    Q_OBJECT
public:
    explicit ToolingPage(const StepContext& context);
    ~ToolingPage() override;

    // The catalogue the page searches (the job's when none is set) and the please-wait window
    // (the page's own when none is set).
    void SetCatalogue(IToolCatalogue* catalogue) { m_catalogue = catalogue; }
    void SetPleaseWait(IPleaseWait* wait) { m_wait = wait; }

    // The page's entry: a new search, or the manual fields (shown on that road only). The unit
    // boxes beside the manual Le and D2 show for the special standards, in the job's units.
    void Enter() override;
    // Leaving with Next (+1) checks the flutes of a tool described by hand.
    LeaveResult Leave(int direction) override;
    // The chosen tool, the manual fields, the plug insert and the notice.
    void Tell(StepFacts& facts) const override;
    // The units commands: the unit boxes of the manual fields and the Le and D2 boxes rewritten;
    // Restart.
    void Hear(const StepNews& news) override;
    void BlinkNotice() override;
    // The family code of the chosen tool: column 0 of the grid's current row; "" while the
    // manual fields stand or no catalogue tool is chosen.
    QString ToolFamilyCode() const;
    // A cell of the chosen tool's row (0 family, 1 holder, 2 insert, 5 D2, 6 L1, 7 Le,
    // 8 flutes); with a manual tool the holder and insert come from the tooling record.
    QString ToolCell(int column) const;
    void ShowManualToolFields();
    void HideManualToolFields();
    // True while the tool is the one described in the manual fields.
    bool ManualToolShown() const { return m_manual; }
    void ShowFamilyFilter(bool visible);

    // The grid's row selection (grdTools_Click).
    void ChooseRow(int row);
    // The family filter's click handling for entry `index`.
    void lstFamily_Click(int index);

    const QString& PlugInsertCode() const { return m_plugInsertCode; }
    // The texts of the manual tool fields and of the notice lblComment(1).
    ManualToolBoxes Boxes() const;
    QString NoticeText() const;
    int ToolGridRow = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Another step is shown: the manual fields go until the step's entry shows them again (a
    // hidden window keeps them).
    void hideEvent(QHideEvent* event) override;

private:
    // The unit boxes of the manual fields: txtUM(4) beside Le and txtUM(5) beside D2. Another
    // index changes nothing.
    void SetUnitBox(int index, const QString& text, const QString& unitCode);
    void SetUnitBoxesVisible(bool visible);
    // The unit boxes as the thread's standard and the job's units have them.
    void ShowUnitBoxesOfTheJob();
    // The chosen tool's row as the later steps read it; nullopt while no catalogue row is chosen.
    std::optional<ChosenTool> Chosen() const;
    IToolCatalogue& Catalogue();
    void EnterCatalogue(const ToolingEntry& entry);
    void EnterSpecialOnly();
    void Bind(const CandidateRows& rows);
    void ShowView(const ToolChoiceView& view);
    void SetPicture(QLabel* image, const QString& name);
    void HideNotices();
    // The information window of the grid row at `position` (viewport coordinates); it chooses
    // nothing.
    void ShowToolInfo(const QPoint& position);
    void NumberBoxChanged(QLineEdit* box, void (*store)(const QString&), bool nextFirst);

    std::unique_ptr<ConnectionToolCatalogue> m_jobCatalogue;
    CatalogueConnection* m_jobDb = nullptr;
    IToolCatalogue* m_catalogue = nullptr;
    IPleaseWait* m_wait = nullptr;
    std::unique_ptr<PleaseWaitWindow> m_ownWait;
    std::unique_ptr<ToolChoice> m_choice;
    CandidateRows m_toolList;  // the full list of the last search, kept for the filter
    FamilyFilter m_filter;
    QString m_plugInsertCode;
    bool m_manual = false;
    bool m_inBoxHandler = false;
    bool m_inChoice = false;  // the row selection runs
    bool m_binding = false;   // the grid is being refilled
    bool m_fillingFamilies = false;  // the page fills the family filter or clears it
    // The family was changed since the last mouse press on the filter (by that press, or by a key).
    bool m_familyChangedSincePress = false;
    // Set by Restart: the tool the job had is chosen again when the list offers it, until the
    // user chooses a tool in the list.
    bool m_keepTool = false;
    QString m_keptHolder;
    QString m_keptInsert;

    QTableView* grdTools = nullptr;
    ToolGridModel* m_model = nullptr;
    QListWidget* lstFamily = nullptr;
    QLabel* lblFilter = nullptr;
    QLabel* lblPickHolder = nullptr;
    QLabel* lblHolderFamily = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* imgHTool = nullptr;
    QLabel* imgITool = nullptr;
    QLabel* lblComment[2] = {nullptr, nullptr};
    QLineEdit* txtCutterName = nullptr;
    QLineEdit* txtInsertName = nullptr;
    QLineEdit* txtD2 = nullptr;
    QLineEdit* txtLe = nullptr;
    QLineEdit* txtFlutes = nullptr;
    QLineEdit* m_unitLe = nullptr;  // txtUM(4)
    QLineEdit* m_unitD2 = nullptr;  // txtUM(5)
    QList<QWidget*> m_manualControls;  // the fifteen controls of the manual tool
};

// The please-wait window of the search: shown without blocking the search, and while it is
// shown the only window that takes input.
class PleaseWaitWindow : public IPleaseWait {
public:
    explicit PleaseWaitWindow(QWidget* parent);
    ~PleaseWaitWindow() override;
    void ShowStatus(const QString& line1, const QString& line2) override;
    void CloseStatus() override;

private:
    QWidget* m_parent;
    frmStatus* m_window = nullptr;
};

} // namespace zq
