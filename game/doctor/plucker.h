// The plucker pulls the toy arrows off the animal and lays them on a plate that slides in for them.
#pragma once

#include "game/doctor/tool.h"

namespace pasture::doctor {

class Plucker : public Tool {
public:
    Plucker(DoctorScene& scene, Sprite& icon);

    [[nodiscard]] Vec2 hintPoint() const override { return arrows.front().home; }
    void freezeTargets() override;
    void carry(Vec2 finger) override;
    void release() override;

private:
    struct Arrow {
        Sprite* decal;
        // The arrow's hit area behind the background, and later the arrow on the plate.
        Sprite* ArrowProxy;
        Vec2 home;
    };

    void addArrow(const ArrowSite& site);
    void sendProxiesHome();
    void take(std::size_t index);
    void lay(std::size_t index, Vec2 finger);
    void putBack(std::size_t index);
    void finishPlucking();

    const PluckerTask& task;
    // Each has the target of the same index, which is done once the arrow is on the plate.
    std::vector<Arrow> arrows;
    std::optional<std::size_t> HeldArrow;
    Sprite* PluckerOpen;
    Sprite* PluckerClosed;
    Sprite* TipProbe;
    Sprite* Plate;
};

} // namespace pasture::doctor
