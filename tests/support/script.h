// The commands of a play-through, kept so that pasture-drive can play the same game again.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pasture::test {

// The shortest digits that the driver reads back as the same float.
[[nodiscard]] std::string exactly(float number);

class Script {
public:
    // Waits in a row become one, and commands that only look are left out.
    void add(const std::string& command);

    [[nodiscard]] std::string text() const;
    // "activity-13-1.txt" after "open activity 13 1". Nothing unless the rest is all waits and touches.
    [[nodiscard]] std::optional<std::string> fileName() const;

private:
    std::vector<std::string> lines;
    long ticksOfLastWait = 0;
};

} // namespace pasture::test
