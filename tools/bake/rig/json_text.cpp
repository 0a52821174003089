// Quotes, joins and rounds the pieces of a JSON text.
#include "tools/bake/rig/json_text.h"

#include "tools/bake/core/manifest.h"

#include <cmath>

namespace bake::rig::json {
namespace {

// Builds JSON from the inside out as plain strings, where an empty string stands for a piece left
// out, so a comma goes only between pieces that have text.
std::string joined(const Texts& items) {
    std::string text;
    for (const std::string& item : items) {
        text += text.empty() || item.empty() ? item : ',' + item;
    }
    return text;
}

} // namespace

std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    for (const char letter : text) {
        result += letter == '"' || letter == '\\' ? "\\" : "";
        result += letter;
    }
    return result + '"';
}

std::string object(const Texts& members) {
    return '{' + joined(members) + '}';
}

std::string array(const Texts& items) {
    return '[' + joined(items) + ']';
}

std::string member(std::string_view name, const std::string& value) {
    return value == "{}" || value == "[]" ? "" : inQuotes(name) + ':' + value;
}

std::string number(std::string_view name, double value, double steps, std::optional<double> usual) {
    // With 10 steps, 1.26 becomes 1.3. The usual value is compared after rounding, so 1.04 is
    // dropped where 1 is usual.
    const double rounded = std::round(value * steps) / steps;
    return rounded == usual ? "" : member(name, formatNumber(rounded));
}

} // namespace bake::rig::json
