// The close-up of six bobbing germs. Those that have been tapped stay gone when it is closed early.
#pragma once

#include "game/bath/popups/zoom_popup.h"
#include "game/bath/rules.h"

namespace pasture::bath {

class GermPopup : public ZoomPopup {
public:
    explicit GermPopup(const GermPopupPlan& plan);

    [[nodiscard]] bool isCloseButtonAt(Vec2 finger) const { return closeButton->box().holds(finger); }
    // Squashes every germ at a point of the window. True once none is left.
    [[nodiscard]] bool squashAt(Vec2 windowPoint);

private:
    struct Germ {
        Sprite* sprite;
        std::string squashedPicture;
        bool alive = true;
    };

    Sprite* closeButton = nullptr;
    std::vector<Germ> germs;
    std::size_t GermCount = 0;
};

} // namespace pasture::bath
