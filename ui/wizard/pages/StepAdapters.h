#pragma once
// The later steps as pages of the wizard window: each wraps its page widget, answers the page
// interface and feeds the page from the wizard.
namespace zq {

class frmZQWizard;
class WizardPage;

// The page of step 5, 6, 7 or 8; null for another index.
WizardPage* CreateStepPage(int index, frmZQWizard* wizard);

} // namespace zq
