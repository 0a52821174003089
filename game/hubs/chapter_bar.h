// The bar along the top of every hub: home, language and the arrows to the other chapters. It also takes the
// back key for its hub.
#pragma once

#include "game/app/scene_layer.h"

namespace pasture {

class LanguageSelection;
class LoadingCover;

class LevelScreen : public Screen<LevelScreen> {
public:
    // The first way out wins: the hub has found one, so the bar offers no other.
    void shutDown();

private:
    void init() override;
    void touchBegan(Vec2 point) override;
    void keyBackClicked() override;

    void slideButtonsIn();
    void idealAction();
    void arrowTapped(int direction);
    void homeTapped();
    void languageTapped();
    void replace();
    void haltHub();

    Sprite* homeButton = nullptr;
    Sprite* languageButton = nullptr;
    Sprite* nextArrow = nullptr;
    Sprite* prevArrow = nullptr;
    LoadingCover* loadingCover = nullptr;
    LanguageSelection* Lang_Level = nullptr;
};

} // namespace pasture
