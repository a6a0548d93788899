#pragma once
// The later steps as pages of the wizard window: each wraps its page widget, answers the page
// interface and feeds the page from the wizard.
namespace zq {

class ChamferPage;
class frmZQWizard;
class OperationPage;
class PathTypePage;
class WizardPage;

// The page of step 5, 6, 7 or 8; null for another index.
WizardPage* CreateStepPage(int index, frmZQWizard* wizard);

// The page widget inside a step CreateStepPage made (step 5, 7 or 8); null for any other page.
PathTypePage* PathTypePageOf(WizardPage* page);
ChamferPage* ChamferPageOf(WizardPage* page);
OperationPage* OperationPageOf(WizardPage* page);

} // namespace zq
