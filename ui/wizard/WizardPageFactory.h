#pragma once
// Creates the page of one step of the wizard. Each step is one line of CreateWizardPage.
#include <functional>

namespace zq {

class StepContext;
class WizardPage;

// The page for index 0 to 8, parented later by the wizard's page container.
WizardPage* CreateWizardPage(int index, const StepContext& context);

// The factory the wizard uses; tests may pass their own.
using WizardPageFactory = std::function<WizardPage*(int index, const StepContext& context)>;

} // namespace zq
