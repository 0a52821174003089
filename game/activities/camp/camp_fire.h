// The camp fire: the child stacks five woods, rings them with five stones and rubs a stick until they burn.
#pragma once

#include "game/activities/camp/campers.h"
#include "game/ui/activity.h"

namespace pasture {

class Phase01_View01_Fire : public Screen<Phase01_View01_Fire, Activity> {
private:
    // How woods and stones differ.
    struct Material;
    static const Material wood;
    static const Material stone;

    struct Piece {
        int number = 0;
        Sprite* home = nullptr;
        // Stones have none.
        Sprite* shadow = nullptr;
        Sprite* MoveItem = nullptr;
        // An outline at the fire place, until the piece is there.
        Sprite* marker = nullptr;
        bool placed = false;

        void showAtHome(bool shown) const;
    };

    struct Pile {
        const Material* material = nullptr;
        std::array<Piece, 5> pieces{};
        std::size_t ArrangeCount = 0;

        [[nodiscard]] bool isArranged() const { return ArrangeCount == pieces.size(); }
    };

    enum class Rub { NotYet, Offered, Begun, Lit };

    void init() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    [[nodiscard]] std::vector<Guide> guides() const override;
    void Touch_Active() { setTouchON(); }

    void addFirePieces();
    void fireWoodCome();
    void showRubbingHint(float wait);
    void rub(Vec2 finger);
    void fireBurning();
    void Game_Complete();

    // In camp_fire_scenery.cpp.
    void setSprites();
    void Bird_action();
    void addCharacters();

    // In camp_fire_piles.cpp.
    void layOut(Pile& pile, const Material& material);
    [[nodiscard]] Pile& currentPile() { return StonePhase ? stones : woods; }
    void pickUp(Vec2 point);
    void carry(Piece& piece, Vec2 finger);
    void arrangePiece(Piece& piece);
    void putBack(Piece& piece);
    void letGo();
    void randomScaling();
    void Indication();
    void stone_indication();
    void Apprecaition_vocal();

    Campers campers;
    std::vector<Sprite*> clouds;

    Pile woods;
    Pile stones;
    bool StonePhase = false;
    Piece* inHand = nullptr;

    Sprite* fireBoard = nullptr;
    Sprite* rubbingStick = nullptr;
    Sprite* burningWood = nullptr;
    Sprite* litFire = nullptr;
    Rub RubState = Rub::NotYet;
    int CounterToRub = 0;
    EffectId rubSound = 0;
};

} // namespace pasture
