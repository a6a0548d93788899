/*
 * Keeps the chamfer step's view state and the tooling record in step: the With/Without choice, the
 * Dc and gap boxes, and the largest gap and diameter derived from the chosen tool's D2 and its
 * holder's shank. Choosing With forces the interrupted path, stores the chamfer path type and
 * computes the limits before filling the default Dc. Choosing Without enables both paths again,
 * restores the default gap and clears Dc. Each accepted box value is stored in millimetres, then
 * the gap limit, the largest diameter and the lowest point are recomputed in that order. A refused
 * value shows a message and raises a focus-request counter that the view reads.
 */
#include "ui/wizard/logic/ChamferRules.h"

#include "core/ILanguageManager.h"
#include "core/JobEnums.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"
#include "model/ChamferRoom.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/PathTypeRules.h"
#include "ui/wizard/logic/ProgramReset.h"

#include <cmath>

namespace zq {

namespace {

bool InchMode()
{
    // Any units other than kMetric count as inches.
    return Job().MeasurementUnits != kMetric;
}

// A box's number; text that is not a number counts as 0.
double BoxNumber(const QString& text)
{
    double v = 0.0;
    if (!TryParseLocaleNumber(text.trimmed(), &v))
        v = 0.0;
    return v;
}

} // namespace

ChamferRules::ChamferRules(PathTypeRules* path, ShankLookup shank) : m_path(path), m_shank(std::move(shank)) {}

void ChamferRules::SetChamferOptions()
{
    // Starts from Without with the options disabled, then switches to With only when the thread's
    // EI and the tool family offer a chamfer path; OnChoice runs only for a real change of choice.
    SelectChoice(Choice::Without);
    m_state.optionsEnabled = false;
    const QString family = m_tool ? m_tool->family : QString();
    if (!ChamferPathOffered(ThreadData().EI(), family))
        return;
    SelectChoice(Choice::With);
    m_state.optionsEnabled = true;
}

void ChamferRules::SelectChoice(Choice choice)
{
    // None is never applied, and reselecting the current choice runs nothing.
    if (choice == m_state.choice || choice == Choice::None)
        return;
    m_state.choice = choice;
    OnChoice(choice);
}

void ChamferRules::OnChoice(Choice choice)
{
    clsTooling& tooling = ToolingData();
    if (choice == Choice::With) {
        // A null path step (tests) skips the path changes.
        if (m_path)
            m_path->SelectPath(PathOption::Interrupted);
        tooling.SetWPKPathType(kWithChamfer);
        // The gap in force joins the path's lines in the summary: it was filled in long before
        // (the default of the form's load), possibly before the summary was last rebuilt.
        tooling.SetChamferGap(tooling.ChamferGap());
        m_state.boxesEnabled = true;
        // The limits come before the default Dc because SetDcText refuses any Dc above the stored
        // largest diameter.
        CalcChamferGapMax();
        CalcChamferMaxDiameter();
        CalcChamferLowestPoint();
        FillDefaultChamferValue();
        return;
    }
    if (m_path) {
        m_path->SetPathEnabled(PathOption::Interrupted, true);
        m_path->SetPathEnabled(PathOption::Continuous, true);
    }
    FillDefaultChamferGap();
    tooling.SetWPKPathType(kWithoutChamfer);
    // The empty text counts as 0 in SetDcText, so it goes through the same checks as a typed zero.
    SetDcText(QString());
    m_state.dcMaxText.clear();
    m_state.boxesEnabled = false;
}

double ChamferRules::DefaultChamferDiameter() const
{
    const clsThread& thread = ThreadData();
    double d2 = 0.0, s = 0.0;
    // Without a usable tool row, the default is the major diameter plus kChamferBeyondMajorMM.
    if (!ToolDiameters(&d2, &s))
        return thread.MajorDia() + kChamferBeyondMajorMM;
    return Limits(d2, s).defaultDiameter;
}

ChamferLimits ChamferRules::Limits(double d2, double shank) const
{
    const clsThread& thread = ThreadData();
    return ChamferLimitsOf(d2, shank, thread.MajorDia(), thread.MinorDia(), ToolingData().ChamferGap());
}

void ChamferRules::FillDefaultChamferValue()
{
    const double dc = DefaultChamferDiameter();
    SetDcText(InchMode() ? FormatNumber(dc / kMmPerInch, u"0.####") : FormatNumber(dc, u"0.###"));
}

void ChamferRules::FillDefaultChamferGap()
{
    SetGapText(InchMode() ? FormatNumber(kDefaultChamferGapMM / kMmPerInch, u"0.####")
                          : NumberText(kDefaultChamferGapMM));
}

bool ChamferRules::ToolDiameters(double* d2, double* shank) const
{
    if (!m_tool)
        return false;
    // D2 is tried as written, then with its local decimal separator turned into a period; failing
    // both, no limits are computed.
    if (!TryParseLocaleNumber(m_tool->d2.trimmed(), d2) && !TryParseLocaleNumber(LocalToPeriodDecimal(m_tool->d2), d2))
        return false;
    // A missing lookup function or a holder without a shank also gives false.
    const std::optional<double> s = m_shank ? m_shank(m_tool->holder) : std::nullopt;
    if (!s)
        return false;
    *shank = *s;
    // Rejects infinite and NaN values, which the parsing alone lets through.
    return std::isfinite(*d2) && std::isfinite(*shank);
}

void ChamferRules::CalcChamferGapMax()
{
    double d2 = 0.0, s = 0.0;
    if (!ToolDiameters(&d2, &s))
        return;
    // A negative largest gap (a shank close to D2) leaves the earlier value.
    if (const std::optional<double> g = Limits(d2, s).largestGap)
        ToolingData().SetChamferGapMax(*g);
}

void ChamferRules::CalcChamferMaxDiameter()
{
    double d2 = 0.0, s = 0.0;
    if (!ToolDiameters(&d2, &s))
        return;
    clsTooling& tooling = ToolingData();
    tooling.SetChamferMaxDiameter(Limits(d2, s).largestDiameter);
    const double max = tooling.ChamferMaxDiameter();
    m_state.dcMaxText = InchMode() ? FormatNumber(max / kMmPerInch, u"#.####") : FormatNumber(max, u"#.###");
}

void ChamferRules::CalcChamferLowestPoint()
{
    clsTooling& tooling = ToolingData();
    // Lowest point = (Dc − minor diameter) / 2 + L1 + gap; e.g. Dc 10, minor 8, L1 2, gap 0.5
    // gives 1 + 2 + 0.5 = 3.5.
    tooling.SetChamferLowestPoint((tooling.ChamferLargeDiameter() - ThreadData().MinorDia()) / 2 + tooling.L1()
                                  + tooling.ChamferGap());
}

void ChamferRules::SetGapText(const QString& text)
{
    m_state.gapText = NormalizeNumericText(text);
    clsTooling& tooling = ToolingData();
    const double old = tooling.ChamferGap();
    const double v = BoxNumber(m_state.gapText);
    // A negative gap is refused with message 1103 and the box is rewritten with its absolute
    // value, which then passes the same checks; "-0.2" becomes 0.2.
    if (v < 0) {
        ShowCritical(GetText(1103));
        SetGapText(NumberText(std::fabs(v)));
        ++m_state.gapFocusRequests;
        return;
    }
    // The limit is held in millimetres, so an inch entry is converted before comparing.
    const double vMM = InchMode() ? v * kMmPerInch : v;
    if (vMM > tooling.ChamferGapMax()) {
        ShowCritical(ChamferGapTooLargeText(tooling.ChamferGapMax(), InchMode()));
        // The stored gap stays; the box shows it again without storing it a second time.
        m_state.gapText = InchMode() ? FormatNumber(old / kMmPerInch, u"0.####") : FormatNumber(old, u"0.###");
        ++m_state.gapFocusRequests;
        return;
    }
    // The gap is stored before the recalculation because Limits and the lowest point read it from
    // the record.
    tooling.SetChamferGap(vMM);
    CalcChamferGapMax();
    CalcChamferMaxDiameter();
    CalcChamferLowestPoint();
}

void ChamferRules::SetDcText(const QString& text)
{
    m_state.dcText = NormalizeNumericText(text);
    clsTooling& tooling = ToolingData();
    const double typed = BoxNumber(m_state.dcText);
    const double old = tooling.ChamferLargeDiameter();
    const double v = InchMode() ? typed * kMmPerInch : typed;
    // Same negative rule as the gap, with message 1042; the absolute value is taken of the typed
    // number, in the box's units.
    if (v < 0) {
        ShowCritical(GetText(1042));
        SetDcText(NumberText(std::fabs(typed)));
        ++m_state.dcFocusRequests;
        return;
    }
    if (v > tooling.ChamferMaxDiameter()) {
        // Without a holder the message is skipped, but the refusal and focus request still happen.
        if (!tooling.Holder().isEmpty())
            ShowCritical(ChamferTooLargeText(tooling.ChamferMaxDiameter(), InchMode()));
        // The stored Dc stays; the box shows it again without storing it a second time (a stored
        // value above a lowered limit would otherwise be refused over and over).
        m_state.dcText = InchMode() ? FormatNumber(old / kMmPerInch, u"0.####") : FormatNumber(old, u"0.###");
        ++m_state.dcFocusRequests;
        return;
    }
    tooling.SetChamferLargeDiameter(v);
    CalcChamferGapMax();
    CalcChamferMaxDiameter();
    CalcChamferLowestPoint();
}

bool ChamferRules::LeaveCheck()
{
    // Only the With path is checked; otherwise leaving is always allowed.
    if (ChamferPathOf(ToolingData().WPKPathType()) != ChamferPathChoice::With)
        return true;
    double dc = BoxNumber(m_state.dcText);
    if (InchMode())
        dc *= kMmPerInch;
    const double di = ThreadData().MinorDia();
    // The message appends the minor diameter in millimetres, whatever the units mode.
    if (dc < di) {
        ShowCritical(GetText(1074) + NumberText(di));
        ++m_state.dcFocusRequests;
        return false;
    }
    const clsTooling& tooling = ToolingData();
    // Passing the Dc check, the tool's D2 with the gap must still fit the minor diameter; a
    // failure sends focus to the gap box.
    if (!ChamferHasRoom(tooling.D2(), tooling.ChamferGap(), di)) {
        ShowCritical(ChamferNoRoomText(di));
        ++m_state.gapFocusRequests;
        return false;
    }
    return true;
}

} // namespace zq
