// Small helpers for SVG elements in pugixml.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace bake {

inline void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

inline bool isNamed(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

// Visits `element` and every element below it, in document order.
template <typename Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            forEachElement(child, visit);
        }
    }
}

} // namespace bake
