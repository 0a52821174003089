// Decides which jobs must run, shares them among threads and keeps the stamps true.
#include "tools/bake/core/scheduler.h"

#include "tools/bake/core/stamps.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

using Preparations = std::map<const Batch*, std::shared_future<Error>>;

// A leading dot would allow `..` or the stamps file itself, a slash would lead out of the folder,
// and a line break would split an entry of the stamps file in two.
bool isPlainName(const std::string& name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\n") == std::string::npos;
}

// Each output needs both a matching stamp and a file on disk. If one of two outputs is gone, the
// whole job runs again. A job without outputs counts as fresh and is not run.
bool isFresh(const Job& job, const Stamps& stamps, const Path& pack) {
    return std::ranges::all_of(job.outputs, [&](const std::string& name) {
        const auto stamp = stamps.find(name);
        std::error_code ignored;
        return stamp != stamps.end() && stamp->second == job.fingerprint.value() &&
               fs::exists(pack / name, ignored);
    });
}

void stamp(Stamps& stamps, const Job& job, std::uint64_t fingerprint) {
    for (const std::string& name : job.outputs) {
        stamps[name] = fingerprint;
    }
}

// Groups the stale jobs by their batch, so that each batch is prepared once, and only for the
// items that are out of date.
Preparations startBatches(const std::vector<const Job*>& jobs) {
    std::map<const Batch*, std::vector<std::size_t>> items;
    for (const Job* job : jobs) {
        if (job->batch) {
            items[job->batch.get()].push_back(job->batchItem);
        }
    }
    Preparations preparations;
    for (const auto& [batch, stale] : items) {
        // The launch policy starts the preparation on its own thread at once, while the workers
        // get on with other jobs. The shared future lets every job of the batch read the one
        // result.
        preparations[batch] = std::async(std::launch::async, batch->prepare, stale);
    }
    return preparations;
}

Error runJob(const Job& job, const Preparations& preparations, const Path& pack) {
    if (job.batch) {
        // Blocks until the batch is prepared. If that failed, each of its jobs fails with the same
        // reason and does not run.
        if (Error error = preparations.at(job.batch.get()).get()) {
            return error;
        }
    }
    if (Error error = job.run()) {
        return error;
    }
    // A job that reports success but leaves an output out still fails here, and so never gets its
    // real stamp.
    for (const std::string& name : job.outputs) {
        if (std::error_code ignored; !fs::exists(pack / name, ignored)) {
            return '"' + name + "\" was not written";
        }
    }
    return {};
}

// The workers draw indices from one atomic counter, so each job runs once. Each writes only the
// slot of its own job in `errors`, which therefore needs no lock and keeps the order of `jobs`.
std::vector<Error> runInParallel(const std::vector<const Job*>& jobs, const Path& pack,
                                 const Progress& progress) {
    const Preparations preparations = startBatches(jobs);
    std::vector<Error> errors(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::mutex reporting;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            errors[index] = runJob(*jobs[index], preparations, pack);
            // The count and the call share the lock, so progress is reported in rising order and
            // never by two threads at once.
            const std::scoped_lock lock(reporting);
            progress(++done, jobs.size());
        }
    };
    // `hardware_concurrency` may give 0 when it cannot tell, and without a worker no job would
    // run.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::jthread(work); });
    // Destroying a `jthread` joins it, so no worker is still writing when `errors` is returned.
    workers.clear();
    return errors;
}

void addError(Report& report, const Job& job, const std::string& reason) {
    const std::string source = job.source.string();
    // Reasons that come with a file and line already begin with the source, and do not get it
    // twice.
    const std::string error = reason.starts_with(source) ? reason : source + ": " + reason;
    if (std::ranges::count(report.errors, error) == 0) { // a batch fails all its jobs for one reason
        report.errors.push_back(error);
    }
}

} // namespace

// The first job to claim a name keeps it, since `emplace` leaves an existing entry alone. The
// names of a dropped job stay claimed.
void dropClashes(Plan& plan) {
    std::map<std::string, Path> sources;
    std::erase_if(plan.jobs, [&](const Job& job) {
        const std::size_t errorsBefore = plan.errors.size();
        for (const std::string& name : job.outputs) {
            const std::string subject = job.source.string() + ": \"" + name + '"';
            if (!isPlainName(name)) {
                plan.errors.push_back(subject + " is not a plain file name");
            } else if (const auto [first, isNew] = sources.emplace(name, job.source); !isNew) {
                plan.errors.push_back(subject + " already has a source in " + first->second.string());
            }
        }
        // One bad name drops the whole job, but only after the loop has reported all its bad
        // names.
        return plan.errors.size() > errorsBefore;
    });
}

Report runJobs(const Plan& plan, const Progress& progress) {
    Stamps stamps = readStamps(plan.output);
    std::vector<const Job*> stale;
    for (const Job& job : plan.jobs) {
        if (!isFresh(job, stamps, plan.output)) {
            // These pointers lead into `plan.jobs`, which must stay unchanged until the report is
            // done.
            stale.push_back(&job);
            stamp(stamps, job, unfinished);
        }
    }
    if (stale.empty()) {
        return {};
    }
    // Written before the work too, so that an interrupted bake leaves nothing that passes for finished.
    std::error_code ignored;
    fs::create_directories(plan.output, ignored);
    if (const Error error = writeStamps(plan.output, stamps)) {
        return {.errors = {*error}};
    }
    // Jobs that wait for a batch go last, and find it ready.
    std::ranges::stable_partition(stale, [](const Job* job) { return !job->batch; });
    // `errors` is matched to `stale` by position, so `stale` must not be reordered after this
    // call.
    const std::vector<Error> errors = runInParallel(stale, plan.output, progress);

    Report report;
    for (std::size_t index = 0; index < stale.size(); ++index) {
        const Job& job = *stale[index];
        if (errors[index]) {
            addError(report, job, *errors[index]);
        } else {
            // Only success replaces `unfinished` with the real fingerprint. A failed job keeps the
            // mark for the next bake to find.
            stamp(stamps, job, job.fingerprint.value());
            report.baked.insert(report.baked.end(), job.outputs.begin(), job.outputs.end());
        }
    }
    if (const Error error = writeStamps(plan.output, stamps)) {
        report.errors.push_back(*error);
    }
    return report;
}

// Whatever `plan` does not mention counts as an orphan, so a plan for only part of the pack would
// delete the rest of it.
Error removeOrphans(const Plan& plan) {
    std::set<std::string> planned;
    for (const Job& job : plan.jobs) {
        planned.insert(job.outputs.begin(), job.outputs.end());
    }
    Stamps stamps = readStamps(plan.output);
    const std::size_t removed = std::erase_if(stamps, [&](const auto& entry) {
        const bool orphan = !planned.contains(entry.first);
        // A stamp with a name that is not plain loses its entry, but nothing on disk is touched
        // for it.
        if (std::error_code ignored; orphan && isPlainName(entry.first)) {
            fs::remove(plan.output / entry.first, ignored);
        }
        return orphan;
    });
    return removed == 0 ? Error{} : writeStamps(plan.output, stamps);
}

} // namespace bake
