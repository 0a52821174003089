// Tractor field work: six taps harvest, plough and sow two strips of grain.
#pragma once

#include "game/activities/field/crop_strip.h"
#include "game/ui/activity.h"

namespace pasture {

class Phase1_V2_TractorView : public Screen<Phase1_V2_TractorView, Activity> {
private:
    struct Vehicle {
        Skeleton* body = nullptr;
        Node* exhaust = nullptr;
    };

    void init() override;
    void addVehicles();
    [[nodiscard]] std::vector<Guide> guides() const override { return {{hand, -1, 1000}}; }

    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    [[nodiscard]] CropStrip& awaitedStrip() { return fieldStage % 2 == 1 ? *lowerStrip : *upperStrip; }

    // Each makes the pass that `fieldStage` names.
    void grainCuttingAction();
    void redTractor_FertilingProcess_1();
    void redTractor_FertilingProcess_2();
    void driveAcross(const Vehicle& vehicle);

    void StartTractorSound();
    void StopTractorSound() { audio().stopEffect(tractorSoundId); }
    void appriciationVocal();
    static void hintVocal();
    void showHandIndication();
    void phaseComplate();

    Sprite* background = nullptr;
    std::optional<CropStrip> lowerStrip;
    std::optional<CropStrip> upperStrip;
    Vehicle harvester;
    Vehicle redTractor;
    Sprite* hand = nullptr;
    EffectId tractorSoundId = 0;
    // The pass that the next tap starts, from 1 to 6; then 7.
    int fieldStage = 1;
};

} // namespace pasture
