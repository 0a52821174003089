// Ties a pose and its tracks to the scene graph.
#include "engine/scene/skeleton.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"

#include <algorithm>

namespace engine {

struct Skeleton::Figure {
    Pose pose;
    Tracks tracks;
};

Skeleton::Skeleton(std::string_view name, float loadScale) : jsonFile(std::string(name) + ".json") {
    const std::shared_ptr<const SkeletonData> shared = runningEngine().skeletons.get(name);
    figure = std::make_unique<Figure>(Figure{Pose(shared, loadScale), Tracks(shared)});
    // Works out the world pose now, so that the box and the drawing are right before the first
    // `update`.
    figure->pose.updateWorld();
    // Keeps the order of the data's pages, because `draw` looks textures up by a part's page
    // index.
    for (const AtlasPage& page : shared->pages) {
        pages.push_back(textures().get(page.image));
    }
}

// Defaulted below the definition of `Figure`, since a `std::unique_ptr` can delete only a complete
// type.
Skeleton::~Skeleton() = default;

const SkeletonData& Skeleton::data() const {
    return figure->pose.data();
}

void Skeleton::play(std::string_view clip, Loop loop, int track) {
    // An upper bound for the search in `currentClip`. It rises even if the clip is missing, and
    // `clearTracks` leaves it as it is; at worst some empty tracks are searched.
    highestTrack = std::max(highestTrack, track);
    if (!figure->tracks.set(track, clip, loop == Loop::Yes)) {
        reportMissing(clip);
    }
}

void Skeleton::queue(std::string_view clip, Loop loop, float delay, int track) {
    highestTrack = std::max(highestTrack, track);
    if (!figure->tracks.queue(track, clip, loop == Loop::Yes, delay)) {
        reportMissing(clip);
    }
}

void Skeleton::queue(std::initializer_list<std::string_view> clips) {
    for (const std::string_view clip : clips) {
        queue(clip);
    }
}

void Skeleton::clearTracks() {
    figure->tracks.clearAll();
}

std::string_view Skeleton::currentClip() const {
    // The highest track with a clip wins: with clips on tracks 0 and 2, the one on 2 is returned.
    for (int track = highestTrack; track >= 0; --track) {
        if (const std::string_view clip = figure->tracks.currentClip(track); !clip.empty()) {
            return clip;
        }
    }
    return {};
}

float Skeleton::clipDuration(std::string_view clip) const {
    // An unknown clip gives 0 and, unlike in `play`, is not reported.
    const Clip* found = data().findClip(clip);
    return found != nullptr ? found->duration : 0;
}

void Skeleton::setToSetupPose() {
    figure->pose.setToSetupPose();
    // The world pose is derived from the bones' own values, so it must be worked out again after
    // they change. Tracks are not cleared and are applied again at the next `update`.
    figure->pose.updateWorld();
}

void Skeleton::setSkin(std::string_view skin) {
    if (!figure->pose.setSkin(skin)) {
        reportMissing(skin);
    }
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha) {
    if (Slot* found = figure->pose.findSlot(slot)) {
        // Clamped before the cast, as a float outside the range of a byte has no defined
        // conversion. The fraction is cut off: 0.5 gives 127.
        found->color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0F, 1.0F) * 255);
    } else {
        reportMissing(slot);
    }
}

const Bone* Skeleton::findBone(std::string_view name) const {
    const Bone* bone = figure->pose.findBone(name);
    if (bone == nullptr) {
        reportMissing(name);
    }
    return bone;
}

Rect Skeleton::localBox() const {
    return figure->pose.boundingBox();
}

void Skeleton::update(float seconds) {
    // The order matters: the clips' time moves on, the tracks then write the pose, and the world
    // pose follows from it. Otherwise the drawing would lag behind the clips.
    figure->tracks.advance(seconds * timeScale);
    figure->tracks.apply(figure->pose);
    figure->pose.updateWorld();
}

void Skeleton::draw(Canvas& canvas, const Transform& toWorld) const {
    std::vector<PosedQuad> posed;
    figure->pose.collectQuads(posed);
    for (const PosedQuad& part : posed) {
        // A page without a texture loses only its own parts; the rest of the figure is still
        // drawn.
        if (!pages[part.page]) {
            continue;
        }
        Quad quad{.textureCoordinates = part.texels,
                  .color = part.color,
                  .blend = part.additive ? Blend::Additive : Blend::Normal};
        // The node's opacity scales each part's alpha: 200 at opacity 128 gives 100.
        quad.color.a = static_cast<std::uint8_t>(part.color.a * opacity() / 255);
        // The corners come in the skeleton's own space, while the canvas is given world points.
        std::ranges::transform(part.corners, quad.corners.begin(),
                               [&](Vec2 corner) { return toWorld.apply(corner); });
        canvas.drawQuad(*pages[part.page], quad);
    }
}

// A skeleton that failed to load has been reported once; that it lacks everything is no news.
void Skeleton::reportMissing(std::string_view name) const {
    if (!data().bones.empty()) {
        assets().reportMissing(jsonFile + ": " + std::string(name));
    }
}

} // namespace engine
