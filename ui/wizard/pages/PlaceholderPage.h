#pragma once
// A step whose page is still being built: its title label and logos only, no entry set-up and
// no checks.
#include "ui/wizard/WizardPage.h"

namespace zq {

class PlaceholderPage : public WizardPage {
    Q_OBJECT
public:
    // titleLabel: the object name of the page's title label, for example "lbl(3)".
    PlaceholderPage(frmZQWizard* wizard, int pageIndex, const QString& titleLabel);
};

// The title label and the two logos every page carries ("lbl(k)", "logo_o(n)", "logo_q(n)").
void AddPageFrame(WizardPage* page, const QString& titleLabel);

} // namespace zq
