// The canvas of one frame: turns what nodes draw into as few batches, and as little fill, as it can.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"

#include <span>
#include <vector>

namespace engine {

class Uploads;

struct Vertex {
    // In pixels of the frame.
    Vec2 position;
    Vec2 textureCoordinate;
    Pixel color;
};

// What must be the same for quads to be drawn in one call.
struct Material {
    unsigned texture = 0;
    bool blended = true;
    bool filtered = true;

    friend constexpr bool operator==(Material, Material) = default;
};

struct Batch {
    Material material;
    Rect bounds;
    std::vector<Vertex> triangles;
};

class DrawList final : public Canvas {
public:
    DrawList(Uploads& uploads, Size designArea, PixelSize frame);

    void drawPicture(Texture& texture, const Transform& toWorld, const PictureStyle& style) override;
    void drawQuad(Texture& texture, const Quad& quad) override;

    void clear() { list.clear(); }

    // Back to front.
    [[nodiscard]] std::span<const Batch> batches() const { return list; }

private:
    [[nodiscard]] bool shows(const Rect& box) const;
    [[nodiscard]] bool fillsFrame(const Rect& box) const;
    [[nodiscard]] Batch& batchFor(Material material, const Rect& box);

    Uploads& uploads;
    Transform worldToFrame;
    Rect frame;
    std::vector<Batch> list;
};

} // namespace engine
