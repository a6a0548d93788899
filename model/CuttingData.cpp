/*
 * Works out the cutting data of a thread-milling job (spindle speed, feeds, helix cycle counts,
 * clearance, entry advance and cutting time) from the job values, writing each derived value as a
 * summary line to an optional sink as it is computed. The getters call one another, F2 through F1
 * to N and Q through Cycles to PitchMM, so one top-level call writes the lines of every value it
 * depends on, some of them more than once. Refused inputs such as a non-positive pitch, a zero
 * thread diameter, a zero taper value or a zero feed throw ValueRefused with a message instead of
 * returning a value.
 */
#include "model/CuttingData.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/EntryGeometry.h"
#include "model/ValueRefused.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zq {

namespace {

constexpr double kPi = kPiSevenDecimals;
constexpr double kTwoPi = kTwoPiSevenDecimals;
// Counts are held in qint16, so 32767 bounds every count loop and conversion.
constexpr int kCountLimit = std::numeric_limits<qint16>::max();

SummaryLine TextLine(int textId, const QString& information, SummaryToDo toDo, int decimals)
{
    return SummaryLine{SummaryKey::Text(textId), information, toDo, static_cast<qint16>(decimals)};
}

// The pitch every helix count divides by.
double RequirePitch(double P)
{
    // The negated test also refuses NaN, which fails every comparison.
    if (!(P > 0.0) || !std::isfinite(P))
        throw ValueRefused(Message(Msg::PitchNotPositive));
    return P;
}

// A count held in 16 bits.
qint16 Count16(double value)
{
    // Written negated so that NaN is refused too; the cast then truncates toward zero, so 3.9
    // becomes 3.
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
    // Stops at the first count with count x step >= Length; for example Length 10, P 1.5, step 3
    // gives R 4.5, 7.5, 10.5, 13.5 and returns 4.
    while (R - Length < P) {
        // Checked before incrementing, so the qint16 count never overflows.
        if (count == kCountLimit)
            throw ValueRefused(Message(Msg::TooManyHelixCycles));
        ++count;
        R = count * step + P;
    }
    return count;
}

double EntranceFeedPercent(double percent)
{
    if (!std::isfinite(percent))
        throw ValueRefused(Message(Msg::EntryFeedNotNumber));
    return percent;
}

double Divide(double length, double feed)
{
    // A zero, infinite or NaN feed is refused instead of giving an infinite or NaN time.
    if (feed == 0 || !std::isfinite(feed))
        throw ValueRefused(Message(Msg::CuttingTimeFeedZero));
    return length / feed;
}

} // namespace

SummaryLine PitchActualLine(double p, const QString& measurementUnits)
{
    QString shown;
    if (measurementUnits == kMetric) {
        // A metric pitch is shown rounded half-even to three decimals; for example 0.7938 shows as
        // 0.794 mm.
        shown = NumberText(RoundHalfEven(p * 1000) / 1000) + QStringLiteral(" mm");
    } else {
        // The inch pitch is first narrowed to float, converted, formatted to at most four decimals
        // and parsed back, so the shown number carries only those decimals.
        const double inches = static_cast<double>(static_cast<float>(p)) / kMmPerInch;
        double back = 0.0;
        TryParseLocaleNumber(FormatNumber(inches, u"##0.####"), &back);
        shown = NumberText(back) + QStringLiteral(" in");
    }
    return TextLine(1238, shown, SummaryToDo::NoChange, 0);
}

qint16 WholePitches(double Le, double P)
{
    // Le / P is written with '.' as separator, read back by Val and reduced by Int; for example Le
    // 10, P 1.5 gives 6.67 and 6 whole pitches.
    return Count16(Int(Val(NumberText(Le / RequirePitch(P), u"."))));
}

CuttingData::CuttingData(const JobValues& job, SummaryLineSink lines) : m_job(job), m_lines(std::move(lines)) {}

void CuttingData::Write(const SummaryLine& line) const
{
    // With no sink the values are still computed; only the summary lines are dropped.
    if (m_lines)
        m_lines(line);
}

bool CuttingData::Metric() const
{
    return m_job.measurementUnits == kMetric;
}

qint16 CuttingData::Inserts() const
{
    // A negative cuttingInserts stops debug builds at the assertion; other builds fall back to
    // numberOfInserts.
    Q_ASSERT(m_job.cuttingInserts >= 0);
    return m_job.cuttingInserts >= 0 ? m_job.cuttingInserts : m_job.numberOfInserts;
}

double CuttingData::PitchMM() const
{
    Write(PitchActualLine(m_job.pitchMM, m_job.measurementUnits));
    return m_job.pitchMM;
}

double CuttingData::N() const
{
    const double D2 = m_job.d2;
    // A zero cutting diameter gives 0 rpm without a summary line, and CuttingTime then returns 0.
    if (D2 == 0)
        return 0;
    // N = Vc x 1000 / (pi x D2); for example 100 m/min on a 10 mm tool gives about 3183 rpm.
    const double N = m_job.cuttingSpeed * 1000 / (D2 * kPi);
    Write(TextLine(1276, NumberText(Int(N)) + QStringLiteral(" ") + GetText(1158), SummaryToDo::NoChange, 0));
    return N;
}

namespace {
QString FeedText(double feed, bool metric)
{
    return NumberText(RoundHalfEven(feed * 1000) / 1000) + (metric ? QStringLiteral(" mm/min") : QStringLiteral(" in/min"));
}
} // namespace

double CuttingData::F1() const
{
    const qint16 z = Inserts();
    const double N = this->N();
    // The feed as typed: inches per minute in inch mode.
    const double F1 = z * m_job.feedPerToothTyped * N;
    Write(TextLine(1274, FeedText(F1, Metric()), SummaryToDo::NoChange, 0));
    return F1;
}

double CuttingData::F2() const
{
    const bool internal = m_job.ei == QStringLiteral("I");
    const double F1 = this->F1();
    const double D2 = m_job.d2;
    double F2 = 0.0;
    if (internal) {
        const double D = m_job.taper ? m_job.majorDia : m_job.ro1Dia;
        if (D == 0)
            throw ValueRefused(Message(Msg::ThreadDiameterZero));
        // For internal threads F2 = F1 x (1 - D2 / D), where D is the major diameter on a taper
        // and Ro1 otherwise; for example F1 300, D2 10, D 20 gives 150.
        F2 = F1 * (1 - D2 / D);
    } else {
        if (m_job.majorDia == 0)
            throw ValueRefused(Message(Msg::ThreadDiameterZero));
        // For external threads F2 = F1 x (1 + D2 / major); with the same numbers this gives 450.
        F2 = F1 * (1 + D2 / m_job.majorDia);
    }
    Write(TextLine(1275, FeedText(F2, Metric()), SummaryToDo::NoChange, 0));
    return F2;
}

double CuttingData::F2a() const
{
    // approach is a percentage of F2; for example F2 150 at 50 gives 75.
    const double F2a = F2() * m_job.approach / 100;
    Write(TextLine(1277, FormatNumber(F2a, u"#0.000") + (Metric() ? QStringLiteral(" mm/min") : QStringLiteral(" in/min")),
                   SummaryToDo::NoChange, 4));
    return F2a;
}

qint32 CuttingData::Cycles() const
{
    const double Length = m_job.length;
    const double P = PitchMM();
    const double Le = m_job.le;
    qint32 count = 0;
    // A length within Le needs a single cycle.
    if (Length <= Le) {
        count = 1;
    } else {
        // Only an interrupted path uses the whole-pitch step; any other path type keeps 0 here
        // unless the continuous rule below applies.
        const double b = WholePitches(Le, P);
        if (m_job.pathType == kPathInterrupted)
            count = CountToReach(Length, P, b * P);
    }
    // A continuous path replaces the count worked out above, including the single cycle of a short
    // thread.
    if (m_job.pathType == kPathContinues)
        count = CountContinuousCycles();
    Write(TextLine(1273, QString::number(count), SummaryToDo::NoChange, 0));
    return count;
}

qint16 CuttingData::CountContinuousCycles() const
{
    const double P = RequirePitch(PitchMM());
    const double Le = m_job.le;
    // Worked out before the path check, so an Le / P outside the 16-bit range throws even for a
    // path that is not continuous.
    const qint16 a = Count16(RoundHalfEven(Le / P));
    if (m_job.pathType != kPathContinues)
        return 0;
    const QString& ei = m_job.ei;
    const QString& rl = m_job.rl;
    const QString& method = m_job.method;
    int m = 0;
    // Only these side, hand and method values give a count; any other combination falls to the
    // minimum of 1.
    if ((ei == QStringLiteral("I") || ei == QStringLiteral("E")) && (rl == QStringLiteral("R") || rl == QStringLiteral("L"))
        && (method == QStringLiteral("Climb") || method == QStringLiteral("Conventional"))) {
        // m = H - a + 1; for example H 7 and a 4 give 4 cycles.
        const qint16 H = CountToReach(m_job.length, P, P);
        m = Count16(H - a + 1);
    }
    return m >= 1 ? static_cast<qint16>(m) : 1;
}

double CuttingData::Q() const
{
    const qint32 cycles = Cycles();
    // Q is 1 for one cycle, 2 for two cycles when P + Le covers the length, 3 for two cycles that
    // need more, and 0 for any other count.
    if (cycles == 1)
        return 1;
    if (cycles == 2) {
        const double P = PitchMM();
        return P + m_job.le >= m_job.length ? 2 : 3;
    }
    return 0;
}

qint16 CuttingData::Teeth() const
{
    if (Cycles() != 2)
        return 0;
    const double Length = m_job.length;
    const double P = PitchMM();
    const double Le = m_job.le;
    if (P + Le >= Length)
        return 1;
    // The pitch is checked only once it is about to be used as a divisor.
    RequirePitch(P);
    const qint16 k = Count16(RoundHalfEven(Length / P));
    const qint16 j = Count16(RoundHalfEven(Le / P));
    // When Length is a whole multiple of P the count is k - j, else one more; for example Length
    // 10, P 2, Le 4 gives 5 - 2 = 3.
    if (Int(Length / P) >= Length / P)
        return Count16(k - j);
    return Count16(k - j + 1);
}

double CuttingData::CL() const
{
    // A cylindrical internal thread's outer radius is that of its Ro1 diameter.
    const double CL = ClearanceForTool(m_job.d2, m_job.ro1Dia);
    // Shown in inches in inch mode, and unlike the other lines marked SummaryToDo::Change.
    Write(TextLine(1272, FormatNumber(m_job.measurementUnits == kInch ? CL / kMmPerInch : CL, u"#0.00000"), SummaryToDo::Change, 5));
    return CL;
}

void CuttingData::LowerRadiiToThreadBottom(double* Ro, double* Ri) const
{
    const QString& rl = m_job.rl;
    const QString& method = m_job.method;
    // Only right-hand climb and left-hand conventional milling lower the radii; any other
    // combination leaves them as they are.
    const bool bottomUp = (rl == QStringLiteral("R") && method == QStringLiteral("Climb"))
        || (rl == QStringLiteral("L") && method == QStringLiteral("Conventional"));
    if (!bottomUp)
        return;
    const double taperValue = m_job.taperValue;
    const double q = Q();
    double drop = 0.0;
    if (q == 1 || q == 2) {
        const double P = PitchMM();
        if (taperValue == 0)
            throw ValueRefused(Message(Msg::TaperValueZero));
        // drop = q x P / taperValue; for example q 2, P 1.5, taperValue 16 gives 0.1875.
        drop = q * P / taperValue;
    } else if (q == 3) {
        const double P = PitchMM();
        if (taperValue == 0)
            throw ValueRefused(Message(Msg::TaperValueZero));
        // For q 3 the drop spans Teeth() + 1 pitches instead of q.
        drop = (1 / taperValue) * P * (Teeth() + 1);
    } else {
        // Q 0, that is more than two cycles, leaves the radii unchanged.
        return;
    }
    *Ro = *Ro - drop;
    *Ri = *Ri - drop;
}

double CuttingData::ClearanceForTool(double ToolDiameter, double OuterDiameter) const
{
    if (m_job.ei == QStringLiteral("I")) {
        double Ri = m_job.minorDia / 2;
        const double rt = ToolDiameter / 2;
        double Ro = 0.0;
        if (m_job.taper) {
            Ro = m_job.majorDia / 2;
            LowerRadiiToThreadBottom(&Ro, &Ri);
        } else {
            Ro = OuterDiameter / 2;
        }
        const double c = SearchInternalClearance(Ri, Ro, rt, (m_job.minorDia - ToolDiameter) / 2);
        // The clearance is capped at 1 for internal and external threads alike.
        return c > 1 ? 1 : c;
    }
    // External: 80 percent of half the diameter difference; for example major 12 and minor 10 give
    // 0.8.
    const double c = (m_job.majorDia - m_job.minorDia) * 0.8 / 2;
    return c > 1 ? 1 : c;
}

std::optional<double> CuttingData::EntryZAdvance(double ToolDiameter, bool* blocked) const
{
    const QString& ei = m_job.ei;
    double dX = 0.0;
    if (ei == QStringLiteral("E"))
        dX = ExternalEntryDepth(m_job.majorDia, m_job.minorDia);
    const double Ri = m_job.minorDia / 2;
    const double Ro = m_job.majorDia / 2;
    const double rt = ToolDiameter / 2;
    const double CL = ClearanceForTool(ToolDiameter, m_job.majorDia);

    double angle = 0.0;
    if (ei == QStringLiteral("I")) {
        const double u = Ri - CL;
        const double T = TangentTerm(Ro, u, rt);
        // T is compared in single precision, so a negative value small enough to round to zero as
        // a float counts as reachable.
        if (static_cast<float>(T) < 0.0f) {
            // blocked is only ever set to true here, so the caller must start it at false.
            if (blocked)
                *blocked = true;
            return std::nullopt;
        }
        const double Re = TangentEntryRadius(Ro, rt, T);
        // Equal radii would divide by zero in the entry angle.
        if (Ro - Re == 0)
            return std::nullopt;
        angle = std::atan(Re / (Ro - Re));
    } else if (dX == 0) {
        // A thread that is neither internal nor external has no entry arc.
        return std::nullopt;
    }
    // The entry angle of an external thread is not settled: its advance counts as 0.
    return PitchMM() * angle / kTwoPi;
}

double CuttingData::CuttingTime(double EntryAngleDeg, double Re_RadiusOfTangentEntrance, double HelixRadius,
                                double ToolRadius, double EntryStartX, double EntryStartY) const
{
    const qint32 C = Cycles();
    // An interrupted path enters and leaves every cycle; a continuous one once.
    const double A = m_job.pathType == kPathContinues ? 1 : C;
    const double N = this->N();
    if (N == 0)
        return 0;
    // EntryAngleDeg is in degrees; for example 90 degrees on Re 5 gives an arc of about 7.854.
    const double arcLength = Re_RadiusOfTangentEntrance * kTwoPi * (EntryAngleDeg / 360);
    // Cycles() is called again here, so its summary lines are written a second time.
    const double helixLength = HelixRadius * kTwoPi * Cycles();
    const double fz = m_job.feedPerTooth;
    const double fe = EntranceFeedPercent(m_job.entranceFeedPercent) * fz / 100;
    const qint16 z = Inserts();
    // Times use whole revolutions per minute, as N's summary line shows them.
    const double n = Int(N);

    // Entry runs at the reduced entrance feed, exit at the full feed per tooth.
    const double entryTime = Divide(A * arcLength, n * z * fe);
    const double exitTime = Divide(A * arcLength, n * z * fz);
    double helixTime = Divide(helixLength, n * z * fz);

    // Every operand is read, as the summary lines expect.
    const bool internal = m_job.ei == QStringLiteral("I");
    const double clearance = CL();
    // Only an internal thread with a clearance of 0 or less, a non-zero tool radius and a non-zero
    // start point adds the approach, once at the entrance feed and once at full feed.
    if (ToolRadius != 0 && EntryStartX != 0 && EntryStartY != 0 && internal && clearance <= 0) {
        const double dy = std::fabs(EntryStartY) - ToolRadius;
        // The approach runs from the start point to one tool radius short of it in Y; for example
        // start (3, 5) with radius 1 gives 5.
        const double approach = std::sqrt(dy * dy + EntryStartX * EntryStartX);
        helixTime = helixTime + Divide(A * approach, n * z * fe) + Divide(A * approach, n * z * fz);
    }
    return entryTime + exitTime + helixTime;
}

} // namespace zq
