// The six bath scenes. Each picks its plan; three of them serve two animals.
#pragma once

#include "game/bath/bath.h"

namespace pasture {

// The puppy.
class Phase3_BathView : public Screen<Phase3_BathView, bath::Bath> {
    void init() override;
};

class Phase3_PigBathView : public Screen<Phase3_PigBathView, bath::Bath> {
    void init() override;
};

class Phase3_DonkeyBathView : public Screen<Phase3_DonkeyBathView, bath::Bath> {
    void init() override;
};

// The kitty or the dog, by `WhichCharacter`.
class Phase2_CatBathView : public Screen<Phase2_CatBathView, bath::Bath> {
    void init() override;
};

// The hen or the horse, by `bathviewCharacter`.
class phase2_HenBathview : public Screen<phase2_HenBathview, bath::Bath> {
    void init() override;
};

// The cow or the sheep, by `bathview2character`.
class phase3_cowbathview : public Screen<phase3_cowbathview, bath::Bath> {
    void init() override;
};

} // namespace pasture
