/*
 * Checks a tool the user described by hand before the operation step goes on.
 * CheckAndStoreManualTool decides from the pitch list, standard and holder whether checks are due,
 * builds the input from the tooling boxes and the thread record, and runs CheckManualTool. Only
 * when the checks pass does it store the boxes through the tooling step's handlers.
 * CheckManualTool stops at the first failure and reports it as a text id.
 */
#include "ui/wizard/logic/ManualToolCheck.h"

#include "core/JobState.h"
#include "core/Standards.h"
#include "core/VbNumbers.h"
#include "model/CuttingLength.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <cmath>
#include <optional>

namespace zq {

namespace {

// Leading and trailing spaces are ignored, and an infinity or NaN counts as no number.
std::optional<double> Number(const QString& text)
{
    double v = 0.0;
    if (!TryParseLocaleNumber(text.trimmed(), &v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Text that is not a number is not zero here; the emptiness check and the number check deal with
// it.
bool IsZero(const QString& text)
{
    const std::optional<double> v = Number(text);
    return v && *v == 0;
}

} // namespace

bool NeedsManualToolChecks(const QString& pitchListText, const QString& standard, const QString& holder,
                           bool manualFieldsShown)
{
    return manualFieldsShown || pitchListText == QLatin1String("OTHER") || IsOtherStandard(standard)
        || holder == QLatin1String("Default");
}

ManualToolVerdict CheckManualTool(const ManualToolInput& in)
{
    ManualToolVerdict verdict;
    const bool anyEmpty = in.cutterName.trimmed().isEmpty() || in.insertName.trimmed().isEmpty()
        || in.d2.trimmed().isEmpty() || in.le.trimmed().isEmpty() || in.flutes.trimmed().isEmpty();
    if (anyEmpty || IsZero(in.d2) || IsZero(in.le) || IsZero(in.flutes)) {
        verdict.textId = 1144;
        return verdict;
    }
    const std::optional<double> d2 = Number(in.d2);
    const std::optional<double> le = Number(in.le);
    // A negative D2 or Le, or one that failed to parse, gets the same text as an empty box.
    if (!d2 || !le || *d2 <= 0 || *le <= 0) {
        verdict.textId = 1144;
        return verdict;
    }
    // Outside metric units the boxes hold inches, so an Le of 0.5 is checked as 12.7 mm against
    // the pitch.
    const double toMM = in.metric ? 1.0 : 25.4;
    if (!CuttingLengthCoversPitch(*le * toMM, in.pitchMM)) {
        verdict.textId = 1123;
        return verdict;
    }
    if (in.internal) {
        bool tooBig = false;
        // For the typed standards the box and D2 are compared as typed, without conversion. A box
        // that is not a number counts as 0 and so fails for any positive D2.
        if (IsOtherStandard(in.standard))
            tooBig = Number(in.minorDiaText).value_or(0.0) < *d2;
        else
            tooBig = in.minorDiaMM < *d2 * toMM;
        if (tooBig) {
            verdict.textId = 1071;
            return verdict;
        }
    }
    return verdict;
}

ManualToolVerdict CheckAndStoreManualTool(const ManualToolOnEntry& entry)
{
    const clsThread& thread = ThreadData();
    if (!NeedsManualToolChecks(entry.pitchListText, thread.Standard(), ToolingData().Holder(), entry.fieldsShown))
        return ManualToolVerdict();
    ManualToolInput input;
    input.cutterName = entry.boxes.cutterName;
    input.insertName = entry.boxes.insertName;
    input.d2 = entry.boxes.d2;
    input.le = entry.boxes.le;
    input.flutes = entry.boxes.flutes;
    input.standard = thread.Standard();
    input.minorDiaText = entry.minorDiaText;
    input.internal = thread.EI() == QLatin1String("I");
    // A pitch the record cannot convert is taken as 0 mm rather than ending the check.
    try {
        input.pitchMM = thread.PitchMM();
    } catch (const std::exception&) {
        input.pitchMM = 0.0;
    }
    input.minorDiaMM = thread.MinorDia();
    input.metric = Job().MeasurementUnits == kMetric;
    const ManualToolVerdict verdict = CheckManualTool(input);
    // On a failure nothing is stored here.
    if (verdict.ok()) {
        ToolingStep::CutterNameChanged(input.cutterName);
        ToolingStep::InsertNameChanged(input.insertName);
        ToolingStep::D2Changed(input.d2);
        ToolingStep::LeChanged(input.le);
        ToolingStep::FlutesChanged(input.flutes);
    }
    return verdict;
}

} // namespace zq
