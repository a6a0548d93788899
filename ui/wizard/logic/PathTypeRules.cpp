/*
 * Holds the path-type and radial-pass choices of the step in m_state and turns each change into
 * job fields, summary lines and operation percentages. SelectPath and SelectPasses run their
 * On...Chosen handler only when the choice really changes, so repeating a choice writes nothing.
 * ApplyPathRule asks PathRuleFor what the tool and thread allow and selects through the same
 * route. The percentage box's text goes through SetPercentageText, which keeps the first and
 * second pass summing to 100, and LeaveCheck refuses a first pass of 0.
 */
#include "ui/wizard/logic/PathTypeRules.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/SummarySink.h"
#include "core/VbNumbers.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ProgramReset.h"

namespace zq {

void PathTypeRules::FormLoad()
{
    // m_state.passes starts as None, so this counts as a change: OnPassesChosen sets RadialPasses
    // to 1 and the first pass to 100 %.
    SelectPasses(PassOption::One);
}

void PathTypeRules::ApplyPathRule(const QString& family, const QString& standardListText)
{
    const clsThread& thread = ThreadData();
    const bool taper = thread.Taper();
    // The rule depends on the family, the standard's list text, the thread's taper and pitch, and
    // the tool's Le.
    const PathRule rule = PathRuleFor(family, standardListText, taper, thread.PitchMM(), ToolingData().Le());
    // A rule only ever disables; nothing here turns an option back on, so only SetPathEnabled can
    // enable it again.
    if (rule.continuousDisabled)
        m_state.continuousEnabled = false;
    if (rule.interruptedDisabled)
        m_state.interruptedEnabled = false;
    // Each selection goes through SelectPath, so with several the last one stays, and one equal to
    // the current path does nothing.
    for (const PathOption option : rule.selections)
        SelectPath(option);
    // Runs even when no selection changed, because the thread side behind the picture may have
    // changed.
    ShowPathTypePicture();
}

void PathTypeRules::PresetPath(const QString& pathType)
{
    if (pathType == kPathContinues)
        SelectPath(PathOption::Continuous);
    else if (pathType == kPathInterrupted)
        SelectPath(PathOption::Interrupted);
}

void PathTypeRules::SelectPath(PathOption option)
{
    // None is never stored, so once a path is chosen this route cannot clear it.
    if (option == m_state.path || option == PathOption::None)
        return;
    m_state.path = option;
    OnPathChosen(option);
}

void PathTypeRules::SetPathEnabled(PathOption option, bool enabled)
{
    if (option == PathOption::Continuous)
        m_state.continuousEnabled = enabled;
    else if (option == PathOption::Interrupted)
        m_state.interruptedEnabled = enabled;
}

void PathTypeRules::OnPathChosen(PathOption option)
{
    const bool continuous = option == PathOption::Continuous;
    // Stores the same text constants that PresetPath and PictureName compare against.
    Job().PathType = continuous ? kPathContinues : kPathInterrupted;
    if (Job().ProgramGenerated)
        KillOperation(m_reset);  // the Next button keeps its caption
    WriteSummaryLine(SummaryKey::Text(1266), GetText(continuous ? 1059 : 1038), SummaryToDo::NoChange, 0);
    ShowPathTypePicture();
}

void PathTypeRules::SelectPasses(PassOption option)
{
    if (option == m_state.passes || option == PassOption::None)
        return;
    m_state.passes = option;
    OnPassesChosen(option);
}

void PathTypeRules::OnPassesChosen(PassOption option)
{
    clsOperation& operation = OperationData();
    // Two gives 2 passes; every other option gives 1.
    Job().RadialPasses = option == PassOption::Two ? 2 : 1;
    if (option == PassOption::One) {
        // One pass takes the whole depth; SetPercentageText turns 100 into a second pass of 100 -
        // 100 = 0.
        operation.SetFirstPassPercentage(100);
        SetPercentageText(NumberText(operation.FirstPassPercentage()));
        m_state.percentageEnabled = false;
        WriteSummaryLine(SummaryKey::Text(1267), QStringLiteral("1"), SummaryToDo::NoChange, 0);
    } else {
        m_state.percentageEnabled = true;
        // Two passes start at 70/30, since SetPercentageText("70") sets the second pass to 100 -
        // 70 = 30.
        operation.SetFirstPassPercentage(70);
        SetPercentageText(QStringLiteral("70"));
        RequestPercentageFocus();
        WriteSummaryLine(SummaryKey::Text(1267), QStringLiteral("2"), SummaryToDo::NoChange, 0);
    }
}

void PathTypeRules::ShowPassesInSummary()
{
    if (m_state.passes == PassOption::None)
        return;
    WriteSummaryLine(SummaryKey::Text(1267), m_state.passes == PassOption::One ? QStringLiteral("1") : QStringLiteral("2"),
                     SummaryToDo::NoChange, 0);
    clsOperation& operation = OperationData();
    operation.SetFirstPassPercentage(operation.FirstPassPercentage());
    operation.SetSecondPassPercentage(operation.SecondPassPercentage());
}

void PathTypeRules::SetPercentageText(const QString& text)
{
    // Text that does not parse counts as 0, so an emptied box leaves a first pass of 0, which
    // LeaveCheck then refuses.
    m_state.percentageText = NormalizeNumericText(text);
    double v = 0.0;
    if (!TryParseLocaleNumber(m_state.percentageText, &v))
        v = 0.0;  // empty, a lone separator, letters
    clsOperation& operation = OperationData();
    int refusal = 0;
    // 0 to 100 inclusive is accepted; for example "25" gives a first pass of 25 and a second of
    // 75, while "120" is refused with text 1118.
    if (v < 0)
        refusal = 1119;
    else if (v > 100)
        refusal = 1118;
    if (refusal == 0) {
        operation.SetFirstPassPercentage(v);
        operation.SetSecondPassPercentage(100 - operation.FirstPassPercentage());
        return;
    }
    // The refusal puts back the stored first pass, which is already in range, so the call below
    // recurses only one level.
    ShowCritical(GetText(refusal));
    // The last valid value comes back; storing it again changes nothing.
    SetPercentageText(NumberText(operation.FirstPassPercentage()));
    RequestPercentageFocus();
}

bool PathTypeRules::LeaveCheck()
{
    // Compared exactly, so any non-zero value, even 0.5, lets the step be left.
    if (OperationData().FirstPassPercentage() != 0)
        return true;
    ShowCritical(GetText(1117));
    RequestPercentageFocus();
    return false;
}

QString PathTypeRules::PictureName(const QString& pathType, const QString& ei)
{
    // Any side text other than "I" is treated as external.
    const bool internal = ei == QStringLiteral("I");
    if (pathType == kPathInterrupted)
        return internal ? QStringLiteral("passtypeII.jpg") : QStringLiteral("passtypeIE.jpg");
    if (pathType == kPathContinues)
        return internal ? QStringLiteral("passtypeCI.jpg") : QStringLiteral("passtypeCE.jpg");
    return QString();
}

void PathTypeRules::ShowPathTypePicture()
{
    const QString name = PictureName(Job().PathType, ThreadData().EI());
    if (!name.isEmpty())
        m_state.picture = name;  // an unknown path type leaves the previous picture
}

} // namespace zq
