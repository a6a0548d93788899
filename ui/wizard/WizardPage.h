#pragma once
// One step of the wizard. frmZQWizard holds nine of these in its page container (index 0 type,
// 1 standard, 2 measurements and material, 3 method, 4 tooling, 5 path type and radial passes,
// 6 effective inserts, 7 chamfer, 8 operation) and calls them through this interface only; every
// page is its own QWidget subclass in ui/wizard/pages/, created by CreateWizardPage
// (WizardPageFactory.h) with the step context (StepContext.h), and knows no other page.
//
// Controls carry exactly the names the wizard's description gives them, so that tests and the
// caption table find them: "txtD0", "cboPitch", "gridMaterials", ...; an element of
// a control array carries its index in brackets: "txtUM(0)", "lblDefn(4)", "optMethod(1)",
// "lblComment(2)", "cmdChangeTab(1)" (the Next button). The title label of page n is "lbl(k)"
// with k as listed by the wizard's page table.
//
// Rules every page keeps:
// - A handler never re-enters the event loop (no processEvents, no nested loops besides the
//   modal message boxes of the notifier). The one exception is the please-wait window of the
//   tool search: it pumps events while it is shown and lets no user input in, so a click or a
//   key during the search is dropped, never run after it; only its own Cancel answers.
// - A handler that programmatic writes would run again guards itself against re-entry: a
//   nested run of the same handler returns at once and the outer run goes on with the text as
//   it now stands.
// - Page rules and checks live in plain classes (no widget headers) that the page calls.
#include "ui/wizard/StepContext.h"
#include "ui/wizard/logic/WizardSteps.h"

#include <QString>
#include <QWidget>

#include <stdexcept>

namespace zq {

// Raised by a page's entry set-up where a text that is not a number had to be converted: the
// wizard then shows the "problem with one of the fields" message and returns to page 2.
class WizardTypeMismatch : public std::runtime_error {
public:
    explicit WizardTypeMismatch(const QString& what = QStringLiteral("Type mismatch"))
        : std::runtime_error(what.toStdString()) {}
};

// What leaving a page decided.
enum class LeaveResult {
    Move,  // the wizard moves by the page step
    Stay,  // the wizard stays on the page (the page has shown its message and set the focus)
};

class WizardPage : public QWidget {
    Q_OBJECT
public:
    WizardPage(const StepContext& context, int pageIndex, QWidget* parent = nullptr)
        : QWidget(parent), m_context(context), m_pageIndex(pageIndex) {}
    ~WizardPage() override = default;

    int PageIndex() const { return m_pageIndex; }

    // The page's entry set-up. Run when the page is reached moving forward, and for pages 0 and
    // 4 on every arrival. May throw WizardTypeMismatch (message and back to page 2); any other
    // exception ends the entry where it was raised, without a message.
    virtual void Enter() {}

    // The checks made when the user presses Back (direction -1) or Next (+1) on this page, before
    // the wizard moves. Return Stay to keep the wizard here. Restart is handled by the wizard
    // itself and never reaches a page; Next on the last page that moves is Finish.
    virtual LeaveResult Leave(int direction)
    {
        (void)direction;
        return LeaveResult::Move;
    }

    // The signed page step Back (-1) or Next (+1) takes from this page for the chosen tool
    // family code; 0 where there is none (Next on the last page).
    virtual int StepIncrement(int direction, const QString& familyCode) const
    {
        return GetStepIncrement(m_pageIndex, familyCode, direction);
    }

    // What the page holds of the job that other steps read (see StepFacts).
    virtual void Tell(StepFacts& facts) const { (void)facts; }
    // A change another step or the window made (see StepNews); pages that do not follow it
    // ignore it.
    virtual void Hear(const StepNews& news) { (void)news; }

    // Fonts and language texts of the page's own controls. The wizard applies its table of
    // captions to every page by control name before this runs, so most pages need nothing here.
    virtual void SetUIStrings() {}
    // Tool tips of the page's own controls beyond the wizard's table (true: set, false: clear).
    virtual void ActivateToolTips(bool really) { (void)really; }
    // One step of the wizard timer's blinking of the page's notice; pages without a blinking
    // notice do nothing.
    virtual void BlinkNotice() {}

protected:
    const StepContext& Context() const { return m_context; }
    IStepServices& Wizard() const { return m_context.Wizard(); }

private:
    StepContext m_context;
    int m_pageIndex;
};

} // namespace zq
