// The copies of textures that live on the graphics card.
//
// A picture shown much smaller than it is would shimmer, so it is drawn from a copy that has been halved
// once or more. Mipmaps would do that too, but ES 2.0 has them only for sides that are powers of two, they
// slow down every sample, and they keep the full size in memory when it is never shown.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/coverage.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

struct Upload {
    unsigned glName = 0;
    PixelSize size;
    // How many of the texture's pixels one of this copy's spans: 1, 2, 4 or 8.
    float step = 1;
    Coverage coverage;
};

class Uploads {
public:
    // The best copy for drawing `shrink` pixels of the texture to one of the frame. Null if it is broken.
    [[nodiscard]] const Upload* find(Texture& texture, float shrink);
    // Deletes the copies of textures that are gone.
    void sweep();
    // For a lost context, whose names mean nothing any more.
    void forget() { entries.clear(); }

private:
    static constexpr int levelCount = 4;

    struct Entry {
        std::weak_ptr<Texture> owner;
        bool broken = false;
        std::array<Upload, levelCount> levels;
    };

    static void load(const Texture& texture, Entry& entry, int finest, int coarsest);

    std::unordered_map<const Texture*, Entry> entries;
};

} // namespace engine
