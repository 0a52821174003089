// The board that ends the ride, the race and the egg game: a headline, a way to the hub, and "again".
#pragma once

#include "game/app/routes.h"
#include "game/app/scene_layer.h"

namespace engine {
class Label;
}

namespace pasture {

class SettingPanel;

// A child of the activity's layer. It waits at scale 0, where its buttons cannot be hit.
class ResultPopup : public Layer {
public:
    struct Style {
        std::string_view backdrop = "Complete_PopupBg1.png";
        float backdropScale = 1;
        float frameScale = 0.8F;
        float headlineSize = 72;
        // For a scene whose layer is not centred.
        Vec2 offset;
        float exitDelay = 0.5F;
        routes::Destination menu;
        routes::Destination replay;
    };
    enum class Choice { None, Menu, Replay };

    explicit ResultPopup(const Style& style);

    void setHeadline(std::string_view text);
    void grow(float wait = 0);
    // Takes a touch in the activity layer's space. A hit switches that layer's touch and the panel's back key
    // off, and leaves the scene.
    Choice press(Vec2 point, Layer& activity, SettingPanel& panel);

private:
    Style style;
    Sprite* menuButton;
    Sprite* replayButton;
    Label* resultLabel;
};

} // namespace pasture
