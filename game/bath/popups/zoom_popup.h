// A close-up that grows over the bath and shrinks away again.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture::bath {

class ZoomPopup : public Layer {
public:
    // From the moment it starts to grow until it is told to close.
    [[nodiscard]] bool isOpen() const { return PopupOpen; }

    void open(float wait = 0) { zoom(true, sequence(delay(wait), scaleTo(0.5F, openScale))); }
    void close(float wait, float seconds) { zoom(false, sequence(delay(wait), scaleTo(seconds, 0))); }
    // Closed before its work is done, a word to the child about that work would go on asking with nothing on
    // the screen. A close-up that closes because its work is done lets it finish.
    void hush() const { audio().stopEffect(voice); }

protected:
    // `flag` is the global that mirrors whether it is open.
    ZoomPopup(bool& flag, float openScale) : flag(flag), openScale(openScale) { setScale(0); }

    // A word to the child about the work inside.
    void speak(std::string_view file) { voice = audio().playEffect(file); }

private:
    // A zoom that is still under way would otherwise outlast the new one.
    void zoom(bool opening, Action movement) {
        PopupOpen = opening;
        flag = opening;
        stopAllActions();
        run(std::move(movement));
    }

    bool& flag;
    float openScale;
    bool PopupOpen = false;
    EffectId voice = 0;
};

} // namespace pasture::bath
