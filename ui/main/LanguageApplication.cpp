/*
 * Refreshes the texts of each window that is present, then switches the wizard, program view and
 * summary tool tips to one shared on/off value. Null pointers and empty callbacks are skipped, so
 * any subset of windows can be refreshed.
 */
#include "ui/main/LanguageApplication.h"

#include "ui/main/FrmTree.h"
#include "ui/main/frmCNCProgram.h"

namespace zq {

void ApplyLanguage(const LanguageTargets& targets)
{
    if (targets.tree)
        targets.tree->SetUIStrings();
    if (targets.mainWindowTexts)
        targets.mainWindowTexts();
    if (targets.wizardTexts)
        targets.wizardTexts();
    if (targets.programView)
        targets.programView->SetUIStrings();
    const bool on = targets.toolTipsChecked;
    if (targets.wizardToolTips)
        targets.wizardToolTips(on);
    if (targets.programView)
        targets.programView->ActivateToolTips(on);
    if (targets.tree)
        targets.tree->ActivateToolTips(on);
}

} // namespace zq
