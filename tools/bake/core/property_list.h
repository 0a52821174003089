// Writes an XML property list whose root is a dictionary.
#pragma once

#include "tools/bake/core/job.h"

#include <map>
#include <variant>

namespace bake {

using PropertyValue = std::variant<double, std::string, std::vector<std::string>>;
using PropertyList = std::map<std::string, PropertyValue>;

// The job that writes `list` into the pack as `name`.
[[nodiscard]] Job propertyListJob(const Plan& plan, const Path& source, const std::string& name,
                                  const PropertyList& list);

} // namespace bake
