// The settings file holds one `key=value` a line. A backslash escapes itself, `=` and a line break (`\n`).
#include "engine/io/settings.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/numbers.h"

#include <array>
#include <filesystem>

namespace engine {
namespace {

// No raw line break is left in the result, so parse() can split the text at line breaks before it
// looks at any escape. The text "a=b" becomes "a\=b".
std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        if (letter == '\\' || letter == '=' || letter == '\n') {
            result += '\\';
        }
        result += letter == '\n' ? 'n' : letter;
    }
    return result;
}

bool parseLine(std::string_view line, Settings::Values& values) {
    std::optional<std::string> key;
    std::string field;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is by the last
        // branch.
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
            field += line[i] == 'n' ? '\n' : line[i];
        } else if (line[i] == '=' && !key) {
            key = std::move(field);
            field = {};
        } else {
            field += line[i];
        }
    }
    // A later line with the same key replaces the earlier one. A line without a bare "=" makes
    // parse() refuse the whole text.
    if (key) {
        values[*key] = field;
    }
    return key.has_value();
}

} // namespace

std::optional<Settings::Values> Settings::parse(std::string_view text) {
    Values parsed;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (!line.empty() && !parseLine(line, parsed)) {
            return std::nullopt;
        }
        // The extra 1 skips the line break. The last line may lack one: for "a=1" the 4 is cut to
        // 3.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return parsed;
}

Settings::Settings(std::string path) : file(std::move(path)) {
    std::error_code error;
    // No file is the normal state of a first run, so it is not logged.
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    const std::optional<std::string> text = readFile(file);
    // A file that cannot be read and one that cannot be parsed both end in the warning. Nothing is
    // marked unsaved, so the broken file stays on disk until a setting changes and flush() is
    // called.
    if (std::optional<Values> parsed = text ? parse(*text) : std::nullopt) {
        values = std::move(*parsed);
    } else {
        logWarning("the settings in \"%s\" are broken; starting afresh", file.c_str());
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // An absent key reads as empty text, which is neither word and so gives the fallback, as does
    // any other text.
    return text == "true" || (text != "false" && fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    // The whole text must be an int: "1.5" and an absent key's empty text both give the fallback.
    return parseNumber<int>(getString(key)).value_or(fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return parseNumber<float>(getString(key)).value_or(fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setFloat(std::string_view key, float value) {
    std::array<char, 32> digits{};
    // This form of to_chars writes the shortest text that reads back as the same float, in every
    // locale. 32 characters are ample for it.
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    setString(key, {digits.data(), end});
}

void Settings::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts out empty, so without `isNew` a new key set to "" would look unchanged
    // and would not be saved. Setting a value again to what it was causes no write.
    unsaved = unsaved || isNew || entry->second != value;
    entry->second = value;
}

void Settings::flush() {
    if (!unsaved) {
        return;
    }
    std::string text;
    for (const auto& [key, value] : values) {
        text += escaped(key) + '=' + escaped(value) + '\n';
    }
    // After a failure the values stay marked as unsaved, so the next flush() tries again.
    unsaved = !replaceFile(file, text);
    if (unsaved) {
        logWarning("the settings cannot be written to \"%s\"", file.c_str());
    }
}

} // namespace engine
