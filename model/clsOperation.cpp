/*
 * Implements the operation record. One process-wide instance holds what the wizard collected, and
 * each setter with a body writes its data-summary line. Each derived value builds a fresh
 * CuttingData from a record read and asks it, so those reads write their lines too. Only the three
 * feeds look up the cutting-insert count first. ChangeToolingLe writes into the tooling record
 * directly, setting a taper tool's cutting length to a whole number of pitches.
 */
#include "model/clsOperation.h"

#include "core/CatalogueLookups.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/CuttingData.h"
#include "model/EntryGeometry.h"
#include "model/JobValues.h"
#include "model/RecordSupport.h"
#include "model/ValueRefused.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <cmath>
#include <limits>

namespace zq {

using record::Line;

namespace {

// The pitch every helix count divides by.
double RequirePitch(double P)
{
    // The negated comparison also refuses NaN, which fails every comparison; infinity is refused
    // by the second test.
    if (!(P > 0.0) || !std::isfinite(P))
        throw ValueRefused(Message(Msg::PitchNotPositive));
    return P;
}

} // namespace

clsOperation& OperationData()
{
    // This is a function-local static, created on the first call and shared by every caller after
    // it.
    static clsOperation record;
    return record;
}

qint16 CuttingInsertCount()
{
    const clsTooling& tooling = ToolingData();
    // This makes the same choice as CuttingInsertsOf, but takes the family from the catalogue for
    // the live tooling record's holder.
    if (LookupHolderFamily(tooling.Holder()) == QStringLiteral("WRV"))
        return tooling.EffectiveInserts();
    return tooling.NumberOfInserts();
}

void clsOperation::SetFirstPassPercentage(double value)
{
    m_firstPassPercentage = value;
    Line(1268, NumberText(value), SummaryToDo::Change, 2);
}

void clsOperation::SetSecondPassPercentage(double value)
{
    m_secondPassPercentage = value;
    Line(1269, NumberText(value), SummaryToDo::Change, 2);
}

void clsOperation::SetCuttingTime(double value)
{
    m_cuttingTime = value;
    // A time below zero is no time: the line shows none.
    if (!(value >= 0) || !std::isfinite(value))
        Line(1271, QString(), SummaryToDo::NoChange, 0);
    else
        Line(1271, NumberText(Int(value * 1000) / 1000) + QStringLiteral(" min"), SummaryToDo::NoChange, 0);
}

void clsOperation::SetMethod(const QString& value)
{
    m_method = value;
    Line(1260, GetText(value == QStringLiteral("Climb") ? 1055 : 1061), SummaryToDo::NoChange, 0);
}

void clsOperation::SetV_CuttingSpeed(double value)
{
    m_vCuttingSpeed = value;
    // Any units other than metric show surface feet per minute from the stored metres per minute;
    // for example, 100 m/min shows as 328 sfpm.
    const QString shown = record::MetricMode()
        ? NumberText(RoundHalfEven(value)) + QStringLiteral(" m/min")
        : NumberText(RoundHalfEven(value * 3.280839895)) + QStringLiteral(" sfpm");
    Line(1261, shown, SummaryToDo::NoChange, 0);
}

double clsOperation::F_FeedPerTooth() const
{
    // The value is stored as typed; in inch mode each read multiplies it by kMmPerInch.
    if (record::InchMode())
        return m_fFeedPerTooth * kMmPerInch;
    return m_fFeedPerTooth;
}

void clsOperation::SetF_FeedPerTooth(double value)
{
    m_fFeedPerTooth = value;
    Line(1262, NumberText(value), SummaryToDo::Change, 5);
}

void clsOperation::SetCoordinatesType(qint32 value)
{
    m_coordinatesType = value;
    // Values other than 0 and 1 are stored but write no line.
    if (value == 0)
        Line(1265, QStringLiteral("Absolute"), SummaryToDo::NoChange, 0);
    else if (value == 1)
        Line(1265, GetText(1109), SummaryToDo::NoChange, 0);
}

void clsOperation::SetApproach(double value)
{
    m_approach = value;
    Line(1263, NumberText(value), SummaryToDo::Change, 5);
}

void clsOperation::SetZr_ZAxisRetraction(double value)
{
    m_zrZAxisRetraction = value;
    Line(1264, NumberText(value), SummaryToDo::Change, 5);
}

namespace {

// The records' derived values, computed from what the records hold now; every line goes straight
// into the summary. The cutting inserts are looked up only where a feed needs them.
CuttingData RecordsCuttingData(bool withInserts = false)
{
    // Only the three feed reads pass true here; the other reads keep the read's -1.
    JobValues job = ReadRecordValues();
    if (withInserts)
        job.cuttingInserts = CuttingInsertCount();
    return CuttingData(job, [](const SummaryLine& line) { WriteSummaryLine(line); });
}

} // namespace

double clsOperation::N_SpindleSpeed() const
{
    return RecordsCuttingData().N();
}

double clsOperation::F1_FeedAtCuttingEdge() const
{
    return RecordsCuttingData(true).F1();
}

double clsOperation::F2_FeedAtToolCentre() const
{
    return RecordsCuttingData(true).F2();
}

double clsOperation::F2_ApproachFeedAtToolCenter() const
{
    return RecordsCuttingData(true).F2a();
}

qint32 clsOperation::CYCLES() const
{
    return RecordsCuttingData().Cycles();
}

double clsOperation::Q() const
{
    return RecordsCuttingData().Q();
}

qint16 clsOperation::TEETH() const
{
    return RecordsCuttingData().Teeth();
}

double clsOperation::CL_Clearance() const
{
    return RecordsCuttingData().CL();
}

void clsOperation::ChangeToolingLe() const
{
    if (!ThreadData().Taper())
        return;
    // Only taper threads are changed; a pitch that is not positive or not finite raises
    // ValueRefused before any division.
    const double P = RequirePitch(ThreadData().PitchMM());
    clsTooling& tooling = ToolingData();
    double Le = tooling.Le();
    // f is the fractional part of the pitch count; above one half, the length rounds up to the
    // next whole pitch.
    double f = Le / P - Int(Le / P);
    if (f > 0.5)
        tooling.SetLe(Int(Le / P + 1) * P);
    // After the re-read, a fraction below one half is cut down to whole pitches, and exactly one
    // half is left as it is. Example with P 1.5: Le 10 (6.667 pitches) becomes 10.5, and Le 9.5
    // (6.333 pitches) becomes 9.
    Le = tooling.Le();
    f = Le / P - Int(Le / P);
    if (f < 0.5)
        tooling.SetLe(Int(Le / P) * P);
}

} // namespace zq
