// Chapter 1, the farm map: it leads to activities 1 to 7 and, from the rhymes tree, to the sing-along.
#pragma once

#include "game/hubs/hub.h"

namespace pasture {

// Declares a map that is built once in init and afterwards driven by taps and by the frame update.
// setSprites and addCharacters fill the pointers that the other methods follow without a check, so
// they have to run first. The pointers own nothing: the nodes belong to the scene.
class LoadingCover;

class Phase01_Mainview : public Screen<Phase01_Mainview, Hub> {
private:
    void init() override;
    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    // The rod tip moves with the fisherman's animation, so the line is hung anew at every update.
    void update(float /*seconds*/) override { hangFishingLine(); }

    void addCharacters();
    void startWalkers();
    void addFishingLine();
    void hangFishingLine();
    void pokeToys(Vec2 point);
    void choose(int activity, Vec2 burstPoint);
    void chooseRhyme();
    void hush();
    void replace();

    // In farm_map_scenery.cpp.
    void setSprites();
    void addBirds();
    void addLake();
    void addCamp();
    void addGrain();
    void grainWaves();

    LoadingCover* loadingCover = nullptr;
    std::vector<Sprite*> clouds;
    // Bare nodes are enough, as the ducks lead to no activity.
    std::vector<Skeleton*> ducks;
    // These five are kept whole because touchBegan reads the activity from their roles.
    Character horseRider;
    Character sheep;
    Character cycleGirl;
    Character redTractor;
    Character fisherman;
    Sprite* rhymesTree = nullptr;
    Sprite* tent = nullptr;
    Sprite* unlitFire = nullptr;
    // Separate rows let grainWaves count each from 0, so that both bend together.
    std::vector<Sprite*> grainFront;
    std::vector<Sprite*> grainBack;
    Sprite* ropeAnchor = nullptr;
    Sprite* rope = nullptr;
    Sprite* hookMarker = nullptr;
    Sprite* hook = nullptr;
};

} // namespace pasture
