// XML property lists, as a small tree of values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

struct Property {
    enum class Kind { String, Number, Bool, Array, Dict };

    Kind kind = Kind::Dict;
    // Its key, when it is an entry of a dict.
    std::string key;
    std::string text;
    // A bool is 0 or 1, and a string that spells a number has that value too.
    std::optional<double> number;
    // An array's items or a dict's entries, in the file's order.
    std::vector<Property> items;

    // Look-ups in a dict. Null or the fallback when there is no such entry.
    [[nodiscard]] const Property* find(std::string_view name) const;
    [[nodiscard]] std::string_view textAt(std::string_view name, std::string_view fallback = {}) const;
    [[nodiscard]] double numberAt(std::string_view name, double fallback = 0) const;
};

// The list's root value, or nothing and the reason in `error`.
[[nodiscard]] std::optional<Property> parsePropertyList(std::string_view xml, std::string& error);
// Reports a missing or broken file to `assets`.
[[nodiscard]] std::optional<Property> loadPropertyList(Assets& assets, std::string_view name);

} // namespace engine
