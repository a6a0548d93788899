/*
 * Maps a step index to a new page object. The caller owns the page and parents it to its
 * container.
 */
#include "ui/wizard/WizardPageFactory.h"

#include "ui/wizard/pages/ChamferPage.h"
#include "ui/wizard/pages/EffectiveInsertsPage.h"
#include "ui/wizard/pages/MeasurementsPage.h"
#include "ui/wizard/pages/MethodPage.h"
#include "ui/wizard/pages/OperationPage.h"
#include "ui/wizard/pages/PathTypePage.h"
#include "ui/wizard/pages/StandardPage.h"
#include "ui/wizard/pages/ThreadTypePage.h"
#include "ui/wizard/pages/ToolingPage.h"

namespace zq {

// One line per step.
WizardPage* CreateWizardPage(int index, const StepContext& context)
{
    // Any index outside 0 to 8 gives null. frmZQWizard then puts a plain WizardPage in that place.
    switch (index) {
    case 0: return new ThreadTypePage(context);
    case 1: return new StandardPage(context);
    case 2: return new MeasurementsPage(context);
    case 3: return new MethodPage(context);
    case 4: return new ToolingPage(context);
    case 5: return new PathTypePage(context);
    case 6: return new EffectiveInsertsPage(context);
    case 7: return new ChamferPage(context);
    case 8: return new OperationPage(context);
    default: return nullptr;
    }
}

} // namespace zq
