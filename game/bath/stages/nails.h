// The nail cutter: brought to each of three long nails, it opens a close-up of that paw.
#pragma once

#include "game/bath/popups/nail_popup.h"
#include "game/bath/stages/stage.h"

namespace pasture::bath {

// Carries the cutter to the nails on the animal and runs the popup where they are cut. While that
// is open, drags go to its cutter, and its progress comes back through the listener methods.
class NailStage : public ToolStage, private NailPopup::Listener {
public:
    NailStage(Bath& bath, const Step& step, const NailRule& rule);

private:
    void touchBegan(Vec2 finger) override;
    void picked(Vec2 finger) override;
    void drag(Vec2 finger) override;
    void rub(Vec2 finger) override;
    void stow() override;
    [[nodiscard]] bool PopupOpen() const override { return popup->isOpen(); }
    void releaseInPopup(std::optional<Vec2> liftedAt) override;
    bool closeOpenPopup() override;
    [[nodiscard]] std::string_view praise() const override;

    void OpenNailPopup(std::size_t nail);
    void closeNailPopup(float seconds);

    void cutBegun() override;
    void nailGone() override;
    void pawDone(int lastZoomNail) override;

    const NailRule& rule;
    std::vector<Sprite*> PawNails;
    // Filled together with PawNails, so index 2 in both is the nail at rule.nails[2].
    std::vector<HintAnimation*> rings;
    NailPopup* popup = nullptr;
    // Counted from 0 and set before the popup shows; pawDone relies on it.
    std::size_t WhichNailSelectToCut = 0;
};

} // namespace pasture::bath
