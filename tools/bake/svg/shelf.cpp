// Reads and indexes each sheet once.
#include "tools/bake/svg/shelf.h"

namespace bake {
namespace {

// Looks up SVG elements by file and id, parsing a file on its first request and answering later
// ones from the stored result, a failure included. Ids are indexed in a multimap, so a repeated id
// fails only the lookups that ask for it. The pointers handed out aim into the shelf's map, whose
// entries stay put as further files are added.
Result<Sheet> load(const Path& file) {
    const Result<std::string> text = readFile(file);
    if (!text) {
        return text.failure();
    }
    Result<Drawing> drawing = Drawing::parse(*text);
    if (!drawing) {
        return Failure{file.string() + ", " + drawing.error()};
    }
    Sheet sheet{.file = file, .drawing = std::move(*drawing)};
    forEachElement(sheet.drawing.root(), [&](pugi::xml_node element) {
        if (const pugi::xml_attribute id = element.attribute("id")) {
            sheet.elements.emplace(id.value(), element);
        }
        if (isNamed(element, "style")) {
            sheet.styles.push_back(element);
        }
    });
    return sheet;
}

} // namespace

Result<Element> Shelf::find(const Path& file, const std::string& id) {
    // The key is normalised as text alone, without the disk: "a/../b.svg" and "b.svg" share one
    // sheet.
    const Path key = file.lexically_normal();
    auto known = sheets.find(key.native());
    if (known == sheets.end()) {
        known = sheets.emplace(key.native(), load(key)).first;
    }
    if (!known->second) {
        return known->second.failure();
    }
    const Sheet& sheet = *known->second;
    if (id.empty()) {
        return Element{&sheet, sheet.drawing.root()};
    }
    if (const std::size_t count = sheet.elements.count(id); count != 1) {
        return Failure{key.string() + (count == 0 ? " has no id \"" : " has more than one id \"") + id + '"'};
    }
    return Element{&sheet, sheet.elements.find(id)->second};
}

} // namespace bake
