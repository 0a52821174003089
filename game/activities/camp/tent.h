// The tent: the child unrolls it, pegs it out in a view from above, lifts it and lays the bedding.
#pragma once

#include "game/activities/camp/campers.h"
#include "game/ui/activity.h"

namespace engine {
class ProgressBar;
}

namespace pasture {

struct CornerPlan;

class Phase1_TentVIew : public Screen<Phase1_TentVIew, Activity> {
private:
    enum class Stage { Rolled, Sticks, Nails, Hammer, Pegged, Standing, Bedding };

    // A stick or a nail.
    struct Piece {
        Sprite* sprite = nullptr;
        DesignPoint home;
        // Where the hand points at a nail.
        DesignPoint hint;
        int number = 0;
        bool fixed = false;
    };
    using Pieces = std::array<Piece, 4>;

    // Each corner takes a stick, then a nail, then a strike.
    struct Corner {
        const CornerPlan* plan = nullptr;
        Sprite* CornerTarget = nullptr;
        Sprite* CornerArrow = nullptr;
        Sprite* FixedNail = nullptr;
        ProgressBar* ClothBar = nullptr;
        // It has had what this stage brings.
        bool served = false;
    };

    void init() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    [[nodiscard]] std::vector<Guide> guides() const override;
    [[nodiscard]] bool isAtWork() const;
    void Indication();
    void Random_Appreciation();
    void Left_right_Expression() { campers.watch(); }

    // In tent_pitching.cpp.
    void addTentAndBedding();
    void View_start();
    void advanceTentPicture();
    void tapRoll(Vec2 point);
    void lift(Vec2 finger);
    void standUp();
    void offerBedsheet();
    void pickBedsheet(Vec2 point);
    void carryBedsheet(Vec2 finger);
    void returnBedsheet();
    void Badding_action();
    void view_complete();

    // In tent_scenery.cpp.
    void addCampSite();
    void cloud_action();
    void Tree_animation();

    // In tent_top_view.cpp.
    void tent_topview_create();
    void addCorners();
    void addPieces();
    void Tent_TopView_Show();
    void Tent_TopView_Hide();
    void random_hint();
    void random_scaling();
    void Arrow_Indication();
    void Hide_Indication();

    // In tent_pegging.cpp.
    [[nodiscard]] std::size_t cornersServed() const;
    [[nodiscard]] bool allCornersServed() const { return cornersServed() == corners.size(); }
    void beginStage(Stage stage);
    [[nodiscard]] static Piece* pieceAt(Pieces& pieces, Vec2 point);
    void takeInHand(Sprite& piece, Vec2 finger);
    [[nodiscard]] Corner* carryToCorner(Sprite& piece, Vec2 point);
    void sendHome(Sprite& piece, DesignPoint home);
    void pickStick(Vec2 point);
    void carryStick(Vec2 finger);
    void returnStick();
    void Stick_check();
    void pickNail(Vec2 point);
    void carryNail(Vec2 finger);
    void returnNail();
    void Nail_check();

    // In tent_hammer.cpp.
    void offerHammer();
    void pickHammer(Vec2 point);
    void carryHammer(Vec2 finger);
    void returnHammer();
    void settexure();
    void hammer_active();

    Campers campers;
    Stage TentStage = Stage::Rolled;
    Sprite* TentSprite = nullptr;
    Sprite* RollCopy = nullptr;
    int tentPicture = 1;
    std::size_t rollTaps = 0;
    std::size_t LiftStep = 0;
    Sprite* Bedsheet = nullptr;
    bool BeddingHeld = false;

    Layer* TopView = nullptr;
    Sprite* topHand = nullptr;
    Sprite* Spark = nullptr;
    std::array<Corner, 4> corners{};
    Pieces sticks{};
    Pieces nails{};
    Piece* SelectedStick = nullptr;
    Piece* SelectedNail = nullptr;
    Sprite* hammer = nullptr;
    bool HammerHeld = false;
    bool HammerBusy = false;
    // The corner that was struck last.
    Corner* HammerNail = nullptr;
};

} // namespace pasture
