// Picture buttons. A menu keeps a touch that starts on one of them from every layer.
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    // The callback runs when the finger lifts inside the item that it came down on.
    MenuItem(std::string_view file, Callback callback) : Sprite(file), callback(std::move(callback)) {}

    void setEnabled(bool on) { enabled = on; }
    [[nodiscard]] bool takes(Vec2 world) const;
    void activate() { callback(*this); }

private:
    Callback callback;
    bool enabled = true;
};

// Its children are the items.
class Menu : public Node {
public:
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool on) { touchEnabled = on; }

private:
    bool touchEnabled = true;
};

inline bool MenuItem::takes(Vec2 world) const {
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return menu != nullptr && menu->isTouchEnabled() && enabled && isShown() &&
           localBox().holds(toLocal(world));
}

} // namespace engine
