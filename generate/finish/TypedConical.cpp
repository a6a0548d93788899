/*
 * Checks the diameters, pitch and taper that the user typed for an "OTHER CONICAL" thread, then
 * turns the first fault found into the page's message. CheckTypedConicalValues runs the tests in a
 * fixed order, so when several values are bad, only the earliest fault is reported. The values
 * come either from the thread record plus the job state (TypedConicalFaultOfRecords) or from
 * Finish's JobValues (CheckTypedConicalInputs). Both return nothing, or None, for any other
 * standard.
 */
#include "generate/finish/TypedConical.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/Version.h"
#include "model/clsThread.h"

#include <cmath>

namespace zq {

bool HasTypedConicalDiameters(const QString& standard)
{
    // An exact, case-sensitive match: no other spelling of the standard gets these checks.
    return standard == QLatin1String("OTHER CONICAL");
}

TypedConicalFault CheckTypedConicalValues(const TypedConicalValues& v)
{
    const auto usable = [](double value) { return std::isfinite(value) && value > 0; };
    if (!usable(v.majorDia) || !usable(v.minorDia) || !usable(v.pitchMM))
        return TypedConicalFault::MissingValue;
    if (!(v.minorDia < v.majorDia))
        return TypedConicalFault::DiNotBelowDo;
    if (!(std::isfinite(v.taper) && v.taper > 0))
        return TypedConicalFault::TaperNotAbove0;
    if (v.taper > kLargestTaperValue)
        return TypedConicalFault::TaperTooLarge;
    // A length that is missing, zero or negative counts as 0, so the depth is at least three
    // pitches. For example, length 20 and pitch 2 give depth 26; with taper 16 the drop is 1.625.
    const double depth = (std::isfinite(v.length) && v.length > 0 ? v.length : 0.0) + 3 * v.pitchMM;
    const double drop = depth / v.taper;
    const double largestRadius = kLargestDiameterMM / 2;
    // Because the comparisons are negated, a drop that overflows to infinity under a tiny taper
    // also fails, as TaperTooSmall.
    if (!(std::fabs(v.majorDia / 2 - drop) <= largestRadius) || !(std::fabs(v.minorDia / 2 - drop) <= largestRadius))
        return TypedConicalFault::TaperTooSmall;
    return TypedConicalFault::None;
}

std::optional<Refusal> TypedConicalRefusal(TypedConicalFault fault)
{
    switch (fault) {
    case TypedConicalFault::None:
        break;
    case TypedConicalFault::MissingValue:
        // The message the wizard gives for a field of the measurements page it cannot read.
        return Refusal{GetText(1185) + QStringLiteral("\n") + GetText(1140) + QStringLiteral("\n") + GetText(1143),
                       MessageIcon::Exclamation, GetProductName(), 1185};
    case TypedConicalFault::DiNotBelowDo:
        return Refusal{GetText(1081), MessageIcon::Critical, GetText(1110), 1081};
    case TypedConicalFault::TaperNotAbove0:
        return Refusal{GetText(1167), MessageIcon::Critical, GetProductName(), 1167};
    case TypedConicalFault::TaperTooSmall:
        return Refusal{Message(Msg::TaperTooSmall), MessageIcon::Critical, GetProductName(), 0};
    case TypedConicalFault::TaperTooLarge:
        // The page's message for a field whose value it cannot take, naming the taper.
        return Refusal{GetText(1185) + QStringLiteral("\n") + GetText(1237) + QStringLiteral("\n") + GetText(1143),
                       MessageIcon::Exclamation, GetProductName(), 1185};
    }
    // Reached only for None, because every other case returns.
    return std::nullopt;
}

TypedConicalFault TypedConicalFaultOfRecords()
{
    const clsThread& thread = ThreadData();
    if (!HasTypedConicalDiameters(thread.Standard()))
        return TypedConicalFault::None;
    TypedConicalValues values;
    values.majorDia = thread.MajorDia();
    values.minorDia = thread.MinorDia();
    // The taper is taken from the job state, while the other values come from the thread record.
    values.taper = Job().TaperValue;
    values.pitchMM = thread.PitchMM();
    values.length = thread.Length();
    return CheckTypedConicalValues(values);
}

std::optional<Refusal> CheckTypedConicalInputs(const JobValues& job)
{
    if (!HasTypedConicalDiameters(job.standard))
        return std::nullopt;
    TypedConicalValues values;
    values.majorDia = job.majorDia;
    values.minorDia = job.minorDia;
    values.taper = job.taperValue;
    values.pitchMM = job.pitchMM;
    values.length = job.length;
    return TypedConicalRefusal(CheckTypedConicalValues(values));
}

} // namespace zq
