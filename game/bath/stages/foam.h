// Soap and shampoo: foam rises wherever the child rubs, until every blob is full.
#pragma once

#include "game/bath/stages/stage.h"

namespace pasture::bath {

class FoamStage : public ToolStage {
protected:
    using ToolStage::ToolStage;

    // Thickens one blob of `foam`. True if that has completed the stage.
    [[nodiscard]] bool lather(const BoneDecals& foam, std::size_t blob, int rubStep);

private:
    std::size_t DoneFoamCount = 0;
};

class SoapStage : public FoamStage {
public:
    SoapStage(Bath& bath, const Step& step, const SoapRule& rule) : FoamStage(bath, step), rule(rule) {}

private:
    void rub(Vec2 finger) override;

    const SoapRule& rule;
};

class ShampooStage : public FoamStage {
public:
    ShampooStage(Bath& bath, const Step& step, const ShampooRule& rule);

private:
    void rub(Vec2 finger) override;
    void stow() override;
    [[nodiscard]] bool landsOn(const Sprite& blob) const;
    [[nodiscard]] bool rubsIn(const Sprite& blob, Vec2 finger) const;

    const ShampooRule& rule;
    Sprite& RubMarker;
    Sprite& drop;
};

} // namespace pasture::bath
