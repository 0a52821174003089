// The ear bud, in its two forms: rubbing one ear clean, or dabbing each ear once.
#pragma once

#include "game/bath/stages/stage.h"

namespace pasture::bath {

class EarRubStage : public ToolStage {
public:
    EarRubStage(Bath& bath, const Step& step, const EarRubRule& rule);

private:
    void rub(Vec2 finger) override;

    const EarRubRule& rule;
    Sprite& dirt;
};

class EarDabStage : public ToolStage {
public:
    EarDabStage(Bath& bath, const Step& step, const EarDabRule& rule);

private:
    struct DirtyEar {
        Sprite* dirt;
        Sprite* EarTarget;
        HintAnimation* ringLayer;
        Vec2 ring;
    };

    void picked(Vec2 finger) override;
    void rub(Vec2 finger) override;
    void stow() override;
    void hideRings();
    void EarToolComplete();

    const EarDabRule& rule;
    Sprite& TipMarker;
    std::vector<DirtyEar> ears;
    // The dirt that the bud is taking out just now.
    Sprite* cleaning = nullptr;
};

} // namespace pasture::bath
