// The six kinds of fish and their way through the lake.
#include "game/activities/fishing/shoal.h"

#include <algorithm>

namespace pasture {
namespace {

// A fish starts anywhere in `start`.
struct Course {
    DesignRect start;
    // The sign gives the direction: positive swims right, negative swims left.
    float distance;
    int z;
};

// Starting at x -1000 to -500 and going 2500 further, these fish end at x 1500 to 2000.
constexpr Course rightwards{.start = {-1000, 150, 500, 105}, .distance = 2500, .z = 1};
constexpr Course leftwards{.start = {1100, 120, 400, 180}, .distance = -2500, .z = 0};
constexpr float swimSeconds = 50;

struct Kind {
    const char* pictures;
    int frameCount;
    Course course;
};

constexpr std::array<Kind, Shoal::kindCount> kinds{{
    {"1fish-ani-%02d.png", 12, rightwards},
    {"2fish-ani-%02d.png", 15, leftwards},
    {"3fish-ani-%02d.png", 13, rightwards},
    {"4fish-ani-%02d.png", 8, rightwards},
    {"5fish-ani-%02d.png", 11, rightwards},
    {"6fish-ani-%02d.png", 11, leftwards},
}};

} // namespace

void Shoal::release() {
    const int index = dice().below(kindCount);
    const auto& [pictures, frameCount, course] = kinds.at(index);
    const DesignPoint start{course.start.x + course.start.width * dice().fraction(),
                            course.start.y + course.start.height * dice().fraction()};
    Sprite& fish = placeOn(layer, numbered(pictures, 1), {.at = start, .z = course.z});
    fish.run(forever(animate(frames(pictures, 1, frameCount), 0.2F)));
    // Each fish ends its own swim by having itself removed, so release needs no timer and fish may
    // overlap freely.
    fish.run(moveTo(swimSeconds, start + DesignPoint{course.distance, 0}),
             call([this, &fish] { remove(fish); }));
    swimming.push_back(&fish);
    // An older fish of the same kind is displaced here but stays in `swimming`, so it can still be
    // found by fishAt.
    lastFish.at(index) = &fish;
}

Sprite* Shoal::fishAt(Vec2 point) const {
    const auto found = std::find_if(swimming.rbegin(), swimming.rend(),
                                    [point](const Sprite* fish) { return fish->box().holds(point); });
    return found == swimming.rend() ? nullptr : *found;
}

void Shoal::remove(Sprite& fish) {
    // Both lists must drop the pointer before the fish leaves its parent, which may end its life.
    // The second holds it only if no later fish of its kind has come.
    std::erase(swimming, &fish);
    std::ranges::replace(lastFish, &fish, nullptr);
    fish.removeFromParent();
}

void Shoal::hideNewestOfEachKind() {
    for (Sprite* fish : lastFish) {
        // Null for a kind not yet released, or whose newest fish has been removed.
        if (fish != nullptr) {
            fish->setScale(0);
            fish->setPosition(ParkedPosition);
        }
    }
}

} // namespace pasture
