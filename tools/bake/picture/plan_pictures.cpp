// The picture stage: a PNG file for each output of each `.pictures` manifest.
#include "tools/bake/core/plan_lines.h"
#include "tools/bake/picture/picture.h"
#include "tools/bake/stages.h"
#include "tools/bake/svg/elements.h"
#include "tools/bake/svg/svg.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// Rounds to the nearest whole pixel, so 10.4 units at density 2 make 20.8 and then 21. The clamp
// comes before the cast: a tiny size still gets one pixel, and a huge one stays within what an int
// can hold.
int pixelsFor(double units, double density) {
    return static_cast<int>(std::clamp(std::round(units * density), 1.0, 1e6));
}

// What an editor shows in the artboard's frame, which differs from the viewBox if their shapes do.
Region visibleRegion(const Drawing& drawing) {
    const Region box = drawing.viewBox();
    const std::string_view fit = drawing.root().attribute("preserveAspectRatio").value();
    // With "none" the box is stretched to fill the page, so exactly the viewBox is visible.
    if (fit == "none") {
        return box;
    }
    const Region page = drawing.page();
    // The braces pick the overload of minmax that returns values; the one for two arguments would
    // return references to temporaries. For a page of 200 by 100 and a box of 100 by 100 the
    // scales are 2 and 1. The smaller one shows a region of 200 by 100 that starts 50 to the left
    // of the box; "slice" takes 2 and shows 100 by 50, starting 25 further down.
    const auto [smaller, larger] = std::minmax({page.width / box.width, page.height / box.height});
    const double scale = fit.ends_with("slice") ? larger : smaller;
    const double width = page.width / scale;
    const double height = page.height / scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

void mirror(Image& image) {
    // Rows lie back to back, each image.width long, and the loop ends only if the pixels make up
    // whole rows.
    for (auto row = image.pixels.begin(); row != image.pixels.end(); row += image.width) {
        std::reverse(row, row + image.width);
    }
}

Result<Image> draw(const Picture& picture, const Drawing& drawing) {
    // The width alone decides: without one, the page gives both sides and the picture's height is
    // not looked at.
    const Region size = picture.width > 0 ? Region{0, 0, picture.width, picture.height} : drawing.page();
    const int width = pixelsFor(size.width, picture.density);
    const int height = pixelsFor(size.height, picture.density);
    // Returns before the drawing is rendered, because planLine passes a default Drawing here, and
    // before the check for ink, which a picture meant to be empty would fail.
    if (picture.artboard.empty()) {
        return Image(width, height);
    }
    Result<Image> image = drawing.render(visibleRegion(drawing), width, height);
    if (image && image->inkBox().width == 0) {
        return Failure{"it came out empty (write - for the artboard if that is meant)"};
    }
    if (image && picture.flipped) {
        mirror(*image);
    }
    return image;
}

Error bakePicture(const Picture& picture, const Drawing& artboard, const Path& output) {
    const Result<Image> image = draw(picture, artboard);
    if (!image) {
        return '"' + picture.name + "\": " + image.error();
    }
    return writePng(output / picture.name, *image, picture.density);
}

// A drawing holds only what its artboard uses, so an edit elsewhere on the sheet leaves its pictures alone.
Error planLine(Plan& plan, SvgLibrary& library, const Line& line) {
    const Result<std::vector<Picture>> pictures = parsePictures(line);
    if (!pictures) {
        return pictures.error();
    }
    const Path sheet = Path(line.file).replace_extension(".svg");
    for (const Picture& picture : *pictures) {
        Result<Drawing> artboard =
            picture.artboard.empty() ? Drawing{} : library.extract(sheet, picture.artboard, picture.changes);
        if (!artboard) {
            return artboard.error();
        }
        // The line's text stands for the size, density and flip, which the drawing does not know.
        // This has to come before the drawing is moved into the job below.
        const Fingerprint fingerprint = artboard->fingerprint().add(line.text);
        plan.jobs.push_back({.source = line.file,
                             .outputs = {picture.name},
                             .fingerprint = fingerprint,
                             .run = [picture, drawing = std::move(*artboard), output = plan.output] {
                                 // The closure owns its picture, drawing and output path, since
                                 // the locals here are gone by the time a job runs later.
                                 return bakePicture(picture, drawing, output);
                             }});
    }
    return {};
}

} // namespace

void planPictures(Plan& plan) {
    SvgLibrary library;
    planLines(plan, ".pictures", [&](const Line& line) { return planLine(plan, library, line); });
}

} // namespace bake
