// The close-up of a paw, with three nails and a cutter of its own. Each nail takes three snips.
#pragma once

#include "engine/scene/particles.h"
#include "game/bath/popups/zoom_popup.h"
#include "game/bath/rules.h"
#include "game/ui/hint_animation.h"

namespace pasture::bath {

class NailPopup : public ZoomPopup {
public:
    class Listener {
    public:
        virtual void cutBegun() = 0;
        virtual void nailGone() = 0;
        // The nails are counted from 1.
        virtual void pawDone(int lastZoomNail) = 0;

    protected:
        ~Listener() = default;
    };

    NailPopup(const NailPopupPlan& plan, Listener& listener);

    // Opens it with all three nails grown.
    void showPaw();
    void putAway(float seconds);

    [[nodiscard]] bool isCloseButtonAt(Vec2 finger) const;
    // False if the finger has missed it.
    [[nodiscard]] bool pickCutter(Vec2 finger);
    void dragCutter(Vec2 finger);
    void dropCutter();
    [[nodiscard]] bool isCutterHeld() const { return cutterHeld; }

private:
    enum class ZoomNailState { Untouched, SnippedOnce, SnippedTwice, Gone };
    struct ZoomNail {
        Sprite* sprite;
        Particles* clippings;
        HintAnimation* ring;
        ZoomNailState state = ZoomNailState::Untouched;
    };

    [[nodiscard]] bool isReady() const { return isOpen() && scale().x >= plan.readyScale; }
    void beginCut(ZoomNail& nail);
    void NailCutAction();
    void dropCutUnderWay();
    void removeNail(ZoomNail& nail, int number);
    void snip();
    void hideRings();

    const NailPopupPlan& plan;
    Listener& listener;
    std::vector<ZoomNail> nails;
    Sprite* closeButton = nullptr;
    Sprite* ZoomCutter = nullptr;
    Sprite* TipMarker = nullptr;
    HintAnimation* hint = nullptr;
    bool cutterHeld = false;
    std::size_t ZoomnailCut = 0;
};

} // namespace pasture::bath
