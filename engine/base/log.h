// The log: one line a call, on standard error unless the host takes it.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning };

// Progress and touch positions. Dropped unless PASTURE_DEBUG is set in the environment or a sink is
// installed.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
// Something is wrong, and the program goes on without it.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

using LogSink = std::function<void(LogLevel level, std::string_view line)>;
// An empty sink brings standard error back.
void setLogSink(LogSink sink);

} // namespace engine
