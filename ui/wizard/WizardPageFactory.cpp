#include "ui/wizard/WizardPageFactory.h"

#include "ui/wizard/pages/MeasurementsPage.h"
#include "ui/wizard/pages/MethodPage.h"
#include "ui/wizard/pages/PlaceholderPage.h"
#include "ui/wizard/pages/StandardPage.h"
#include "ui/wizard/pages/ThreadTypePage.h"

namespace zq {

// One line per step.
WizardPage* CreateWizardPage(int index, frmZQWizard* wizard)
{
    switch (index) {
    case 0: return new ThreadTypePage(wizard);
    case 1: return new StandardPage(wizard);
    case 2: return new MeasurementsPage(wizard);
    case 3: return new MethodPage(wizard);
    case 4: return new PlaceholderPage(wizard, 4, QStringLiteral("lbl(3)"));  // tooling
    case 5: return new PlaceholderPage(wizard, 5, QStringLiteral("lbl(6)"));  // path type and radial passes
    case 6: return new PlaceholderPage(wizard, 6, QStringLiteral("lbl(7)"));  // effective inserts
    case 7: return new PlaceholderPage(wizard, 7, QStringLiteral("lbl(5)"));  // chamfer
    case 8: return new PlaceholderPage(wizard, 8, QStringLiteral("lbl(8)"));  // operation
    default: return nullptr;
    }
}

} // namespace zq
