// Opens the bench's windows, and draws the reference frame with SDL's renderer.
#include "bench/windows.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace bench {
namespace {

// Sets up two windows of equal size, one driven by SDL's renderer and one by an OpenGL ES 2
// context for our engine. Both draw calls end by reading back one pixel, so that timing them
// covers the finished drawing and not just the queueing of commands.
SDL_Window* openWindow(Uint32 flags) {
    return SDL_CreateWindow("bench", 0, 0, frameSize.width, frameSize.height, flags);
}

// The attributes have to be set before the window is created, because SDL applies them to the
// window and its context.
SDL_Window* openEsWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // As the desktop host asks for it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return openWindow(SDL_WINDOW_OPENGL);
}

} // namespace

// `upload` uses the renderer, so the class must keep declaring `renderer` before `sprite`: members
// are initialised in that order.
YardstickWindow::YardstickWindow(const ReferenceFrame& frame)
    : frame(frame), renderer(SDL_CreateRenderer(openWindow(0), -1, SDL_RENDERER_ACCELERATED)),
      sprite(upload(frame.sprite)) {
    // As ours does, it filters the turned sprites and not the layers, which fit the frame pixel for pixel.
    SDL_SetTextureScaleMode(sprite, SDL_ScaleModeLinear);
    for (const engine::Bitmap& layer : frame.layers) {
        layers.push_back(upload(layer));
    }
}

SDL_Texture* YardstickWindow::upload(const engine::Bitmap& bitmap) const {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.size.width, bitmap.size.height);
    // The pitch is in bytes, four to a pixel: 1136 pixels make rows of 4544.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.size.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void YardstickWindow::draw() const {
    SDL_RenderClear(renderer);
    for (SDL_Texture* layer : layers) {
        SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    }
    for (const auto& [centre, degrees] : frame.placings) {
        // SDL wants the top-left corner, so a centre at (100, 200) gives (52, 152). The null
        // centre below makes it turn about the middle of the box.
        const SDL_FRect box{centre.x - spriteSide / 2.0F, centre.y - spriteSide / 2.0F, spriteSide,
                            spriteSide};
        SDL_RenderCopyExF(renderer, sprite, nullptr, &box, degrees, nullptr, SDL_FLIP_NONE);
    }
    const SDL_Rect corner{0, 0, 1, 1};
    engine::Pixel pixel;
    // Forces SDL to flush its queued commands and wait for the result.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

// The context is made from the window, so `window` must stay declared first.
EngineWindow::EngineWindow() : window(openEsWindow()), context(SDL_GL_CreateContext(window)) {}

void EngineWindow::draw(const Work& drawing) const {
    // Needed at every draw, since SDL's renderer may have made its own context current in between.
    SDL_GL_MakeCurrent(window, context);
    drawing();
    engine::Pixel pixel;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

} // namespace bench
