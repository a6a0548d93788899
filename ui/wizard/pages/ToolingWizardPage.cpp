/*
 * Wraps the ToolingPage widget as a wizard step inside the page frame and connects it to
 * frmZQWizard through the widget's hooks. Each hook is a lambda that captures the wizard pointer.
 * The measurements step and the path step are looked up on every call, and a missing step gives an
 * empty text or no action. The toolChosen hook copies the chosen grid row and the plug insert code
 * back into the wizard. Enter, Leave and the other overrides forward to the widget, and Leave
 * turns its bool into Move or Stay.
 */
#include "ui/wizard/pages/ToolingWizardPage.h"

#include "ui/wizard/frmZQWizard.h"
#include "ui/wizard/pages/MeasurementsPage.h"
#include "ui/wizard/pages/PathTypePage.h"
#include "ui/wizard/pages/PageFrame.h"
#include "ui/wizard/pages/ToolingPage.h"

#include <QTimer>
#include <QVBoxLayout>

namespace zq {

ToolingWizardPage::ToolingWizardPage(frmZQWizard* wizard) : WizardPage(wizard, 4)
{
    AddPageFrame(this, QStringLiteral("lbl(3)"));
    m_page = new ToolingPage(this);
    // The static_cast relies on the page's layout being a QVBoxLayout by this point, and stretch
    // factor 1 gives the tooling page the spare height.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_page, 1);

    ToolingPage::Hooks& hooks = m_page->hooks;
    hooks.pitchListText = [wizard] {
        const MeasurementsPage* measurements = wizard->Measurements();
        return measurements ? measurements->PitchListText() : QString();
    };
    hooks.pitchBoxText = [wizard] {
        const MeasurementsPage* measurements = wizard->Measurements();
        return measurements ? measurements->PitchBoxText() : QString();
    };
    hooks.showPage = [wizard](int page) { wizard->SetTab(page); };
    hooks.next = [wizard] { wizard->cmdChangeTab_Click(1); };
    hooks.updateNextButton = [wizard](int page) { wizard->UpdateNextButton(page); };
    hooks.setNextEnabled = [wizard](bool enabled) { wizard->SetNextEnabled(enabled); };
    // When the wizard has no timer, the blinking request does nothing.
    hooks.setBlinking = [wizard](bool on) {
        if (QTimer* timer = wizard->Timer1()) {
            if (on)
                timer->start();
            else
                timer->stop();
        }
    };
    // The path step exists only after this page was built: it is looked up at each choice.
    hooks.pathPreset = [wizard](const QString& pathType) {
        if (PathTypePage* path = wizard->PathType())
            path->PresetPath(pathType);
    };
    // Capturing this lets the hook read m_page's state at the moment a tool is chosen, not when
    // the hook is built.
    hooks.toolChosen = [this, wizard] {
        wizard->ToolGridRow = m_page->ToolGridRow + 1;  // grid rows count from the header row
        wizard->PlugInsertCode = m_page->PlugInsertCode();
    };
}

void ToolingWizardPage::Enter()
{
    m_page->Enter();
}

LeaveResult ToolingWizardPage::Leave(int direction)
{
    return m_page->Leave(direction) ? LeaveResult::Move : LeaveResult::Stay;
}

QString ToolingWizardPage::ToolFamilyCode() const
{
    return m_page->ToolFamilyCode();
}

bool ToolingWizardPage::ManualToolShown() const
{
    return m_page->ManualToolShown();
}

void ToolingWizardPage::BlinkNotice()
{
    BlinkNoticeColours(m_page->BlinkingNotice());
}

void ToolingWizardPage::HideManualToolFields()
{
    m_page->HideManualToolFields();
}

} // namespace zq
