#include "model/ChamferRoom.h"

#include "core/ILanguageManager.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"

namespace zq {

bool ChamferHasRoom(double D2, double gap, double Di)
{
    // Written as the path's own radius, so the rule and the path can never disagree.
    return Di / 2 - gap - D2 / 2 > 0;
}

QString ChamferNoRoomText(double Di)
{
    return Message(Msg::ChamferNoRoom).arg(NumberText(Di));
}

ChamferLimits ChamferLimitsOf(double D2, double S, double Do, double Di, double gap)
{
    ChamferLimits limits;
    const double dc = Do + kChamferBeyondMajorMM;
    // The edge reaches this far with the default gap, and with the largest gap kept at least at a
    // new record's value. A tool whose edge cannot reach Do + 0.3 is proposed as far as it reaches,
    // so that the step never proposes a value its own limits refuse; a tool that does not even
    // reach the minor diameter keeps the usual value, which the limits then refuse.
    const double reach = S - D2 + Di - 2 * (kDefaultChamferGapMM + kInitialChamferGapMaxMM);
    limits.defaultDiameter = dc > reach && reach >= Di ? reach : dc;
    limits.largestDiameter = S - D2 + Di - 2 * gap;
    const double g = ((S - D2) / 2 - 0.02) - (limits.defaultDiameter - Di) / 2;
    if (g >= 0)
        limits.largestGap = g;
    return limits;
}

QString ChamferTooLargeText(double largestDiameterMM, bool inch)
{
    return GetText(1041) + NumberText(inch ? largestDiameterMM / kMmPerInch : largestDiameterMM);
}

QString ChamferGapTooLargeText(double largestGapMM, bool inch)
{
    return GetText(1102) + NumberText(inch ? largestGapMM / kMmPerInch : largestGapMM);
}

bool ChamferPathOffered(const QString& ei, const QString& family)
{
    return ei != QLatin1String("E") && family == kChamferingFamily;
}

QString ChamferNotOfferedText()
{
    return Message(Msg::ChamferNotOffered);
}

} // namespace zq
