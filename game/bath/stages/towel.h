// The towel: the drops glisten until all but one have been wiped away.
#pragma once

#include "game/bath/stages/stage.h"

namespace pasture::bath {

class TowelStage : public ToolStage {
public:
    TowelStage(Bath& bath, const Step& step, const TowelRule& rule) : ToolStage(bath, step), rule(rule) {}

private:
    void begin(float hintAfter) override;
    void end() override;
    void rub(Vec2 finger) override;
    void BlinkWaterDot();

    const TowelRule& rule;
    std::size_t IsDoneWater = 0;
};

} // namespace pasture::bath
