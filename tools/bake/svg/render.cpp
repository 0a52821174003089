// Turns a drawing into pixels with librsvg.
#include "tools/bake/core/manifest.h"
#include "tools/bake/svg/canvas.h"
#include "tools/bake/svg/elements.h"
#include "tools/bake/svg/fonts.h"
#include "tools/bake/svg/svg.h"

#include <librsvg/rsvg.h>

namespace bake {
namespace {

// Draws a drawing, or one element of it, into an image, and measures where its ink lies. Both ways
// go through open, which writes the wanted region and size into a copy of the drawing and loads
// its text into librsvg. This limit is the longest side of an image in pixels and also the side of
// the square in which ink is measured.
constexpr int longestSide = 8192;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: its message is read first, then it is freed. A null error gives the
// general message.
Failure takeFailure(GError* error) {
    Failure failure{error != nullptr ? error->message : "cannot be drawn"};
    g_clear_error(&error);
    return failure;
}

// Loads the drawing with `region` stretched over `viewport`.
Result<Handle> open(Drawing drawing, Region region, const RsvgRectangle& viewport) {
    // The drawing came by value, so the caller's own keeps its size and viewBox.
    const pugi::xml_node root = drawing.root();
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    setAttribute(root, "width", formatNumber(viewport.width));
    setAttribute(root, "height", formatNumber(viewport.height));
    // Otherwise a region of another shape than the viewport would be fitted inside it with
    // margins.
    setAttribute(root, "preserveAspectRatio", "none");
    setAttribute(root, "viewBox",
                 formatNumber(region.x) + ' ' + formatNumber(region.y) + ' ' + formatNumber(region.width) +
                     ' ' + formatNumber(region.height));
    const std::string text = drawing.text();
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    if (!handle) {
        return takeFailure(error);
    }
    return handle;
}

// How librsvg names the element `id`; empty for the whole drawing.
std::string layerName(const Drawing& drawing, std::string_view id) {
    // The element's full id is needed, so "eye" may become "#hat:eye". If find has no single
    // match, the id is passed on as given.
    return id.empty()
               ? ""
               : std::string("#") + drawing.find(id).attribute("id").as_string(std::string(id).c_str());
}

} // namespace

Result<Image> Drawing::render(Region region, int width, int height, std::string_view onlyId) const {
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide) {
        return Failure{"cannot draw " + std::to_string(width) + " x " + std::to_string(height) + " pixels"};
    }
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Result<Handle> handle = open(*this, region, viewport);
    if (!handle) {
        return handle.failure();
    }
    Image image(width, height);
    const std::string layer = layerName(*this, onlyId);
    GError* error = nullptr;
    // The temporary canvas is gone once the condition has been evaluated, before the image is
    // returned.
    if (!rsvg_handle_render_layer(handle->get(), Canvas(image), layer.empty() ? nullptr : layer.c_str(),
                                  &viewport, &error)) {
        return takeFailure(error);
    }
    return image;
}

Result<Region> Drawing::inkBounds(std::string_view onlyId) const {
    // Region and viewport are equally large, so one unit is one pixel and only the origin shifts,
    // to -4096.
    constexpr Region everywhere{-longestSide / 2.0, -longestSide / 2.0, longestSide, longestSide};
    const RsvgRectangle viewport{0, 0, everywhere.width, everywhere.height};
    const Result<Handle> handle = open(*this, everywhere, viewport);
    if (!handle) {
        return handle.failure();
    }
    // Text is measured here without a Canvas, which would otherwise have set up the fonts.
    usePackFonts();
    const std::string layer = layerName(*this, onlyId);
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle->get(), layer.empty() ? nullptr : layer.c_str(), &viewport,
                                            &ink, nullptr, &error)) {
        return takeFailure(error);
    }
    // Back from the viewport to the drawing's own units: ink found at 4100 lies at 4100 - 4096 =
    // 4.
    return Region{ink.x + everywhere.x, ink.y + everywhere.y, ink.width, ink.height};
}

} // namespace bake
