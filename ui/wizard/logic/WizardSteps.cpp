/*
 * Gives the signed number of pages that Next (direction > 0) or Back moves from a page, skipping
 * pages according to the family code.
 */
#include "ui/wizard/logic/WizardSteps.h"

namespace zq {

int GetStepIncrement(int page, const QString& familyCode, int direction)
{
    const bool wrv = familyCode == QStringLiteral("WRV");
    const bool wpk = familyCode == QStringLiteral("WPK");
    const bool next = direction > 0;
    int magnitude = 1;
    switch (page) {
    case 5:
        // Next from page 5 goes to 6 for WRV, 7 for WPK and 8 for any other family.
        magnitude = next ? (wrv ? 1 : wpk ? 2 : 3) : 1;
        break;
    case 6:
        magnitude = next ? 2 : 1;
        break;
    case 7:
        magnitude = next ? 1 : 2;
        break;
    case 8:
        // Next on page 8 moves nothing.
        if (next)
            return 0;
        // Back from page 8 mirrors Next from page 5: WPK goes to 7, WRV to 6 and any other family
        // to 5.
        magnitude = wpk ? 1 : wrv ? 2 : 3;
        break;
    default:
        break;
    }
    // The direction is multiplied, not just its sign, so 0 gives 0 and, for example, -2 on page 6
    // gives -2.
    return direction * magnitude;
}

} // namespace zq
