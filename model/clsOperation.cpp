#include "model/clsOperation.h"

#include "core/CatalogueLookups.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/EntryGeometry.h"
#include "model/RecordSupport.h"
#include "model/ValueRefused.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <cmath>
#include <limits>

namespace zq {

using record::Line;

namespace {

constexpr double kPi = kPiSevenDecimals;
constexpr int kCountLimit = std::numeric_limits<qint16>::max();

// The pitch every helix count divides by.
double RequirePitch(double P)
{
    if (!(P > 0.0) || !std::isfinite(P))
        throw ValueRefused(Message(Msg::PitchNotPositive));
    return P;
}

// A count held in 16 bits.
qint16 Count16(double value)
{
    if (!(value >= std::numeric_limits<qint16>::min() && value <= kCountLimit))
        throw ValueRefused(Message(Msg::PitchCountOutOfRange));
    return static_cast<qint16>(value);
}

// The smallest count of at least 1 whose reach count x step + P is at least Length + P,
// i.e. count x step >= Length. The loop compares exactly as the reach is built.
qint16 CountToReach(double Length, double P, double step)
{
    if (!(step > 0.0))
        throw ValueRefused(Message(Msg::LengthShorterThanPitch));
    qint16 count = 0;
    double R = 0.0;
    while (R - Length < P) {
        if (count == kCountLimit)
            throw ValueRefused(Message(Msg::TooManyHelixCycles));
        ++count;
        R = count * step + P;
    }
    return count;
}

QString FeedUnit()
{
    return record::MetricMode() ? QStringLiteral(" mm/min") : QStringLiteral(" in/min");
}

QString FeedText(double feed)
{
    return NumberText(RoundHalfEven(feed * 1000) / 1000) + FeedUnit();
}

} // namespace

clsOperation& OperationData()
{
    static clsOperation record;
    return record;
}

qint16 CuttingInsertCount()
{
    const clsTooling& tooling = ToolingData();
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
    const QString shown = record::MetricMode()
        ? NumberText(RoundHalfEven(value)) + QStringLiteral(" m/min")
        : NumberText(RoundHalfEven(value * 3.280839895)) + QStringLiteral(" sfpm");
    Line(1261, shown, SummaryToDo::NoChange, 0);
}

double clsOperation::F_FeedPerTooth() const
{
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

double clsOperation::N_SpindleSpeed() const
{
    const double D2 = ToolingData().D2();
    if (D2 == 0)
        return 0;
    const double N = m_vCuttingSpeed * 1000 / (D2 * kPi);
    Line(1276, NumberText(Int(N)) + QStringLiteral(" ") + GetText(1158), SummaryToDo::NoChange, 0);
    return N;
}

double clsOperation::F1_FeedAtCuttingEdge() const
{
    const qint16 z = CuttingInsertCount();
    const double N = N_SpindleSpeed();
    // The feed as typed: inches per minute in inch mode.
    const double F1 = z * StoredFeedPerTooth() * N;
    Line(1274, FeedText(F1), SummaryToDo::NoChange, 0);
    return F1;
}

double clsOperation::F2_FeedAtToolCentre() const
{
    const clsThread& thread = ThreadData();
    const bool internal = thread.EI() == QStringLiteral("I");
    const double F1 = F1_FeedAtCuttingEdge();
    const double D2 = ToolingData().D2();
    double F2 = 0.0;
    if (internal) {
        const double D = thread.Taper() ? thread.MajorDia() : thread.Ro1Dia();
        if (D == 0)
            throw ValueRefused(Message(Msg::ThreadDiameterZero));
        F2 = F1 * (1 - D2 / D);
    } else {
        if (thread.MajorDia() == 0)
            throw ValueRefused(Message(Msg::ThreadDiameterZero));
        F2 = F1 * (1 + D2 / thread.MajorDia());
    }
    Line(1275, FeedText(F2), SummaryToDo::NoChange, 0);
    return F2;
}

double clsOperation::F2_ApproachFeedAtToolCenter() const
{
    const double F2a = F2_FeedAtToolCentre() * m_approach / 100;
    Line(1277, FormatNumber(F2a, u"#0.000") + FeedUnit(), SummaryToDo::NoChange, 4);
    return F2a;
}

qint32 clsOperation::CYCLES() const
{
    const double Length = ThreadData().Length();
    const double P = ThreadData().PitchMM();
    const double Le = ToolingData().Le();
    qint32 count = 0;
    if (Length <= Le) {
        count = 1;
    } else {
        // The whole pitches on the cutting length, through the quotient's 15-digit text, so that
        // three inch pitches divided by the pitch count 3, not 2.9999999999999996.
        const double b = Count16(Int(Val(NumberText(Le / RequirePitch(P), u"."))));
        if (Job().PathType == kPathInterrupted)
            count = CountToReach(Length, P, b * P);
    }
    if (Job().PathType == kPathContinues)
        count = CountContinuousCycles();
    Line(1273, QString::number(count), SummaryToDo::NoChange, 0);
    return count;
}

qint16 clsOperation::CountContinuousCycles() const
{
    const clsThread& thread = ThreadData();
    const double P = RequirePitch(thread.PitchMM());
    const double Le = ToolingData().Le();
    const qint16 a = Count16(RoundHalfEven(Le / P));
    if (Job().PathType != kPathContinues)
        return 0;
    const QString ei = thread.EI();
    const QString rl = thread.RL();
    int m = 0;
    if ((ei == QStringLiteral("I") || ei == QStringLiteral("E")) && (rl == QStringLiteral("R") || rl == QStringLiteral("L"))
        && (m_method == QStringLiteral("Climb") || m_method == QStringLiteral("Conventional"))) {
        const qint16 H = CountToReach(thread.Length(), P, P);
        m = Count16(H - a + 1);
    }
    return m >= 1 ? static_cast<qint16>(m) : 1;
}

double clsOperation::Q() const
{
    const qint32 cycles = CYCLES();
    if (cycles == 1)
        return 1;
    if (cycles == 2) {
        const double P = ThreadData().PitchMM();
        return P + ToolingData().Le() >= ThreadData().Length() ? 2 : 3;
    }
    return 0;
}

qint16 clsOperation::TEETH() const
{
    if (CYCLES() != 2)
        return 0;
    const double Length = ThreadData().Length();
    const double P = ThreadData().PitchMM();
    const double Le = ToolingData().Le();
    if (P + Le >= Length)
        return 1;
    RequirePitch(P);
    const qint16 k = Count16(RoundHalfEven(Length / P));
    const qint16 j = Count16(RoundHalfEven(Le / P));
    if (Int(Length / P) >= Length / P)
        return Count16(k - j);
    return Count16(k - j + 1);
}

double clsOperation::CL_Clearance() const
{
    // A cylindrical internal thread's outer radius is that of its Ro1 diameter.
    const double CL = CalculateClearanceForTool(ToolingData().D2(), ThreadData().Ro1Dia());
    Line(1272, FormatNumber(record::InchMode() ? CL / kMmPerInch : CL, u"#0.00000"), SummaryToDo::Change, 5);
    return CL;
}

void clsOperation::ChangeToolingLe() const
{
    if (!ThreadData().Taper())
        return;
    const double P = RequirePitch(ThreadData().PitchMM());
    clsTooling& tooling = ToolingData();
    double Le = tooling.Le();
    double f = Le / P - Int(Le / P);
    if (f > 0.5)
        tooling.SetLe(Int(Le / P + 1) * P);
    Le = tooling.Le();
    f = Le / P - Int(Le / P);
    if (f < 0.5)
        tooling.SetLe(Int(Le / P) * P);
}

} // namespace zq
