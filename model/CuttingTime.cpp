#include "model/CuttingTime.h"

#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/RecordSupport.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"

#include <cmath>

namespace zq {

namespace {

// Twice pi as the time formulas write it.
constexpr double kTwoPi = kTwoPiSevenDecimals;
constexpr double kPi = kPiSevenDecimals;

double EntranceFeedPercent()
{
    const double percent = OperationData().EntranceFeedPercent();
    if (!std::isfinite(percent))
        throw ValueRefused(Message(Msg::EntryFeedNotNumber));
    return percent;
}

double Divide(double length, double feed)
{
    if (feed == 0 || !std::isfinite(feed))
        throw ValueRefused(Message(Msg::CuttingTimeFeedZero));
    return length / feed;
}

// Rounded to three decimals the way the chamfer path writes its numbers ("#.###").
double RoundTo3(double value)
{
    double back = 0.0;
    if (!TryParseLocaleNumber(FormatNumber(value, u"#.###"), &back))
        return 0.0;
    return back;
}

} // namespace

double CalculateCuttingTime(double EntryAngleDeg, double Re_RadiusOfTangentEntrance, double HelixRadius,
                            double ToolRadius, double EntryStartX, double EntryStartY)
{
    const clsOperation& operation = OperationData();
    const qint32 C = operation.CYCLES();
    // An interrupted path enters and leaves every cycle; a continuous one once.
    const double A = Job().PathType == kPathContinues ? 1 : C;
    const double N = operation.N_SpindleSpeed();
    if (N == 0)
        return 0;
    const double arcLength = Re_RadiusOfTangentEntrance * kTwoPi * (EntryAngleDeg / 360);
    const double helixLength = HelixRadius * kTwoPi * operation.CYCLES();
    const double fz = operation.F_FeedPerTooth();
    const double fe = EntranceFeedPercent() * fz / 100;
    const qint16 z = CuttingInsertCount();
    const double n = Int(N);

    const double entryTime = Divide(A * arcLength, n * z * fe);
    const double exitTime = Divide(A * arcLength, n * z * fz);
    double helixTime = Divide(helixLength, n * z * fz);

    // Every operand is read, as the summary lines of the records expect.
    const bool internal = ThreadData().EI() == QStringLiteral("I");
    const double clearance = operation.CL_Clearance();
    if (ToolRadius != 0 && EntryStartX != 0 && EntryStartY != 0 && internal && clearance <= 0) {
        const double dy = std::fabs(EntryStartY) - ToolRadius;
        const double approach = std::sqrt(dy * dy + EntryStartX * EntryStartX);
        helixTime = helixTime + Divide(A * approach, n * z * fe) + Divide(A * approach, n * z * fz);
    }
    return entryTime + exitTime + helixTime;
}

double CalculateChamferTime(double L1, double ChamferLargeDiameter, double MinorDia, double ChamferGap,
                            double D2, double ChamferApproachFeed, double ChamferFeed, double StartZ)
{
    if (record::InchMode())
        StartZ = StartZ * kMmPerInch;
    const double L = RoundTo3(ChamferLargeDiameter / 2 + L1 - MinorDia / 2 + ChamferGap + StartZ);
    const double R = RoundTo3((MinorDia / 2 - ChamferGap - D2 / 2) / 2);
    const double D = RoundTo3(2 * R);
    double time = 0.0;
    if (ChamferApproachFeed != 0)
        time = time + L / ChamferApproachFeed;
    if (ChamferFeed != 0) {
        time = time + (2 * R * kPi) / ChamferFeed;
        time = time + (D * 2 * kPi) / ChamferFeed;
    }
    return time;
}

} // namespace zq
