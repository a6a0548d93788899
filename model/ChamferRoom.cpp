#include "model/ChamferRoom.h"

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

bool ChamferPathOffered(const QString& ei, const QString& family)
{
    return ei != QLatin1String("E") && family == kChamferingFamily;
}

QString ChamferNotOfferedText()
{
    return Message(Msg::ChamferNotOffered);
}

} // namespace zq
