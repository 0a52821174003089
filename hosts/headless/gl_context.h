// An OpenGL ES 2 context that needs no display, with a framebuffer to draw frames in.
#pragma once

#include "engine/render/renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pasture {

// Destroying one and making another is what a phone's lost context looks like.
class GlContext {
public:
    // The context is current and its framebuffer bound. Null, after a log line, when there is none to be had.
    [[nodiscard]] static std::unique_ptr<GlContext> create(engine::PixelSize frame);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void makeCurrent() const;
    // The framebuffer as RGBA bytes, top row first.
    [[nodiscard]] std::vector<std::uint8_t> readPixels() const;

private:
    GlContext(void* context, engine::PixelSize frame);

    void* context;
    engine::PixelSize frame;
};

} // namespace pasture
