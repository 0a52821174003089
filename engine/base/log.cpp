// Formats log lines and hands them to the sink.
#include "engine/base/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Both log functions format through one writer, which gives the line to this sink or, without one,
// to standard error.
LogSink installedSink;

void write(LogLevel level, const char* format, std::va_list arguments) {
    // Read once, at the first call; a later change of the environment has no effect.
    static const bool debugging = std::getenv("PASTURE_DEBUG") != nullptr;
    if (!installedSink && level == LogLevel::Debug && !debugging) {
        return;
    }
    std::array<char, 1024> line{};
    // Cuts the line at 1023 characters, leaving room for the closing zero.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    if (installedSink) {
        // The sink gets a view of this local buffer, so it must copy what it keeps.
        installedSink(level, line.data());
    } else {
        std::fprintf(stderr, "%s\n", line.data());
    }
}

} // namespace

void logDebug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void setLogSink(LogSink sink) {
    installedSink = std::move(sink);
}

} // namespace engine
