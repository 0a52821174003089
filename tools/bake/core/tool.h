// Runs another program. No shell is involved, so names and texts need no quoting.
#pragma once

#include "tools/bake/core/result.h"

#include <vector>

namespace bake {

// Waits for the program `command[0]`, found on the PATH, and gives all it printed on both its streams.
// Fails, quoting that, if it cannot start or does not exit with 0. Safe on any thread.
Result<std::string> runTool(const std::vector<std::string>& command);

} // namespace bake
