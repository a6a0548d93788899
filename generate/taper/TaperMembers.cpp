/*
 * Holds the fixed table of the 32 conical-thread members, the two lookups over it, and the checks
 * every member shares before its family writer runs. A caller finds a row by name or by side,
 * unit, hand, method and language; both lookups scan the table in order and return a pointer into
 * the static array, so the pointer stays valid for the program's life. RunTaperMember then refuses
 * a bad taper, pitch or block kind and calls the row's writer with the caller's X values. It also
 * empties the program of any refused outcome, so a refusal never carries program text.
 */
#include "generate/taper/TaperFamilies.h"

#include "core/ProgramMessages.h"

#include <array>
#include <cmath>

namespace zq::taper {

namespace {

// The dispatch table: side, unit, hand, method, language -> member and its family writer.
// External threads cut right-hand climb and left-hand conventional from the top down, the other
// two from the bottom up.
const std::array<TaperMember, 32> kMembers = {{
    {"WriteTaperInternalRHClimbIsoMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Climb, Dialect::Iso, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalRHClimbHeidenhainMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalRHConventionalIsoMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Conventional, Dialect::Iso, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalRHConventionalHeidenhainMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalLHClimbIsoMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Climb, Dialect::Iso, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalLHClimbHeidenhainMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalLHConventionalIsoMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Conventional, Dialect::Iso, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalLHConventionalHeidenhainMetric", ThreadSide::Internal, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::MetricInternal, &WriteMetricInternalTaper},
    {"WriteTaperInternalRHClimbIsoInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Climb, Dialect::Iso, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperInternalRHClimbHeidenhainInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperInternalRHConventionalIsoInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Conventional, Dialect::Iso, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperInternalRHConventionalHeidenhainInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperInternalLHClimbIsoInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Climb, Dialect::Iso, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperInternalLHClimbHeidenhainInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperInternalLHConventionalIsoInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Conventional, Dialect::Iso, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperInternalLHConventionalHeidenhainInch", ThreadSide::Internal, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::InchInternal, &WriteInchInternalTaper},
    {"WriteTaperExternalRHClimbIsoMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Climb, Dialect::Iso, TaperFamily::MetricExternalTopDown, &WriteMetricExternalTopDownTaper},
    {"WriteTaperExternalRHClimbHeidenhainMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::MetricExternalTopDown, &WriteMetricExternalTopDownTaper},
    {"WriteTaperExternalRHConventionalIsoMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Conventional, Dialect::Iso, TaperFamily::MetricExternalBottomUp, &WriteMetricExternalBottomUpTaper},
    {"WriteTaperExternalRHConventionalHeidenhainMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Right, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::MetricExternalBottomUp, &WriteMetricExternalBottomUpTaper},
    {"WriteTaperExternalLHClimbIsoMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Climb, Dialect::Iso, TaperFamily::MetricExternalBottomUp, &WriteMetricExternalBottomUpTaper},
    {"WriteTaperExternalLHClimbHeidenhainMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::MetricExternalBottomUp, &WriteMetricExternalBottomUpTaper},
    {"WriteTaperExternalLHConventionalIsoMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Conventional, Dialect::Iso, TaperFamily::MetricExternalTopDown, &WriteMetricExternalTopDownTaper},
    {"WriteTaperExternalLHConventionalHeidenhainMetric", ThreadSide::External, UnitSystem::Metric, ThreadHand::Left, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::MetricExternalTopDown, &WriteMetricExternalTopDownTaper},
    {"WriteTaperExternalRHClimbIsoInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Climb, Dialect::Iso, TaperFamily::InchExternalTopDown, &WriteInchExternalTopDownTaper},
    {"WriteTaperExternalRHClimbHeidenhainInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::InchExternalTopDown, &WriteInchExternalTopDownTaper},
    {"WriteTaperExternalRHConventionalIsoInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Conventional, Dialect::Iso, TaperFamily::InchExternalBottomUp, &WriteInchExternalBottomUpTaper},
    {"WriteTaperExternalRHConventionalHeidenhainInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Right, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::InchExternalBottomUp, &WriteInchExternalBottomUpTaper},
    {"WriteTaperExternalLHClimbIsoInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Climb, Dialect::Iso, TaperFamily::InchExternalBottomUp, &WriteInchExternalBottomUpTaper},
    {"WriteTaperExternalLHClimbHeidenhainInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Climb, Dialect::Heidenhain, TaperFamily::InchExternalBottomUp, &WriteInchExternalBottomUpTaper},
    {"WriteTaperExternalLHConventionalIsoInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Conventional, Dialect::Iso, TaperFamily::InchExternalTopDown, &WriteInchExternalTopDownTaper},
    {"WriteTaperExternalLHConventionalHeidenhainInch", ThreadSide::External, UnitSystem::Inch, ThreadHand::Left, MillingMethod::Conventional, Dialect::Heidenhain, TaperFamily::InchExternalTopDown, &WriteInchExternalTopDownTaper},
}};

} // namespace

// The span views the static array itself, so callers may keep it. Rows of one family share the
// same writer pointer; only the row's hand, method and dialect tell the twins apart.
std::span<const TaperMember> TaperMembers()
{
    return kMembers;
}

// Exact, case-sensitive comparison against each row's ASCII name; the first match is returned. The
// 32 names in the table are distinct, so at most one row can match, and an empty or unknown name
// gives nullptr.
const TaperMember* FindTaperMember(QStringView name)
{
    for (const TaperMember& member : kMembers)
        if (name == QLatin1String(member.name))
            return &member;
    return nullptr;
}

// The table holds one row for every combination of two sides, two units, two hands, two methods
// and two dialects (2 x 2 x 2 x 2 x 2 = 32), so any combination of those enumerators finds exactly
// one row. Example: External, Metric, Left, Climb, Heidenhain finds
// "WriteTaperExternalLHClimbHeidenhainMetric", whose family is the metric bottom-up one. An
// enumerator the table does not use gives nullptr.
const TaperMember* FindTaperMember(ThreadSide side, UnitSystem units, ThreadHand hand,
                                   MillingMethod method, Dialect dialect)
{
    for (const TaperMember& member : kMembers)
        if (member.side == side && member.units == units && member.hand == hand
            && member.method == method && member.dialect == dialect)
            return &member;
    return nullptr;
}

// Only the message is set: `written` stays false, `program` stays empty, and the loop flag and
// exit X values keep their defaults of false and zero.
TaperOutcome Refused(const QString& message)
{
    TaperOutcome outcome;
    outcome.refusal = message;
    return outcome;
}

// The negated tests `!(x > 0.0)` also reject NaN, because every comparison with NaN is false;
// `isfinite` adds the infinities. The taper is tested first, so input with both a zero taper and a
// zero pitch reports the taper.
TaperOutcome RunTaperMember(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    // What every member needs: a taper and a pitch to divide by, a block kind it knows.
    if (!(args.T > 0.0) || !std::isfinite(args.T))
        return Refused(Message(Msg::TaperNotPositive));
    if (!(args.pitch > 0.0) || !std::isfinite(args.pitch))
        return Refused(Message(Msg::PitchNotPositive));
    // The block kind must be 1, 2 or 3. For example, Q = 0 or Q = 4 is refused, and its value is
    // inserted into the message.
    if (args.Q < 1 || args.Q > 3)
        return Refused(Message(Msg::HelixBlockKind)
                           .arg(args.Q));
    // The writer receives its own row, so one family function can serve every hand, method and
    // dialect twin. `state` is passed by reference, so the writer may change the caller's X
    // values.
    TaperOutcome outcome = member.write(member, args, state);
    // Whatever text a refusing writer left behind is dropped here. This keeps the rule that a
    // refused outcome has an empty program.
    if (!outcome.written)
        outcome.program.clear();
    return outcome;
}

} // namespace zq::taper
