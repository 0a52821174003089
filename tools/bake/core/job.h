// What a stage of the bake hands to the scheduler: jobs that each turn a source into some outputs.
#pragma once

#include "tools/bake/core/files.h"
#include "tools/bake/core/fingerprint.h"
#include "tools/bake/core/result.h"

#include <functional>
#include <memory>

namespace bake {

// Work that is cheaper done for many jobs in one process. It runs once, before any of its jobs, and is told
// the `batchItem` of those that are out of date. If it fails, so do they. Batches run side by side.
struct Batch {
    std::function<Error(const std::vector<std::size_t>& staleItems)> prepare;
};

struct Job {
    Path source;                      // named in front of the job's errors
    std::vector<std::string> outputs; // shipped names; `run` writes each to Plan::output / name
    Fingerprint fingerprint;          // of all it reads; the stage's own code is added by the scheduler
    std::function<Error()> run;       // called on any thread, and only if an output is out of date
    std::shared_ptr<Batch> batch;
    std::size_t batchItem = 0;
};

// Planning runs on every bake, so it only reads and hashes; the slow work belongs in Job::run.
struct Plan {
    Path content; // the folder of sources
    Path output;  // the folder of the pack
    std::vector<Job> jobs;
    std::vector<std::string> errors; // each starts with its file and line
};

} // namespace bake
