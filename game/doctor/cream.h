// The tube of cream, which heals the wounds one at a time.
#pragma once

#include "game/doctor/tool.h"

namespace pasture::doctor {

class Cream : public Tool {
public:
    Cream(DoctorScene& scene, Sprite& icon);

    void carry(Vec2 finger) override;

private:
    struct Wound {
        Sprite* decal;
        Sprite* patch;
    };

    void startCreaming(std::size_t index);
    void squeezeTube(Vec2 woundPoint);
    void growBlobs(std::size_t index);
    void Cream_Sound();
    void finishWound(std::size_t index);
    void Cream_Remove();

    const CreamTask& task;
    // Each has the target of the same index.
    std::vector<Wound> wounds;
    Sprite* CreamDab;
    Sprite* CreamProbe;
};

} // namespace pasture::doctor
