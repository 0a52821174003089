// The ice bag: held on the swelling for a moment, it takes it away.
#pragma once

#include "game/bath/stages/stage.h"

namespace pasture::bath {

class IceBagStage : public ToolStage {
public:
    IceBagStage(Bath& bath, const Step& step, const IceBagRule& rule);

private:
    void picked(Vec2 finger) override;
    void rub(Vec2 finger) override;
    [[nodiscard]] bool findsSwelling(Vec2 finger) const;
    void IceBadDoneAction();

    const IceBagRule& rule;
    Sprite& swelling;
    Node* frost = nullptr;
};

} // namespace pasture::bath
