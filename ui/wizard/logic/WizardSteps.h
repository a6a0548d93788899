#pragma once
// The page step of Back and Next: pages 6 (effective inserts) and 7 (chamfer) belong to the
// tool families "WRV" and "WPK" and are skipped for every other family.
#include <QString>

namespace zq {

// The signed step from `page` for the tool family code (compared exactly) and the direction
// (+1 Next, -1 Back). 0 where no step exists (Next on the last page).
int GetStepIncrement(int page, const QString& familyCode, int direction);

} // namespace zq
