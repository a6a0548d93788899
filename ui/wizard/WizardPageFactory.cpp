#include "ui/wizard/WizardPageFactory.h"

#include "ui/wizard/pages/MeasurementsPage.h"
#include "ui/wizard/pages/MethodPage.h"
#include "ui/wizard/pages/StandardPage.h"
#include "ui/wizard/pages/StepAdapters.h"
#include "ui/wizard/pages/ThreadTypePage.h"
#include "ui/wizard/pages/ToolingWizardPage.h"

namespace zq {

// One line per step.
WizardPage* CreateWizardPage(int index, frmZQWizard* wizard)
{
    switch (index) {
    case 0: return new ThreadTypePage(wizard);
    case 1: return new StandardPage(wizard);
    case 2: return new MeasurementsPage(wizard);
    case 3: return new MethodPage(wizard);
    case 4: return new ToolingWizardPage(wizard);
    case 5: case 6: case 7: case 8: return CreateStepPage(index, wizard);  // path, inserts, chamfer, operation
    default: return nullptr;
    }
}

} // namespace zq
