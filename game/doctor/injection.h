// The syringe, which takes the bump away.
#pragma once

#include "game/doctor/tool.h"

namespace pasture::doctor {

class Injection : public Tool {
public:
    Injection(DoctorScene& scene, Sprite& icon);

    void carry(Vec2 finger) override;

private:
    void inject(Target& target);
    void Injection_Sound();
    void finishInjection();

    const InjectionTask& task;
    Sprite* bump;
    Sprite* TipProbe;
};

} // namespace pasture::doctor
