// A self-contained SVG document: looking into it and changing it.
#include "tools/bake/svg/elements.h"
#include "tools/bake/svg/svg.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <strings.h>

namespace bake {

// Keeps an SVG as a pugixml document that each Drawing owns alone. A new one holds an empty svg
// element; parse replaces that with the given markup, and set and recolour then change it in
// place. The fingerprint is taken from the text that the whole document is saved as, so it covers
// such changes too.
Drawing::Drawing() : document(std::make_unique<pugi::xml_document>()) {
    document->append_child("svg");
}

Drawing::Drawing(const Drawing& other) : document(std::make_unique<pugi::xml_document>()) {
    document->reset(*other.document);
}

// The source is left without a document, so afterwards it may only be assigned to or destroyed.
Drawing::Drawing(Drawing&& other) noexcept = default;

// Taking the argument by value serves copying and moving alike; the old document goes when the
// argument does.
Drawing& Drawing::operator=(Drawing other) noexcept {
    document.swap(other.document);
    return *this;
}

Drawing::~Drawing() = default;

Result<Drawing> Drawing::parse(std::string_view svg) {
    Drawing drawing;
    if (const pugi::xml_parse_result parsed = drawing.document->load_buffer(svg.data(), svg.size());
        !parsed) {
        const std::string_view before = svg.substr(0, parsed.offset);
        return Failure{"line " + std::to_string(std::ranges::count(before, '\n') + 1) + ": " +
                       parsed.description()};
    }
    return drawing;
}

Error Drawing::set(std::string_view id, const std::string& attribute, const std::string& value) {
    pugi::xml_node element = find(id);
    if (!element) {
        return "the drawing has no single element with the id \"" + std::string(id) + '"';
    }
    // The name "text" stands for the element's content, and setting it removes all that was below
    // the element.
    if (attribute == "text") {
        element.remove_children();
        element.text().set(value.c_str());
        return {};
    }
    setAttribute(element, attribute.c_str(), value);
    return {};
}

Error Drawing::recolour(const std::vector<std::pair<std::string, std::string>>& swaps) {
    std::set<std::string> used;
    forEachElement(root(), [&](pugi::xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            // The whole value must match, whatever its case, so a colour inside a longer style
            // value stays. An attribute changes once at most, so red to blue and blue to red
            // together exchange the two.
            const auto swap = std::ranges::find_if(swaps, [&](const auto& candidate) {
                return strcasecmp(candidate.first.c_str(), attribute.value()) == 0;
            });
            if (swap != swaps.end()) {
                attribute.set_value(swap->second.c_str());
                used.insert(swap->first);
            }
        }
    });
    // The swaps that did match have been made by now, even if this returns an error.
    for (const auto& [from, to] : swaps) {
        if (!used.contains(from)) {
            return "the drawing does not use the colour " + from;
        }
    }
    return {};
}

pugi::xml_node Drawing::root() const {
    return document->document_element();
}

pugi::xml_node Drawing::find(std::string_view id) const {
    // Ids copied from other sheets look like "hat:eye". An own "eye" wins over them; without one,
    // "hat:eye" is taken only if no other id ends in ":eye".
    const std::string borrowedEnding = ':' + std::string(id);
    std::vector<pugi::xml_node> own;
    std::vector<pugi::xml_node> borrowed;
    forEachElement(root(), [&](pugi::xml_node element) {
        const std::string_view name = element.attribute("id").value();
        if (!name.empty() && name == id) {
            own.push_back(element);
        } else if (name.ends_with(borrowedEnding)) {
            borrowed.push_back(element);
        }
    });
    if (!own.empty()) {
        return own.front();
    }
    return borrowed.size() == 1 ? borrowed.front() : pugi::xml_node{};
}

Region Drawing::viewBox() const {
    std::string numbers = root().attribute("viewBox").value();
    // SVG allows "0 0 64 32" and "0,0,64,32" alike. With fewer than four numbers, the size
    // attributes serve instead.
    std::ranges::replace(numbers, ',', ' ');
    Region box;
    if (std::istringstream(numbers) >> box.x >> box.y >> box.width >> box.height) {
        return box;
    }
    return {.width = root().attribute("width").as_double(), .height = root().attribute("height").as_double()};
}

Region Drawing::page() const {
    const Region box = viewBox();
    return {.width = root().attribute("width").as_double(box.width),
            .height = root().attribute("height").as_double(box.height)};
}

std::string Drawing::text() const {
    std::ostringstream stream;
    // Raw format adds no line breaks or indentation, which could show as spaces in drawn text.
    document->save(stream, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(stream).str();
}

Fingerprint Drawing::fingerprint() const {
    return Fingerprint{}.add(text());
}

} // namespace bake
