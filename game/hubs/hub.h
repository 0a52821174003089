// What the three hubs share: a living picture whose characters idle, and lead to an activity when tapped.
#pragma once

#include "game/app/scene_layer.h"
#include "game/ui/idle_loop.h"

#include <optional>

namespace pasture {

class LevelScreen;
class ParticleSetup;

struct Shadow {
    std::string_view file;
    // In the skeleton's own units.
    Vec2 offset;
};

// One row of a hub's cast.
struct Role {
    std::string_view skeleton;
    float loadScale = 1;
    Placement placement;
    Shadow shadow;
    // Without habits the hub itself tells the character what to do.
    std::optional<IdleHabits> habits;
    float idleStart = 0.1F;
    // What a tap plays, and how long it is before the character idles and can be tapped again.
    std::string_view reaction;
    float reactionSeconds = 1.5F;
    // 0 for a character that opens none.
    int activity = 0;
};

struct Character {
    Skeleton* node = nullptr;
    const Role* role = nullptr;
};

class Hub : public SceneLayer {
protected:
    // Comes before the chapter bar is added, which reads the chapter.
    void openChapter(int chapter);
    void addChapterBar(int z);
    void addParticleLayer(int z);
    // The last step of the set-up.
    void schedulePromotions();

    // The role must outlive the hub.
    Character cast(const Role& role);

    static void react(const Character& character);
    // Shuts every other way out and shows a burst.
    void beginLeaving(Vec2 burstPoint);
    void openActivity(int number, Vec2 burstPoint);
    [[nodiscard]] static Vec2 overHead(const Node& character) {
        return character.position() + DesignPoint{0, 50};
    }

private:
    void show_more();
    void callFullAd();
    void replaceScene();

    LevelScreen* chapterBar = nullptr;
    ParticleSetup* particleLayer = nullptr;
};

} // namespace pasture
