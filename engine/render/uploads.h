// The copies of textures that live on the graphics card.
//
// A picture shown much smaller than it is would shimmer, so it is drawn from a copy that has been halved
// once or more. Mipmaps would do that too, but ES 2.0 has them only for sides that are powers of two, they
// slow down every sample, and they keep the full size in memory when it is never shown.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/coverage.h"

#include <array>
#include <bitset>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

struct Upload {
    unsigned glName = 0;
    PixelSize size;
    // How many of the texture's pixels one of this copy's spans: 1, 2, 4 or 8.
    float step = 1;
    // Only the pixels within its bounds are on the card.
    Coverage coverage;

    // Of a point in this copy's pixels. One beyond the bounds is clamped to their rim, which is clear.
    [[nodiscard]] Vec2 textureCoordinate(Vec2 pixel) const {
        const Rect& stored = coverage.bounds;
        return {(pixel.x - stored.x) / stored.width, (pixel.y - stored.y) / stored.height};
    }
};

class Uploads {
public:
    static constexpr int levelCount = 4;
    using Levels = std::bitset<levelCount>;

    // Deletes the copies of textures that are gone.
    void beginFrame();
    // The best copy for drawing `shrink` pixels of the texture to one of the frame. Null if it is broken, or
    // has to be fetched first.
    [[nodiscard]] const Upload* find(Texture& texture, float shrink);
    // Decodes, several at a time, all that `find` has missed. False if it has missed nothing.
    bool fetchMissed();
    // For a lost context, whose names mean nothing any more.
    void forget() { entries.clear(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        bool broken = false;
        std::uint64_t lastDrawn = 0;
        Levels present;
        Levels missed;
        std::array<Upload, levelCount> levels;

        // Counting the copies that are about to be fetched.
        [[nodiscard]] std::size_t bytes() const;
        void deleteCopies();
    };

    void makeRoom();

    std::unordered_map<const Texture*, Entry> entries;
    std::uint64_t frame = 0;
};

} // namespace engine
