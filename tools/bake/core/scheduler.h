// Runs the jobs whose outputs are out of date, on every core.
#pragma once

#include "tools/bake/core/job.h"

namespace bake {

// Told after each job how many have ended, and of how many. Called on any thread, but never twice at once.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

struct Report {
    std::vector<std::string> baked; // the outputs that were made anew
    std::vector<std::string> errors;
};

// Takes out, with an error, each job that has an unusable name or one that an earlier job has.
void dropClashes(Plan& plan);

// A failed job is tried again by the next bake and does not keep the others from running.
[[nodiscard]] Report runJobs(const Plan& plan, const Progress& progress);

// Deletes what an earlier bake made and no job makes any more. Other files in the folder are left alone.
[[nodiscard]] Error removeOrphans(const Plan& plan);

} // namespace bake
