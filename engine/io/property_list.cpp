// Turns the XML of a property list into values.
#include "engine/io/property_list.h"

#include "engine/io/assets.h"
#include "engine/io/numbers.h"

#include <algorithm>
#include <pugixml.hpp>

namespace engine {
namespace {

// readItems() and readValue() call each other, so without a limit the file would decide how deep
// the stack goes. The root is at depth 0: containers at depth 32 are read and those at 33 are
// refused.
constexpr int deepestNesting = 32;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // In blank text the first search finds nothing and the minimum strips everything. The second
    // search then gives npos, which wraps to 0 when 1 is added, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

bool readValue(pugi::xml_node element, int depth, Property& value, std::string& error);

// An array takes each child as an item. A dict takes its children in pairs, a key and then its
// value.
bool readItems(pugi::xml_node container, int depth, Property& value, std::string& error) {
    if (depth > deepestNesting) {
        error = "it is nested too deeply";
        return false;
    }
    for (pugi::xml_node child = container.first_child(); !child.empty(); child = child.next_sibling()) {
        Property& item = value.items.emplace_back();
        if (value.kind == Property::Kind::Dict) {
            if (std::string_view(child.name()) != "key") {
                error = "a value has no key";
                return false;
            }
            item.key = child.child_value();
            // After a last key without a value this is a null node. Its name is empty, so
            // readValue() refuses it and the error names the key.
            child = child.next_sibling();
        }
        if (!readValue(child, depth + 1, item, error)) {
            return false;
        }
    }
    return true;
}

bool readValue(pugi::xml_node element, int depth, Property& value, std::string& error) {
    const std::string_view tag = element.name();
    if (tag == "dict" || tag == "array") {
        // Set before the items are read, because readItems() looks at the kind to decide whether
        // to expect keys.
        value.kind = tag == "dict" ? Property::Kind::Dict : Property::Kind::Array;
        return readItems(element, depth, value, error);
    }
    if (tag == "true" || tag == "false") {
        value.kind = Property::Kind::Bool;
        value.number = tag == "true" ? 1 : 0;
        return true;
    }
    value.text = element.child_value();
    // Strings get a number as well, so numberAt() accepts both a real 12 and a string "12". Text
    // that is no number leaves this empty.
    value.number = parseNumber<double>(trimmed(value.text));
    if (tag == "string" || tag == "data" || tag == "date") {
        value.kind = Property::Kind::String;
        return true;
    }
    if ((tag == "real" || tag == "integer") && value.number) {
        value.kind = Property::Kind::Number;
        return true;
    }
    // Unknown tags, null nodes and numbers that do not parse all end here. Only a dict's entry has
    // a key to name.
    error =
        value.key.empty() ? "a value is absent or malformed" : "\"" + value.key + "\" has no proper value";
    return false;
}

} // namespace

const Property* Property::find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Property::key);
    // The first of several equal keys wins. The kind is tested because an array's items have empty
    // keys, which an empty name would match.
    return kind == Kind::Dict && found != items.end() ? &*found : nullptr;
}

std::string_view Property::textAt(std::string_view name, std::string_view fallback) const {
    const Property* entry = find(name);
    // Only a string's text is given, whereas numberAt() takes any entry that has a number: for a
    // bool that is true it gives 1.
    return entry != nullptr && entry->kind == Kind::String ? std::string_view(entry->text) : fallback;
}

double Property::numberAt(std::string_view name, double fallback) const {
    const Property* entry = find(name);
    return entry != nullptr ? entry->number.value_or(fallback) : fallback;
}

std::optional<Property> parsePropertyList(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        error = result.description();
        return std::nullopt;
    }
    Property root;
    // Without a plist element both steps give null nodes, which readValue() turns into an error.
    if (!readValue(document.child("plist").first_child(), 0, root, error)) {
        return std::nullopt;
    }
    return root;
}

std::optional<Property> loadPropertyList(Assets& assets, std::string_view name) {
    const std::optional<std::string> xml = assets.read(name);
    if (!xml) {
        return std::nullopt;
    }
    std::string error;
    std::optional<Property> root = parsePropertyList(*xml, error);
    if (!root) {
        assets.reportBroken(name, error);
    }
    return root;
}

} // namespace engine
