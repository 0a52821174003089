// The one shader program, and the GL calls that draw batches with it.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

// Belongs to the context that was current when it was made, and goes with it.
class Pipeline {
public:
    Pipeline();

    void draw(std::span<const Batch> batches, PixelSize frame) const;

private:
    unsigned program;
};

} // namespace engine
