// One step of a bath. A stage draws nothing itself: it is a node for the sake of its timers.
#pragma once

#include "game/bath/bath.h"

namespace pasture::bath {

class Stage : public Node {
public:
    Stage(Bath& bath, const Step& step) : step(step), bath(bath) {}

    // Invites the child to it: when its turn comes, and again whenever a tool is dropped.
    virtual void begin(float hintAfter) = 0;
    virtual void end() {}
    // Only during its turn. Points are in the bath's space.
    virtual void touchBegan(Vec2 finger) = 0;
    virtual bool closeOpenPopup() { return false; }

    const Step& step;

protected:
    [[nodiscard]] Vec2 onAnimal(Vec2 point) const { return bath.animal->toLocal(bath.toWorld(point)); }

    Bath& bath;
};

// A stage whose tool is picked from the panel and carried.
class ToolStage : public Stage {
public:
    ToolStage(Bath& bath, const Step& step);

    void begin(float hintAfter) override;
    void end() override { icon.dim(); }
    void touchBegan(Vec2 finger) override;

    // These come while the tool is in the hand.
    virtual void drag(Vec2 finger);
    // Takes the tool and its rings off the screen.
    virtual void stow();
    [[nodiscard]] virtual bool PopupOpen() const { return false; }
    // Where the finger lifted; nothing when the touch was cancelled.
    virtual void releaseInPopup(std::optional<Vec2> /*liftedAt*/) {}
    [[nodiscard]] virtual std::string_view praise() const { return step.praise; }
    [[nodiscard]] virtual bool soundLoops() const { return false; }

protected:
    virtual void picked(Vec2 /*finger*/) {}
    virtual void carry(Vec2 finger) { MoveItem.setPosition(finger + step.item.carriedAt); }
    // Once for every move of the finger.
    virtual void rub(Vec2 finger) = 0;

    void praiseFirstRub();
    // The tool goes back by itself.
    void putAway();
    // The same, and the stage is complete.
    void handOver();

    ToolIcon& icon;
    Sprite& MoveItem;

private:
    void pickUp(Vec2 finger);

    bool PromptPlayed = false;
    bool rubbed = false;
};

} // namespace pasture::bath
