// The pack: one folder whose files are opened by name.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    explicit Assets(std::string folder);

    [[nodiscard]] bool has(std::string_view name) const;
    // The file's bytes, or its first `limit` bytes. An absent file is reported and gives nothing.
    [[nodiscard]] std::optional<std::string> read(std::string_view name,
                                                  std::size_t limit = std::string::npos);

    // Each logs a name only the first time. `name` may also be a clip or a bone.
    void reportMissing(std::string_view name);
    void reportBroken(std::string_view name, std::string_view reason);

    // Hears of every request for something that is not there.
    std::function<void(std::string_view name)> onMissing;

private:
    [[nodiscard]] std::string pathOf(std::string_view name) const;

    std::string folder;
    // Pictures are read on several threads. Their reports are made one at a time.
    std::mutex reporting;
    std::set<std::string, std::less<>> reported;
};

} // namespace engine
