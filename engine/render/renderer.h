// Draws frames and off-screen pictures with OpenGL ES 2.
#pragma once

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Canvas;

class Renderer {
public:
    // May be called twice for one frame, and must then draw the same.
    using Paint = std::function<void(Canvas&)>;
    enum class Backdrop { Black, Clear };

    // `needContext` runs before any GL call, so that a host can put off making a context. False means none.
    explicit Renderer(std::function<bool()> needContext);
    // Makes no GL call: what it has made goes with the context.
    ~Renderer();

    // Stretches the design area over the framebuffer that the host has bound.
    void drawFrame(Size designArea, PixelSize frame, const Paint& paint);
    [[nodiscard]] bool savePng(const std::string& path, Size designArea, PixelSize picture, Backdrop backdrop,
                               const Paint& paint);
    // Drops every GL name without deleting it. Programs and live textures come back when next drawn.
    void contextLost();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
