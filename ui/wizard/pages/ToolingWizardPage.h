#pragma once
// The tooling step as a page of the wizard: the ToolingPage widget, wired to frmZQWizard.
#include "ui/wizard/WizardPage.h"

namespace zq {

class ToolingPage;

class ToolingWizardPage : public WizardPage {
public:
    explicit ToolingWizardPage(frmZQWizard* wizard);

    void Enter() override;
    LeaveResult Leave(int direction) override;
    QString ToolFamilyCode() const override;
    void HideManualToolFields() override;
    bool ManualToolShown() const override;
    void BlinkNotice() override;

    ToolingPage* Tooling() const { return m_page; }

private:
    ToolingPage* m_page = nullptr;
};

} // namespace zq
