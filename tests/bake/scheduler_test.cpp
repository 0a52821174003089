// Batches, failures and the running of other programs.
#include "tests/bake/workshop.h"
#include "tools/bake/core/tool.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs hand-made plans through the scheduler, and small commands through runTool. Jobs write empty
// files into a scratch folder, and a test changes a fingerprint to make a job stale, runs the same
// plan again and compares what was baked. The pack left by one run is the starting point of the
// next, so the order of runs matters.
Report run(const Plan& plan) {
    return runJobs(plan, [](std::size_t, std::size_t) {});
}

Job writing(const Path& file) {
    return {.source = "script", .outputs = {file.filename()}, .run = [file] { return writeFile(file, ""); }};
}

TEST(Scheduler, ABatchRunsOnceForItsStaleJobsAndItsFailureIsTheirs) {
    const ScratchFolder pack;
    std::vector<std::vector<std::size_t>> calls;
    Error trouble;
    // It captures trouble by reference, so a later change to it decides whether the next call
    // fails.
    const auto batch = std::make_shared<Batch>(Batch{[&](const std::vector<std::size_t>& items) {
        calls.push_back(items);
        return trouble;
    }});
    Plan plan{.output = pack.path()};
    for (const char* name : {"a", "b", "c"}) {
        plan.jobs.push_back(writing(pack.path() / name));
        plan.jobs.back().batch = batch;
        // Taken after the push, so the items are 1, 2 and 3 and cannot be mistaken for indices of
        // jobs.
        plan.jobs.back().batchItem = plan.jobs.size();
    }
    EXPECT_THAT(run(plan).baked, ElementsAre("a", "b", "c"));
    EXPECT_THAT(run(plan).baked, IsEmpty());

    plan.jobs[0].fingerprint.add("edited");
    plan.jobs[2].fingerprint.add("edited");
    trouble = "no voice";
    // Two jobs share the failed batch, but its error is reported once. Neither counts as done, so
    // both are still stale in the next run.
    EXPECT_THAT(run(plan).errors, ElementsAre("script: no voice"));
    trouble.reset();
    EXPECT_THAT(run(plan).baked, ElementsAre("a", "c"));
    EXPECT_THAT(calls, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(1, 3), ElementsAre(1, 3)));
}

TEST(Scheduler, AFailedJobIsNotTrustedEvenWhenItsEditIsUndone) {
    const ScratchFolder pack;
    const Plan sound{.output = pack.path(), .jobs = {writing(pack.path() / "a")}};
    Plan broken = sound;
    broken.jobs[0].fingerprint.add("edited");
    broken.jobs[0].run = [] { return "stopped halfway"; };
    EXPECT_THAT(run(sound).baked, ElementsAre("a"));
    EXPECT_THAT(run(broken).baked, IsEmpty());
    // The fingerprint is again that of the first run and the file exists, but the failed run may
    // have spoilt it, so it must be written anew.
    EXPECT_THAT(run(sound).baked, ElementsAre("a"));

    // This job reports success without making its file, which has to count as a failure.
    broken.jobs[0] = {.outputs = {"b"}, .run = [] { return Error{}; }};
    EXPECT_THAT(run(broken).errors, ElementsAre(HasSubstr("was not written")));
}

TEST(Tools, GetTheirArgumentsUntouchedAndReportFailure) {
    // A shell would expand $HOME and *, split at the semicolon and drop the quotes. Getting the
    // same text back shows that none is involved.
    const Result<std::string> echoed = runTool({"printf", "%s", "$HOME; 'a  b' *"});
    ASSERT_TRUE(echoed);
    EXPECT_EQ(*echoed, "$HOME; 'a  b' *");
    EXPECT_THAT(runTool({"sh", "-c", "echo out of tune >&2; exit 3"}).error(), HasSubstr("out of tune"));
    EXPECT_THAT(runTool({"no-such-tool"}).error(), HasSubstr("cannot run"));
}

} // namespace
} // namespace bake
