#pragma once
// The one reset of the job every test fixture starts from: the three records as created, the job
// state as at start-up with metric units and an interrupted path (the wizard's own start).
#include <memory>

namespace zq {
class CatalogueConnection;
}

namespace zq::test {

void ResetJob();

// What a fixture undoes when it ends: the summary sink, the notifier, the decimal separator, the
// language and the catalogue are unregistered, and the catalogue connection is closed and freed.
void ReleaseJob(std::unique_ptr<CatalogueConnection>& catalogue);

} // namespace zq::test
