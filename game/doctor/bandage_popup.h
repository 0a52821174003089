// The board on which the child chooses one of ten bandages. It is closed while its scale is 0.
#pragma once

#include "game/app/scene_layer.h"

#include <array>
#include <optional>

namespace pasture::doctor {

class BandagePopup : public Sprite {
public:
    BandagePopup();

    void open();
    void close();
    // Both take a touch in the parent's space and make the button bob. Designs count from 1.
    [[nodiscard]] std::optional<int> pressDesign(Vec2 touch);
    [[nodiscard]] bool pressClose(Vec2 touch);

private:
    [[nodiscard]] bool isHit(const Sprite& button, Vec2 touch) const;
    void setDesignScale(float scale);

    Sprite* PopupClose;
    std::array<Sprite*, 10> DesignButton{};
};

} // namespace pasture::doctor
