// The capsule, which the animal swallows.
#pragma once

#include "game/doctor/tool.h"

namespace pasture::doctor {

class Medicine : public Tool {
public:
    Medicine(DoctorScene& scene, Sprite& icon);

    void carry(Vec2 finger) override;

private:
    void swallow(Target& mouth);

    const MedicineTask& task;
};

} // namespace pasture::doctor
