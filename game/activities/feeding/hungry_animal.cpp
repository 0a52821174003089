// The clips that the animal plays, and when.
#include "game/activities/feeding/hungry_animal.h"

#include "game/app/scene_layer.h"

namespace pasture::feeding {
namespace {

// Seconds from one start of the idle queue to the next for a species with factor 1; the sheep's
// 0.53 gives about 8.9.
constexpr float idlePeriod = 16.7F;

} // namespace

// Keeps a reference into `view`, which must outlive the animal. Mirroring is a negative x scale,
// so the shadow's offset, as a child's, flips along with it.
HungryAnimal::HungryAnimal(const View& view)
    : Skeleton(view.animal.skeleton, view.loadScale), species(view.animal) {
    setPosition(view.feet);
    setScale({view.mirrored ? -fx : DS, DS});
    placeOn(*this, "FV_Char_Shadow_V1.png",
            {.offset = species.shadowOffset, .scale = species.shadowScale, .z = -1});
}

void HungryAnimal::Ideal_Animation() {
    clearTracks();
    play(species.clips.opening);
    for (const auto clip : species.idleOrder) {
        queue(species.clips.*clip);
    }
    // The queue does not loop by itself; this call starts it afresh.
    idleAfter(species.IdleFactor * idlePeriod);
}

void HungryAnimal::idleAfter(float seconds) {
    rescheduleOnce(&HungryAnimal::Ideal_Animation, seconds);
}

void HungryAnimal::LookOnFoodSideAnim(int slot) {
    // The empty delay at the end of this method serves as the timer: while it runs, a new pick
    // does not restart the look.
    const bool stillLooking = actionCount() > 0;
    if (stillLooking) {
        return;
    }
    std::string_view look = species.clips.stranim_left;
    // The top slot looks up, the bottom one down, and slots 2 to 4 share the left clip.
    if (slot == 1) {
        look = species.clips.stranim_Up;
    } else if (slot == slotCount) {
        look = species.clips.stranim_Down;
    }
    const float seconds = getAnimationDuartion(look);
    play(look);
    idleAfter(seconds);
    run(delay(seconds));
}

void HungryAnimal::chew(int times) {
    // A pending idle restart would clear the tracks in the middle of the meal.
    unschedule(&HungryAnimal::Ideal_Animation);
    clearTracks();
    // Chewing may cut a look short, and the bones should not stay turned.
    setToSetupPose();
    for (int i = 0; i < times; ++i) {
        queue(species.clips.stranim_eating1);
    }
}

// A duration of 0 is taken as a missing clip; it is logged and returned, so the idle queue comes
// back without a wait.
float HungryAnimal::getAnimationDuartion(std::string_view clip) const {
    const float seconds = clipDuration(clip);
    if (seconds == 0) {
        logDebug("Animation not found : %s", std::string(clip).c_str());
    }
    return seconds;
}

} // namespace pasture::feeding
