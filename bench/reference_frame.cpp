// Makes the reference frame's pictures and draws it on our canvas.
#include "bench/reference_frame.h"

#include "engine/render/canvas.h"
#include "engine/render/texture_source.h"

#include <cmath>
#include <random>

namespace bench {
namespace {

using namespace engine;

// Builds one fixed scene of gradient layers and scattered sprites, and hands it out as a paint
// function for our renderer. The bitmaps and placings are public, so the yardstick window can draw
// the same scene from the same data.
constexpr int spriteCount = 300;

Bitmap gradient(PixelSize size, std::uint8_t alpha) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // No colour channel exceeds alpha. The product is computed as an int, so it does not
            // overflow a byte: with alpha 220, x = 568 of 1136 gives red 110.
            bitmap.row(y)[x] = {static_cast<std::uint8_t>(alpha * x / size.width),
                                static_cast<std::uint8_t>(alpha * y / size.height),
                                static_cast<std::uint8_t>(alpha / 2), alpha};
        }
    }
    return bitmap;
}

TextureRef textureOf(const Bitmap& bitmap) {
    // The loader holds its own copy of the bitmap, so it does not depend on the caller's.
    return std::make_shared<Texture>(bitmap.size, 1.0F, [bitmap] { return bitmap; });
}

Transform transformOf(ReferenceFrame::Placing placing) {
    // Placings count y from the top and the canvas from the bottom, so a centre at y = 100 lands
    // at 540. The shift by half a side, 48, makes the sprite turn about its middle.
    const float cosine = std::cos(radians(placing.degrees));
    const float sine = std::sin(radians(placing.degrees));
    return Transform{cosine, -sine, sine, cosine, placing.centre.x, frameSize.height - placing.centre.y} *
           Transform{.tx = -spriteSide / 2.0F, .ty = -spriteSide / 2.0F};
}

} // namespace

ReferenceFrame::ReferenceFrame()
    : layers{gradient(frameSize, 220), gradient(frameSize, 90)},
      sprite(gradient({spriteSide, spriteSide}, 200)) {
    // Default-seeded, so each run gets the same placings.
    std::minstd_rand dice;
    const auto below = [&](int limit) { return static_cast<float>(dice() % limit); };
    for (int i = 0; i < spriteCount; ++i) {
        placings.push_back({{below(frameSize.width), below(frameSize.height)}, below(360)});
    }
}

// Each call makes new textures, which the returned function keeps alive. It also captures `this`,
// so the frame must outlive it.
Renderer::Paint ReferenceFrame::paint() const {
    std::vector<TextureRef> layerTextures;
    for (const Bitmap& layer : layers) {
        layerTextures.push_back(textureOf(layer));
    }
    return [this, layerTextures, spriteTexture = textureOf(sprite)](Canvas& canvas) {
        for (const TextureRef& layer : layerTextures) {
            canvas.drawPicture(*layer, {}, {});
        }
        for (const Placing placing : placings) {
            canvas.drawPicture(*spriteTexture, transformOf(placing), {});
        }
    };
}

} // namespace bench
