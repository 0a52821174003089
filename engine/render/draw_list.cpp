// Culls, trims and batches the quads of a frame.
#include "engine/render/draw_list.h"

#include "engine/render/texture_source.h"
#include "engine/render/uploads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How many batches a quad may slip behind to join one with its own texture.
constexpr std::size_t batchesSearched = 24;
// Below this many pixels of the frame, a picture's patches cost more than they save.
constexpr float smallestPatchedArea = 160 * 160;
constexpr float pixelTolerance = 0.02F;

Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

Rect united(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// Additive light is premultiplied colour that covers nothing, so it needs no blend function of its own.
Pixel vertexColor(Color color, Blend blend) {
    return {multiplied(color.r, color.a), multiplied(color.g, color.a), multiplied(color.b, color.a),
            blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

// From a texture's pixels, counted from the top-left, to fractions of the picture as it is shown.
Transform pixelsToFractions(PixelSize size, const PictureStyle& style) {
    return {.a = (style.flipX ? -1.0F : 1.0F) / size.width,
            .d = (style.flipY ? 1.0F : -1.0F) / size.height,
            .tx = style.flipX ? 1.0F : 0.0F,
            .ty = style.flipY ? 0.0F : 1.0F};
}

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

// Whether each pixel of the copy lands on exactly one of the frame, so that filtering would change nothing.
bool isPixelExact(const Transform& toFrame, PixelSize size) {
    const auto fits = [](float scale, float shift, int side) {
        return std::abs(std::abs(scale) - 1) * side < pixelTolerance &&
               std::abs(shift - std::round(shift)) < pixelTolerance;
    };
    return isUpright(toFrame) && fits(toFrame.a, toFrame.tx, size.width) &&
           fits(toFrame.d, toFrame.ty, size.height);
}

void addQuad(Batch& batch, const std::array<Vertex, 4>& quad) {
    batch.triangles.insert(batch.triangles.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
}

void addBox(Batch& batch, const Rect& box, const Transform& toFrame, const Upload& copy, Pixel color) {
    const auto vertex = [&](float x, float y) {
        return Vertex{toFrame.apply(Vec2{x, y}), copy.textureCoordinate({x, y}), color};
    };
    if (!box.empty()) {
        addQuad(batch, {vertex(box.x, box.y), vertex(box.right(), box.y), vertex(box.right(), box.top()),
                        vertex(box.x, box.top())});
    }
}

} // namespace

DrawList::DrawList(Uploads& uploads, Size designArea, PixelSize frame)
    : uploads(uploads),
      worldToFrame{.a = frame.width / designArea.width, .d = frame.height / designArea.height},
      frame{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)} {}

void DrawList::drawPicture(Texture& texture, const Transform& toWorld, const PictureStyle& style) {
    const Size size = measure(texture);
    const Transform toFractions = pixelsToFractions(texture.size, style);
    const Transform fractionsToFrame = worldToFrame * toWorld * Transform{.a = size.width, .d = size.height};
    const Rect crop = overlap(style.crop, {0, 0, 1, 1});
    if (style.color.a == 0 || crop.empty() || !shows(fractionsToFrame.apply(crop))) {
        return;
    }
    const Transform full = fractionsToFrame * toFractions;
    const Upload* copy =
        uploads.find(texture, 1 / std::max(std::hypot(full.a, full.b), std::hypot(full.c, full.d)));
    if (copy == nullptr) {
        return;
    }

    // From here on, boxes of the picture are in the copy's pixels.
    const Transform step{.a = copy->step, .d = copy->step};
    const Transform toFrame = full * step;
    const Rect shown =
        overlap((toFractions * step).inverse().value_or(Transform{}).apply(crop), copy->coverage.bounds);
    if (shown.empty()) {
        return;
    }
    const Rect box = toFrame.apply(shown);
    const Material material{.texture = copy->glName,
                            .blended = !copy->coverage.opaque || style.color.a < 255,
                            .filtered = !isPixelExact(toFrame, copy->size)};
    if (!material.blended && isUpright(toFrame) && fillsFrame(box)) {
        list.clear();
    }
    const Pixel color = vertexColor(style.color, Blend::Normal);
    // Turned patches could leave cracks where their corners meet each other's sides.
    const bool patched = isUpright(toFrame) && box.width * box.height >= smallestPatchedArea;
    const auto addPart = [&](const Rect& part, bool blended) {
        if (part.empty()) {
            return;
        }
        Batch& batch = batchFor({material.texture, blended, material.filtered}, toFrame.apply(part));
        for (const Rect& patch : patched ? copy->coverage.patches : std::span(&part, 1)) {
            addBox(batch, overlap(patch, part), toFrame, *copy, color);
        }
    };
    // What lies behind an unblended band need not be drawn at all, and tiling renderers know it.
    const Rect solid = overlap(copy->coverage.solid, shown);
    if (patched && material.blended && color.a == 255 && !solid.empty()) {
        addPart({shown.x, shown.y, shown.width, solid.y - shown.y}, true);
        addPart({shown.x, solid.top(), shown.width, shown.top() - solid.top()}, true);
        addPart(solid, false);
    } else {
        addPart(shown, material.blended);
    }
}

void DrawList::drawQuad(Texture& texture, const Quad& quad) {
    std::array<Vertex, 4> vertices;
    const Vec2 first = worldToFrame.apply(quad.corners[0]);
    Rect box{first.x, first.y};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 corner = worldToFrame.apply(quad.corners[i]);
        const Vec2 fraction = quad.textureCoordinates[i];
        vertices[i] = {
            .position = corner,
            .textureCoordinate = {fraction.x * texture.size.width, fraction.y * texture.size.height},
            .color = vertexColor(quad.color, quad.blend)};
        box = united(box, {corner.x, corner.y});
    }
    if (quad.color.a == 0 || !shows(box)) {
        return;
    }
    const auto shrinkTowards = [&](const Vertex& other) {
        return distance(vertices[0].textureCoordinate, other.textureCoordinate) /
               distance(vertices[0].position, other.position);
    };
    const Upload* copy =
        uploads.find(texture, std::min(shrinkTowards(vertices[1]), shrinkTowards(vertices[3])));
    if (copy == nullptr || copy->coverage.bounds.empty()) {
        return;
    }
    for (Vertex& vertex : vertices) {
        vertex.textureCoordinate = copy->textureCoordinate(vertex.textureCoordinate * (1 / copy->step));
    }
    addQuad(batchFor({.texture = copy->glName}, box), vertices);
}

bool DrawList::shows(const Rect& box) const {
    return box.meets(frame) && std::isfinite(box.width + box.height);
}

// A pixel is drawn when its centre is covered.
bool DrawList::fillsFrame(const Rect& box) const {
    constexpr float inset = 0.5F - pixelTolerance;
    return box.holds({inset, inset}) && box.holds({frame.width - inset, frame.height - inset});
}

// Changing textures is dear, so a quad joins an earlier batch when nothing drawn since then lies under it.
Batch& DrawList::batchFor(Material material, const Rect& box) {
    for (std::size_t back = 1; back <= std::min(list.size(), batchesSearched); ++back) {
        Batch& batch = list[list.size() - back];
        if (batch.material == material) {
            batch.bounds = united(batch.bounds, box);
            return batch;
        }
        if (batch.bounds.meets(box)) {
            break;
        }
    }
    return list.emplace_back(Batch{.material = material, .bounds = box});
}

} // namespace engine
