// The bandage: brought to a graze, it opens the popup, and the design chosen there covers the graze.
#pragma once

#include "game/doctor/bandage_popup.h"
#include "game/doctor/tool.h"

namespace pasture::doctor {

class Bandage : public Tool {
public:
    Bandage(DoctorScene& scene, Sprite& icon);

    void carry(Vec2 finger) override;
    // Every touch comes here while `is_Baindaid_pop` is set.
    void touchPopup(Vec2 point);
    void Baindaid_pop_Close();

private:
    struct Spot {
        Sprite* decal;
        Sprite* cover;
    };

    void reach(std::size_t index);
    void Baindaid_pop_open();
    void Bandad_Sound();
    void silencePrompt();
    void cover(std::size_t index, int design);
    void cancel();
    void closeSoon();
    void finishSpot(std::size_t index);
    void Baindaid_Remove();

    const BandageTask& task;
    // Each has the target of the same index.
    std::vector<Spot> spots;
    std::size_t CurrentSpot = 0;
    Sprite* TipProbe;
    BandagePopup* Baindaid_pop;
    EffectId PopupPromptId = 0;
};

} // namespace pasture::doctor
