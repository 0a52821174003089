// The animal that is fed: it idles, looks at the food that is picked, and chews.
#pragma once

#include "engine/scene/skeleton.h"
#include "game/activities/feeding/views.h"

namespace pasture::feeding {

class HungryAnimal : public Skeleton {
public:
    explicit HungryAnimal(const View& view);

    void Ideal_Animation();
    // Slots count from 1, at the top of the panel.
    void LookOnFoodSideAnim(int slot);
    // The idle queue rests until `idleAgainSoon`.
    void chew(int times);
    void queueStanding() { queue(species.clips.stranim_ideal); }
    void idleAgainSoon(float seconds) { idleAfter(species.IdleFactor * seconds); }

private:
    void idleAfter(float seconds);
    [[nodiscard]] float getAnimationDuartion(std::string_view clip) const;

    const Species& species;
};

} // namespace pasture::feeding
