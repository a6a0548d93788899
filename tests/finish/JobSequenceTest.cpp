// Two Finish runs in one process: each job gives the program it gives alone, whichever ran before
// it. Between the runs only the three records are written anew, as the wizard writes them; the
// job state, the catalogue connection and everything else a run could leave behind stay.
#include "tests/finish/FinishJobs.h"

#include "core/JobState.h"
#include "generate/finish/FinishRoad.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace zq::test {
namespace {

struct SequenceJob {
    const char* name;
    std::function<void()> set;  // writes the job, its pass choice and coordinates type too
};

// A typed conical internal thread in conversational code, two passes, incremental: the road that
// carries taper X values and loops from pass to pass.
void SetConicalConversationalJob()
{
    SetMetricInternalM16Job(2);
    SetController(QStringLiteral("Heidenhain"), 3);
    Job().TaperValue = 16;
    clsThread& thread = ThreadData();
    thread.SetStandard(QStringLiteral("OTHER CONICAL"));
    thread.SetDoOTHERCONICAL(20);
    thread.SetDiOTHERCONICAL(18);
    thread.SetLength(15);
    ToolingData().SetLe(10);
}

// A coolant-through cutter with the chamfer path: the road that changes the cutting length for
// the pass and stores the chamfer feeds.
void SetCoolantChamferJob()
{
    SetMetricInternalM16Job(2);
    clsTooling& tooling = ToolingData();
    tooling.SetHolder(QStringLiteral("WPKM100-1.5ISO"));
    tooling.SetInsert(QStringLiteral("W1.5ISO15K"));
    tooling.SetD2(10);
    tooling.SetL1(27);
    tooling.SetLe(18);
    tooling.SetNumberOfInserts(3);
    tooling.SetEffectiveInserts(3);
    tooling.SetShankDiameter(12);
    tooling.SetWPKPathType(QStringLiteral("With Chamfer"));
    tooling.SetChamferLargeDiameter(15.5);
    tooling.SetChamferGap(0.01);
}

std::vector<SequenceJob> Jobs()
{
    return {
        {"M16 two passes", [] { SetMetricInternalM16Job(2); }},
        {"1/2-13 UN inch vertical", [] { SetInchExternalUNJob(); }},
        {"typed conical conversational", SetConicalConversationalJob},
        {"coolant tool with chamfer", SetCoolantChamferJob},
    };
}

// Writes the records anew and runs Finish; the program shown, or "" when it stopped.
QString RunJob(FinishEnvironment& env, const SequenceJob& job)
{
    ThreadData() = clsThread();
    ToolingData() = clsTooling();
    OperationData() = clsOperation();
    job.set();
    const FinishResult result = FinishWizard(env.view);
    EXPECT_EQ(result.outcome, FinishOutcome::Shown) << job.name;
    return result.program;
}

TEST(JobSequenceTest, EveryJobGivesItsOwnProgramWhateverRanBefore)
{
    const std::vector<SequenceJob> jobs = Jobs();
    std::vector<QString> alone;
    for (const SequenceJob& job : jobs) {
        FinishEnvironment env;
        ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built";
        alone.push_back(RunJob(env, job));
        ASSERT_FALSE(alone.back().isEmpty()) << job.name;
    }
    for (size_t first = 0; first < jobs.size(); ++first) {
        for (size_t second = 0; second < jobs.size(); ++second) {
            if (first == second)
                continue;
            SCOPED_TRACE(std::string(jobs[first].name) + " then " + jobs[second].name);
            FinishEnvironment env;
            EXPECT_EQ(RunJob(env, jobs[first]), alone[first]);
            EXPECT_EQ(RunJob(env, jobs[second]), alone[second]);
            // And the first once more, after the second.
            EXPECT_EQ(RunJob(env, jobs[first]), alone[first]);
        }
    }
}

} // namespace
} // namespace zq::test
