// Compact JSON, put together from pieces of text. Pieces that would say nothing are empty and are dropped.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake::rig::json {

using Texts = std::vector<std::string>;

[[nodiscard]] std::string inQuotes(std::string_view text);
[[nodiscard]] std::string object(const Texts& members);
[[nodiscard]] std::string array(const Texts& items);
// Empty for an empty object or array.
[[nodiscard]] std::string member(std::string_view name, const std::string& value);
// A member rounded to one part in `steps`; empty if that is the `usual` value.
[[nodiscard]] std::string number(std::string_view name, double value, double steps,
                                 std::optional<double> usual = {});

} // namespace bake::rig::json
