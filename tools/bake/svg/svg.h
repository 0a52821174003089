// SVG sources: loading them, cutting out a self-contained drawing, changing it and turning it into pixels.
//
//     Result<Drawing> drawing = library.extract("content/cast/cow.svg", "head");
//     Result<Image> image = drawing->render({.x = -100, .y = -100, .width = 200, .height = 200}, 400, 400);
#pragma once

#include "tools/bake/core/fingerprint.h"
#include "tools/bake/svg/image.h"

#include <memory>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace bake {

// A rectangle in a drawing's own units, y downwards.
struct Region {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// An SVG document that refers to nothing outside itself. Copies are deep. Const members are safe on any
// thread.
class Drawing {
public:
    Drawing();
    Drawing(const Drawing& other);
    Drawing(Drawing&& other) noexcept;
    Drawing& operator=(Drawing other) noexcept;
    ~Drawing();

    static Result<Drawing> parse(std::string_view svg);

    // Sets an attribute of the element `id`, or with "text" its text. Fails on an unknown id.
    [[nodiscard]] Error set(std::string_view id, const std::string& attribute, const std::string& value);
    // Swaps colours such as "#ee5a4a" everywhere, all at once. Fails on one that the drawing does not use.
    [[nodiscard]] Error recolour(const std::vector<std::pair<std::string, std::string>>& swaps);

    // The root <svg>, and the element `id` or a null node, for walking or editing with pugixml.
    [[nodiscard]] pugi::xml_node root() const;
    [[nodiscard]] pugi::xml_node find(std::string_view id) const;

    // The root's viewBox, and its width and height (x and y are 0).
    [[nodiscard]] Region viewBox() const;
    [[nodiscard]] Region page() const;
    [[nodiscard]] std::string text() const;
    [[nodiscard]] Fingerprint fingerprint() const;

    // Stretches `region` over an image of that many pixels. With `onlyId`, draws that element alone, in its
    // place and with what it inherits.
    Result<Image> render(Region region, int width, int height, std::string_view onlyId = {}) const;
    // The box round the ink of the whole drawing or of one element, strokes included.
    Result<Region> inkBounds(std::string_view onlyId = {}) const;

private:
    std::unique_ptr<pugi::xml_document> document;
};

struct Override {
    std::string id;
    std::string attribute;
    std::string value; // a reference in it is read as if it stood in the file
};

// What makes one variant of a drawing. Colours are swapped first.
struct Changes {
    std::vector<std::pair<std::string, std::string>> swaps;
    std::vector<Override> overrides;
};

// Reads each SVG file once. Not for use on several threads: extract while planning, render in the job.
class SvgLibrary {
public:
    SvgLibrary();
    ~SvgLibrary();

    // The element `id` of `file` (the whole file if `id` is empty) with everything it refers to, in this file
    // or others. A nested <svg> becomes the root. Ids from other files gain that file's name: "trees:leaf";
    // Drawing::set and find also take the plain id where it is unambiguous. Fails on a broken reference.
    Result<Drawing> extract(const Path& file, const std::string& id = {}, const Changes& changes = {});

private:
    struct Sheets;
    std::unique_ptr<Sheets> sheets;
};

} // namespace bake
