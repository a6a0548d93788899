#include "model/ChamferRoom.h"

#include "core/VbNumbers.h"

namespace zq {

bool ChamferHasRoom(double D2, double gap, double Di)
{
    // Written as the path's own radius, so the rule and the path can never disagree.
    return Di / 2 - gap - D2 / 2 > 0;
}

QString ChamferNoRoomText(double Di)
{
    return QStringLiteral("There is no room for the chamfer path: the tool diameter D2 plus twice the gap "
                          "must be less than Di ")
        + NumberText(Di);
}

} // namespace zq
