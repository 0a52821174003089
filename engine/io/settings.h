// The key-value store that outlives a run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // Nothing when the text is not a settings file.
    [[nodiscard]] static std::optional<Values> parse(std::string_view text);

    // Reads the file if there is one. A broken file is logged and counts as empty.
    explicit Settings(std::string path);

    [[nodiscard]] bool getBool(std::string_view key, bool fallback = false) const;
    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Writes a new file and renames it, so that a kill leaves the old settings or the new ones.
    void flush();

private:
    std::string file;
    Values values;
    bool unsaved = false;
};

} // namespace engine
