#include "ui/wizard/logic/ChamferRules.h"

#include "core/CatalogueConnection.h"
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

constexpr double kDefaultGapMM = 0.02;
constexpr double kDefaultDcOverMajor = 0.3;
constexpr double kInitialGapMaxMM = 0.04;  // the largest gap of a new tooling record

bool InchMode()
{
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

std::optional<double> CatalogueShankDiameter(const QString& holder)
{
    CatalogueConnection* db = Job().CatalogueDatabase;
    if (!db)
        return std::nullopt;
    try {
        const QueryRows rows = db->RunStoredQuery(QStringLiteral("GetShankDiameter"),
                                                  {{QStringLiteral("holderOC"), holder}});
        if (rows.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double value = rows.value(0, QStringLiteral("ShankDiameter")).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return value;
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

ChamferRules::ChamferRules(PathTypeRules* path, ShankLookup shank) : m_path(path), m_shank(std::move(shank)) {}

void ChamferRules::SetChamferOptions()
{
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
    if (choice == m_state.choice || choice == Choice::None)
        return;
    m_state.choice = choice;
    OnChoice(choice);
}

void ChamferRules::OnChoice(Choice choice)
{
    clsTooling& tooling = ToolingData();
    if (choice == Choice::With) {
        if (m_path)
            m_path->SelectPath(PathOption::Interrupted);
        tooling.SetWPKPathType(kWithChamfer);
        // The gap in force joins the path's lines in the summary: it was filled in long before
        // (the default of the form's load), possibly before the summary was last rebuilt.
        tooling.SetChamferGap(tooling.ChamferGap());
        m_state.boxesEnabled = true;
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
    SetDcText(QString());
    m_state.dcMaxText.clear();
    m_state.boxesEnabled = false;
}

double ChamferRules::DefaultChamferDiameter() const
{
    const clsThread& thread = ThreadData();
    const double dc = thread.MajorDia() + kDefaultDcOverMajor;
    double d2 = 0.0, s = 0.0;
    if (!ToolDiameters(&d2, &s))
        return dc;
    // The chamfer edge reaches from D2 to the shank: with the default gap, and with the largest gap
    // kept at least at the record's initial value, it reaches this diameter. A tool whose edge
    // cannot reach the major diameter chamfers as far as it reaches, so that the step never
    // proposes a value its own limits refuse; a tool that does not even reach the minor diameter
    // keeps the usual default, which the Dc box refuses with its message.
    const double reach = s - d2 + thread.MinorDia() - 2 * (kDefaultGapMM + kInitialGapMaxMM);
    return dc > reach && reach >= thread.MinorDia() ? reach : dc;
}

void ChamferRules::FillDefaultChamferValue()
{
    const double dc = DefaultChamferDiameter();
    SetDcText(InchMode() ? FormatNumber(dc / kMmPerInch, u"0.####") : FormatNumber(dc, u"0.###"));
}

void ChamferRules::FillDefaultChamferGap()
{
    SetGapText(InchMode() ? FormatNumber(kDefaultGapMM / kMmPerInch, u"0.####") : NumberText(kDefaultGapMM));
}

bool ChamferRules::ToolDiameters(double* d2, double* shank) const
{
    if (!m_tool)
        return false;
    if (!TryParseLocaleNumber(m_tool->d2.trimmed(), d2) && !TryParseLocaleNumber(LocalToPeriodDecimal(m_tool->d2), d2))
        return false;
    const std::optional<double> s = m_shank ? m_shank(m_tool->holder) : std::nullopt;
    if (!s)
        return false;
    *shank = *s;
    return std::isfinite(*d2) && std::isfinite(*shank);
}

void ChamferRules::CalcChamferGapMax()
{
    const clsThread& thread = ThreadData();
    const double dcDefault = DefaultChamferDiameter();
    double d2 = 0.0, s = 0.0;
    if (!ToolDiameters(&d2, &s))
        return;
    const double g = ((s - d2) / 2 - 0.02) - (dcDefault - thread.MinorDia()) / 2;
    if (g >= 0)
        ToolingData().SetChamferGapMax(g);
}

void ChamferRules::CalcChamferMaxDiameter()
{
    double d2 = 0.0, s = 0.0;
    if (!ToolDiameters(&d2, &s))
        return;
    clsTooling& tooling = ToolingData();
    tooling.SetChamferMaxDiameter(s - d2 + ThreadData().MinorDia() - 2 * tooling.ChamferGap());
    const double max = tooling.ChamferMaxDiameter();
    m_state.dcMaxText = InchMode() ? FormatNumber(max / kMmPerInch, u"#.####") : FormatNumber(max, u"#.###");
}

void ChamferRules::CalcChamferLowestPoint()
{
    clsTooling& tooling = ToolingData();
    tooling.SetChamferLowestPoint((tooling.ChamferLargeDiameter() - ThreadData().MinorDia()) / 2 + tooling.L1()
                                  + tooling.ChamferGap());
}

void ChamferRules::SetGapText(const QString& text)
{
    m_state.gapText = NormalizeNumericText(text);
    clsTooling& tooling = ToolingData();
    const double old = tooling.ChamferGap();
    const double v = BoxNumber(m_state.gapText);
    if (v < 0) {
        ShowCritical(GetText(1103));
        SetGapText(NumberText(std::fabs(v)));
        ++m_state.gapFocusRequests;
        return;
    }
    const double vMM = InchMode() ? v * kMmPerInch : v;
    if (vMM > tooling.ChamferGapMax()) {
        const double max = InchMode() ? tooling.ChamferGapMax() / kMmPerInch : tooling.ChamferGapMax();
        ShowCritical(GetText(1102) + NumberText(max));
        // The stored gap stays; the box shows it again without storing it a second time.
        m_state.gapText = InchMode() ? FormatNumber(old / kMmPerInch, u"0.####") : FormatNumber(old, u"0.###");
        ++m_state.gapFocusRequests;
        return;
    }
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
    if (v < 0) {
        ShowCritical(GetText(1042));
        SetDcText(NumberText(std::fabs(typed)));
        ++m_state.dcFocusRequests;
        return;
    }
    if (v > tooling.ChamferMaxDiameter()) {
        if (!tooling.Holder().isEmpty()) {
            const double max = InchMode() ? tooling.ChamferMaxDiameter() / kMmPerInch : tooling.ChamferMaxDiameter();
            ShowCritical(GetText(1041) + NumberText(max));
        }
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
    if (ChamferPathOf(ToolingData().WPKPathType()) != ChamferPathChoice::With)
        return true;
    double dc = BoxNumber(m_state.dcText);
    if (InchMode())
        dc *= kMmPerInch;
    const double di = ThreadData().MinorDia();
    if (dc < di) {
        ShowCritical(GetText(1074) + NumberText(di));
        ++m_state.dcFocusRequests;
        return false;
    }
    const clsTooling& tooling = ToolingData();
    if (!ChamferHasRoom(tooling.D2(), tooling.ChamferGap(), di)) {
        ShowCritical(ChamferNoRoomText(di));
        ++m_state.gapFocusRequests;
        return false;
    }
    return true;
}

} // namespace zq
