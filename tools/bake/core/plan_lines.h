// The loop of a stage whose sources have one thing a line.
#pragma once

#include "tools/bake/core/job.h"
#include "tools/bake/core/manifest.h"

namespace bake {

// Calls `planLine` for each line of each source with this extension. Its errors gain their file and line.
inline void planLines(Plan& plan, std::string_view extension,
                      const std::function<Error(const Line&)>& planLine) {
    for (const Path& file : findFiles(plan.content, extension)) {
        const Result<std::vector<Line>> lines = readManifest(file);
        if (!lines) {
            plan.errors.push_back(lines.error());
            continue;
        }
        for (const Line& line : *lines) {
            if (const Error error = planLine(line)) {
                plan.errors.push_back(line.error(*error));
            }
        }
    }
}

} // namespace bake
