// Property lists as XML text.
#include "tools/bake/core/property_list.h"

#include "tools/bake/core/manifest.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

namespace bake {
namespace {

void append(pugi::xml_node parent, const std::string& text) {
    parent.append_child("string").text().set(text.c_str());
}

// A whole number becomes an `integer` element and any other a `real`, so 2.0 is written as 2 and
// 0.5 as 0.5.
void append(pugi::xml_node parent, double number) {
    parent.append_child(number == std::floor(number) ? "integer" : "real")
        .text()
        .set(formatNumber(number).c_str());
}

void append(pugi::xml_node parent, const std::vector<std::string>& texts) {
    const pugi::xml_node array = parent.append_child("array");
    for (const std::string& text : texts) {
        append(array, text);
    }
}

// The map gives its keys in sorted order, so equal lists give equal text and with it an equal
// fingerprint.
std::string toXml(const PropertyList& list) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    pugi::xml_node dictionary = root.append_child("dict");
    for (const auto& [key, value] : list) {
        dictionary.append_child("key").text().set(key.c_str());
        // The type held picks the `append` overload, so a new alternative in `PropertyValue` needs
        // an overload too. The value must directly follow its key.
        std::visit([&](const auto& held) { append(dictionary, held); }, value);
    }
    std::ostringstream xml;
    document.save(xml);
    return std::move(xml).str();
}

} // namespace

Job propertyListJob(const Plan& plan, const Path& source, const std::string& name, const PropertyList& list) {
    const std::string xml = toXml(list);
    // The fingerprint covers the finished text, so an edit to the source that leaves this text
    // alone does not make the job stale.
    return {.source = source,
            .outputs = {name},
            .fingerprint = Fingerprint{}.add(xml),
            .run = [xml, file = plan.output / name] { return writeFile(file, xml); }};
}

} // namespace bake
