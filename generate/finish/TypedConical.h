#pragma once
// "OTHER CONICAL" threads: a conical thread whose diameters and taper the user typed, with no
// catalogue row behind them. The thread record cannot recompute their minor diameter, so every
// pass keeps the typed Do and Di itself; and since the pages are not the only way in (a job can
// reach Finish without the measurements page), Finish checks them again before writing anything.
#include "core/Notifier.h"
#include "model/JobValues.h"

#include <QString>

#include <optional>

namespace zq {

// The standard whose diameters are the typed ones.
bool HasTypedConicalDiameters(const QString& standard);

// The typed diameters and taper of an "OTHER CONICAL" thread, in millimetres.
struct TypedConicalValues {
    double majorDia = 0.0;  // Do
    double minorDia = 0.0;  // Di
    double taper = 0.0;     // the taper value
    double pitchMM = 0.0;
    double length = 0.0;    // the thread length
};

// Why typed values cannot be used, and the measurements page's message for it.
enum class TypedConicalFault {
    None,
    MissingValue,     // Do, Di or the pitch missing, zero, negative or not a number
    DiNotBelowDo,     // "Di must be smaller then Do"
    TaperNotAbove0,   // "Taper value should be more than zero."
    TaperTooSmall,    // at the thread's bottom its radii lie beyond the largest diameter
    TaperTooLarge,    // flatter than any conical thread is programmed (kLargestTaperValue)
};
// The taper is checked at the thread's bottom: the members that cut from the bottom up fit their
// entry arc on the radii one loop below the length (up to the length and three pitches, each
// pitch lowering the radii by pitch / taper). A taper that is all but flat puts them kilometres
// away, where the fit would step for hours.
TypedConicalFault CheckTypedConicalValues(const TypedConicalValues& values);

// The message of a fault, as the measurements page and Finish show it (nothing for None).
std::optional<Refusal> TypedConicalRefusal(TypedConicalFault fault);

// The fault of the typed values in the records (None for any other standard).
TypedConicalFault TypedConicalFaultOfRecords();

// For an "OTHER CONICAL" thread of the job: the measurements page's message for values that
// cannot be used. Nothing for usable values and for any other standard.
std::optional<Refusal> CheckTypedConicalInputs(const JobValues& job);

} // namespace zq
