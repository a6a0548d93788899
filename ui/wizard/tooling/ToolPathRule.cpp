/*
 * Decides which path options a tool and thread leave open by running fixed tests in order. Each
 * test can disable an option and append a preselection, so a later test overrides an earlier one.
 * For example, a conical thread with family "vx1" appends Interrupted and then Continuous, so
 * Continuous stands and both options are disabled.
 */
#include "ui/wizard/tooling/ToolPathRule.h"

#include "core/JobEnums.h"

namespace zq {

PathRule PathRuleFor(const QString& family, const QString& standardListText, bool taper, double pitchMM, double le)
{
    const QString f = family.toUpper();
    PathRule rule;
    if (taper) {
        rule.continuousDisabled = true;
        rule.selections << PathOption::Interrupted;
    }
    if (standardListText.toUpper() == QStringLiteral("OTHER PARALLEL"))
        rule.selections << PathOption::Interrupted;
    // With a pitch of 1.5 mm and a cutting length of 2.9, 3.0 > 2.9, so only the continuous path
    // is allowed.
    if (2 * pitchMM > le || f == QStringLiteral("VX1")) {
        rule.interruptedDisabled = true;
        rule.selections << PathOption::Continuous;
    }
    if (f == QStringLiteral("VX3"))
        rule.selections << PathOption::Continuous;
    if (f == QStringLiteral("WRV") || f == QStringLiteral("WPK") || f == QStringLiteral("WPT"))
        rule.selections << PathOption::Interrupted;
    return rule;
}

QString PathTypeOf(PathOption option)
{
    switch (option) {
    case PathOption::Continuous:
        return kPathContinues;
    case PathOption::Interrupted:
        return kPathInterrupted;
    // None, and any other value, falls through to the empty text.
    case PathOption::None:
        break;
    }
    return QString();
}

} // namespace zq
