// How a probe tells the bench that it is done: one line, with its peak memory in KiB.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

// Not from getrusage, whose peak is handed down from the process that started this one.
inline void announceFinish() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> word) {
            std::puts(word.c_str());
            std::fflush(stdout);
        }
    }
}

} // namespace bench
