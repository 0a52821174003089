// A node that shows an animated skeleton. It has no size; its children measure from the skeleton's root.
#pragma once

#include "engine/base/loop.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct Bone;
struct SkeletonData;

class Skeleton : public Node {
public:
    static constexpr int mainTrack = 1;

    // Opens "name.json" and "name.atlas". The load scale multiplies lengths, but not bone scales or children.
    explicit Skeleton(std::string_view name, float loadScale = 1);
    ~Skeleton() override;

    [[nodiscard]] const std::string& file() const { return jsonFile; }
    [[nodiscard]] const SkeletonData& data() const;

    // A clip that the skeleton lacks is reported and changes nothing. A finished clip holds its last pose.
    void play(std::string_view clip, Loop loop = Loop::No, int track = mainTrack);
    // Starts at once on an empty or finished track, and behind a looping clip at the end of a cycle.
    // A positive delay counts from the start of the clip before.
    void queue(std::string_view clip, Loop loop = Loop::No, float delay = 0, int track = mainTrack);
    void queue(std::initializer_list<std::string_view> clips);
    // The pose stays as it is.
    void clearTracks();
    // The clip on the highest playing track, or nothing.
    [[nodiscard]] std::string_view currentClip() const;
    // 0 for an unknown clip.
    [[nodiscard]] float clipDuration(std::string_view clip) const;
    void setTimeScale(float scale) { timeScale = scale; }

    void setToSetupPose();
    void setSkin(std::string_view skin);
    // From 0 to 1. It lasts until the setup pose is restored.
    void setSlotAlpha(std::string_view slot, float alpha);
    // Null, and reported, for an unknown name. See engine/skeleton/pose.h.
    [[nodiscard]] const Bone* findBone(std::string_view name) const;

    // The box of the current pose.
    [[nodiscard]] Rect localBox() const override;

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas, const Transform& toWorld) const override;

private:
    void reportMissing(std::string_view name) const;

    struct Figure;
    std::unique_ptr<Figure> figure;
    std::string jsonFile;
    std::vector<TextureRef> pages;
    float timeScale = 1;
    int highestTrack = mainTrack;
};

} // namespace engine
