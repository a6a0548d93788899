#pragma once
// The one reset of the job every test fixture starts from: the three records as created, the job
// state as at start-up with metric units and an interrupted path (the wizard's own start).
namespace zq::test {

void ResetJob();

} // namespace zq::test
