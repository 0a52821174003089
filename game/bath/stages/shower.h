// The shower, in the hand or on the wall: twice a second a gush of water thins the foam.
#pragma once

#include "engine/scene/particles.h"
#include "game/bath/stages/stage.h"

namespace pasture::bath {

class ShowerStage : public ToolStage {
public:
    ShowerStage(Bath& bath, const Step& step, const ShowerRule& rule);

private:
    void picked(Vec2 finger) override;
    void carry(Vec2 finger) override;
    void rub(Vec2 finger) override { touchLocation = finger; }
    void stow() override;
    [[nodiscard]] bool soundLoops() const override { return rule.sound == ShowerRule::Sound::Looped; }
    void faomDownOpacity();

    const ShowerRule& rule;
    Particles& spray;
    Vec2 touchLocation;
};

class FixtureStage : public Stage {
public:
    FixtureStage(Bath& bath, const Step& step, const FixtureRule& rule);

private:
    void begin(float hintAfter) override { bath.hintLayer->BlinkHint(rule.hint, hintAfter); }
    void touchBegan(Vec2 finger) override;
    void faomDownOpacity();

    const FixtureRule& rule;
    Particles& spray;
};

} // namespace pasture::bath
