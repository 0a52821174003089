// A Cairo context over an image's pixels.
#include "tools/bake/svg/canvas.h"

#include "tools/bake/svg/fonts.h"

#include <cairo.h>

namespace bake {

// Lets Cairo draw straight into an image's own pixels, so the image must outlive the canvas and
// its pixel vector must not be resized meanwhile.
Canvas::Canvas(Image& image) {
    usePackFonts();
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width, image.height,
        image.width * static_cast<int>(sizeof(std::uint32_t)));
    context = cairo_create(surface);
    // The context holds its own reference to the surface.
    cairo_surface_destroy(surface);
}

Canvas::~Canvas() {
    cairo_destroy(context);
}

} // namespace bake
