// The table of stages, and the choice of what to bake.
#include "tools/bake/bake.h"

#include "tools/bake/code_hashes.h"
#include "tools/bake/stages.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

struct Stage {
    std::string_view name;
    void (*plan)(Plan&);
    std::string_view code; // none where the fingerprint is of the finished bytes
    bool draws = false;
};

// The slowest jobs come first, so that no core is left with one at the end.
constexpr Stage stages[]{
    {.name = "sounds", .plan = planSounds, .code = soundCode},
    {.name = "characters", .plan = planCharacters, .code = rigCode, .draws = true},
    {.name = "pictures", .plan = planPictures, .code = pictureCode, .draws = true},
    {.name = "particles", .plan = planParticles},
    {.name = "texts", .plan = planTexts},
};

void planStage(Plan& plan, const Stage& stage) {
    const std::size_t first = plan.jobs.size();
    stage.plan(plan);
    for (Job& job : std::span(plan.jobs).subspan(first)) {
        job.fingerprint.add(stage.code).add(stage.draws ? svgCode : "");
    }
}

// The prefix may be given from inside the content folder or with that folder in front.
void keepSourcesAt(Plan& plan, const std::string& prefix) {
    const std::string start =
        prefix.starts_with(plan.content.string()) ? prefix : (plan.content / prefix).string();
    std::erase_if(plan.jobs, [&](const Job& job) { return !job.source.string().starts_with(start); });
    std::erase_if(plan.errors, [&](const std::string& error) { return error.find(start) == error.npos; });
    if (plan.jobs.empty() && plan.errors.empty()) {
        plan.errors.push_back(start + ": no source begins like this");
    }
}

} // namespace

Outcome bakePack(const Request& request) {
    if (std::error_code ignored; !std::filesystem::is_directory(request.content, ignored)) {
        return {{.errors = {request.content.string() + ": no such folder"}}};
    }
    Plan plan{.content = request.content, .output = request.output};
    const bool oneStage = std::ranges::count(stages, request.only, &Stage::name) != 0;
    for (const Stage& stage : stages) {
        if (!oneStage || stage.name == request.only) {
            planStage(plan, stage);
        }
    }
    // An unreadable source hides its names, and they must not be taken for orphans.
    const bool knowsEveryName = request.only.empty() && plan.errors.empty();
    dropClashes(plan);
    if (const Error error = knowsEveryName ? removeOrphans(plan) : Error{}) {
        plan.errors.push_back(*error);
    }
    if (!oneStage && !request.only.empty()) {
        keepSourcesAt(plan, request.only);
    }

    Outcome outcome{runJobs(plan, request.progress)};
    outcome.errors.insert(outcome.errors.begin(), plan.errors.begin(), plan.errors.end());
    for (const Job& job : plan.jobs) {
        outcome.outputs.insert(outcome.outputs.end(), job.outputs.begin(), job.outputs.end());
    }
    return outcome;
}

} // namespace bake
