/*
 * Estimates machining time in minutes from what the records hold now. The thread path is left to a
 * CuttingData built from a fresh record read with the cutting-insert count filled in, and its
 * reads write their summary lines at once. The chamfer path is summed here from an approach length
 * and two circle lengths.
 */
#include "model/CuttingTime.h"

#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/CuttingData.h"
#include "model/JobValues.h"
#include "model/RecordSupport.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"

#include <cmath>

namespace zq {

namespace {

constexpr double kPi = kPiSevenDecimals;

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
    // The read leaves cuttingInserts at -1, so the count is looked up before the data is built,
    // because the feeds divide by it.
    JobValues job = ReadRecordValues();
    job.cuttingInserts = CuttingInsertCount();
    const CuttingData data(job, [](const SummaryLine& line) { WriteSummaryLine(line); });
    return data.CuttingTime(EntryAngleDeg, Re_RadiusOfTangentEntrance, HelixRadius, ToolRadius, EntryStartX,
                            EntryStartY);
}

double CalculateChamferTime(double L1, double ChamferLargeDiameter, double MinorDia, double ChamferGap,
                            double D2, double ChamferApproachFeed, double ChamferFeed, double StartZ)
{
    // StartZ comes in program units while every other length is millimetres, so inch mode converts
    // it first.
    if (record::InchMode())
        StartZ = StartZ * kMmPerInch;
    // Each length is rounded as the chamfer path writes it; a value whose text cannot be parsed
    // back counts as 0.
    const double L = RoundTo3(ChamferLargeDiameter / 2 + L1 - MinorDia / 2 + ChamferGap + StartZ);
    const double R = RoundTo3((MinorDia / 2 - ChamferGap - D2 / 2) / 2);
    const double D = RoundTo3(2 * R);
    double time = 0.0;
    // A zero feed leaves its terms out instead of dividing by zero.
    if (ChamferApproachFeed != 0)
        time = time + L / ChamferApproachFeed;
    if (ChamferFeed != 0) {
        // Example: MinorDia 20, ChamferGap 1, D2 10 give R 2 and D 4, so the two circles add
        // 12.566 and 25.133 mm; at a feed of 200 that is about 0.188 min.
        time = time + (2 * R * kPi) / ChamferFeed;
        time = time + (D * 2 * kPi) / ChamferFeed;
    }
    return time;
}

} // namespace zq
