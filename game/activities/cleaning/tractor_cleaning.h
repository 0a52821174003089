// Tractor cleaning: five tools, strictly in turn, mend and wash the harvester.
#pragma once

#include "game/ui/activity.h"
#include "game/ui/skeleton_sprite.h"

namespace engine {
class Particles;
}

namespace pasture {

class phase2_tractorcleaning : public Screen<phase2_tractorcleaning, Activity> {
private:
    // In the order of their turns.
    enum class Tool { Tyre, Welder, Soap, Shower, Towel, None };
    static constexpr int toolCount = static_cast<int>(Tool::None);
    // The shower's picture takes in its long hose, so its middle lies far from the hand.
    static constexpr DesignPoint showerFromHand{-580, -450};
    // A torch or a shower that is held still goes on working.
    static constexpr Timing whileHeld{.interval = 0.2F, .repeat = 1000, .delay = 0.5F};

    using Decals = std::vector<CCSkeletonSprite*>;

    // The set-up, in cleaning_yard.cpp.
    void init() override;
    void addToolPanel();
    void addHarvester();
    CCSkeletonSprite& addDecal(std::string_view file, int opacity);
    void setposition_dirt();
    void addMoveItems();
    [[nodiscard]] std::vector<Guide> guides() const override;

    // Taking turns, in tractor_cleaning.cpp.
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void pickUp(Vec2 finger);
    DesignPoint carry(Vec2 finger, float above);
    void putBack();
    void finishTurn();
    void blinkhint();
    void oneWayHint();
    void appre();
    void viewComplete();
    [[nodiscard]] Sprite& icon(Tool tool) const { return *toolIcons[static_cast<std::size_t>(tool)]; }
    [[nodiscard]] Sprite& item(Tool tool) const { return *moveItems[static_cast<std::size_t>(tool)]; }
    [[nodiscard]] DesignPoint placeOf(const Node& decal) const;

    // The tyre and the torch, in repair.cpp.
    void moveTyre(Vec2 finger);
    void lightTorch();
    void moveWelder(Vec2 finger);
    void schedulewelding();
    void burn(Sprite& spot);
    [[nodiscard]] HintAnimation& ringOver(std::size_t spot) const {
        return spot == 0 ? *hintLayer : *hintLayer2;
    }

    // Soap, shower and towel, in washing.cpp.
    void moveSoap(Vec2 finger);
    void turnOnShower(Vec2 finger);
    void showerMove(Vec2 finger);
    void spray(Vec2 finger);
    void scheduleshower();
    void rinse(std::size_t cell, int step);
    void finishShowerIfRinsed();
    void BlinkWaterDot();
    void moveTowel(Vec2 finger);
    void playRub(std::string_view file);
    [[nodiscard]] bool touches(const DesignRect& tool, const Node& decal) const;

    Tool turn = Tool::Tyre;
    Tool selectedTool = Tool::None;

    HintAnimation* hintLayer2 = nullptr;
    Sprite* sidePanel = nullptr;
    std::vector<Sprite*> toolIcons;
    std::vector<Sprite*> moveItems;
    Particles* showerParticle = nullptr;
    Sprite* showerArea = nullptr;
    Sprite* tyreHint = nullptr;

    Skeleton* tractor = nullptr;
    Decals dirt;
    Decals weldSpots;
    Decals foam;
    Decals drops;
    std::size_t weldSpotIndex = 0;

    // The torch's or the shower's loop, and the soap's or the towel's rub.
    EffectId toolLoop = 0;
    ActionId rub = 0;
    Gate rubGate{*this};
};

} // namespace pasture
