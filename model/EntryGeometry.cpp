#include "model/EntryGeometry.h"

#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "model/CuttingData.h"
#include "model/JobValues.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"

#include <cmath>

namespace zq {

namespace {
// Enough steps of 0.05 mm for any thread a machine can hold (500 km of clearance).
constexpr long kClearanceStepLimit = 10'000'000;
} // namespace

double ExternalEntryDepth(double MajorDia, double MinorDia)
{
    double dX = (MajorDia - MinorDia) / 2;
    if (dX > 1)
        dX = 1;
    else if (!(dX > 0.001))
        dX = 9999;
    return dX;
}

double TangentTerm(double Ro, double u, double rt)
{
    return (Ro - 2 * u) * 2 * rt + rt * rt - Ro * Ro + 2 * u * u;
}

double TangentEntryRadius(double Ro, double rt, double T)
{
    return (Ro + rt - CheckedRoot(T)) / 2;
}

double CheckedRoot(double value)
{
    return value < 0 ? 0.0 : std::sqrt(value);
}

double SearchInternalClearance(double Ri, double Ro, double rt, double c)
{
    if (!std::isfinite(Ri) || !std::isfinite(Ro) || !std::isfinite(rt) || !std::isfinite(c))
        throw ValueRefused(Message(Msg::DiametersNotNumbers));
    // The term equals 2(s - rt)^2 - (Ro - rt)^2 and grows as c falls, so the search ends.
    for (long step = 0;; ++step) {
        const double s = Ri - c;
        const double T = TangentTerm(Ro, s, rt);
        if (T >= 0)
            return c;
        if (step == kClearanceStepLimit)
            throw ValueRefused(Message(Msg::NoStartClearance));
        c = c - 0.05;
    }
}

std::optional<double> CalculateCoolantToolLe(double ShankDiameter, double ToolDiameter, double L1)
{
    (void)ShankDiameter;
    // The entry geometry of what the records hold now; every line goes straight into the summary.
    const CuttingData data(ReadRecordValues(), [](const SummaryLine& line) { WriteSummaryLine(line); });
    bool blocked = false;
    const std::optional<double> advance = data.EntryZAdvance(ToolDiameter, &blocked);
    if (!advance)
        return std::nullopt;
    return L1 - *advance;
}

} // namespace zq
