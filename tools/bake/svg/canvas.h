// Drawing on an Image with Cairo.
#pragma once

#include "tools/bake/svg/image.h"

struct _cairo; // NOLINT(bugprone-reserved-identifier): the name behind cairo_t

namespace bake {

// Stands wherever a cairo_t* is wanted. Text is drawn with the pack's fonts and no others.
class Canvas {
public:
    explicit Canvas(Image& image);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    operator _cairo*() const { return context; }

private:
    _cairo* context;
};

} // namespace bake
