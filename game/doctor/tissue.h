// The tissue, which rubs a runny nose clean.
#pragma once

#include "game/doctor/tool.h"

namespace pasture::doctor {

class Tissue : public Tool {
public:
    Tissue(DoctorScene& scene, Sprite& icon);

    void pick() override;
    void carry(Vec2 finger) override;
    void release() override;

private:
    void rub(std::size_t index);
    void finishNostril(std::size_t index);

    const TissueTask& task;
    // Each has the target of the same index. Its opacity is the dirt that is left.
    std::vector<Sprite*> NoseDirt;
};

} // namespace pasture::doctor
