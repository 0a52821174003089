// The comb: brought to the patch of germs, it opens a close-up of them. It stays in the hand meanwhile.
#pragma once

#include "game/bath/popups/germ_popup.h"
#include "game/bath/stages/stage.h"

namespace pasture::bath {

class CombStage : public ToolStage {
public:
    CombStage(Bath& bath, const Step& step, const CombRule& rule);

private:
    void touchBegan(Vec2 finger) override;
    void rub(Vec2 finger) override;
    [[nodiscard]] bool PopupOpen() const override { return popup.isOpen(); }
    bool closeOpenPopup() override;
    [[nodiscard]] bool findsGerms() const;

    const CombRule& rule;
    Sprite& GermPatch;
    GermPopup& popup;
};

} // namespace pasture::bath
