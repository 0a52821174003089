// The SVG files that have been read, with their elements indexed by id.
#pragma once

#include "tools/bake/svg/elements.h"
#include "tools/bake/svg/svg.h"

#include <map>

namespace bake {

struct Sheet {
    Path file;
    Drawing drawing;
    std::multimap<std::string, pugi::xml_node> elements; // by id
    std::vector<pugi::xml_node> styles;
};

struct Element {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;
};

class Shelf {
public:
    // The whole sheet if `id` is empty. Elements last as long as the shelf.
    Result<Element> find(const Path& file, const std::string& id);

private:
    std::map<std::string, Result<Sheet>> sheets;
};

} // namespace bake
