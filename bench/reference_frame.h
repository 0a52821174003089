// The frame that everything is measured against: two full-screen alpha layers and 300 turned sprites.
#pragma once

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

#include <vector>

namespace bench {

inline constexpr engine::PixelSize frameSize{1136, 640};
inline constexpr int spriteSide = 96;

struct ReferenceFrame {
    ReferenceFrame();

    // For our renderer, with one unit to the pixel.
    [[nodiscard]] engine::Renderer::Paint paint() const;

    struct Placing {
        // In pixels from the top-left.
        engine::Vec2 centre;
        float degrees = 0;
    };

    // Nowhere clear and nowhere opaque, so that no renderer can skip any of them.
    std::vector<engine::Bitmap> layers;
    engine::Bitmap sprite;
    std::vector<Placing> placings;
};

} // namespace bench
