// The mechanic of every bath: the child takes the tools in a fixed order and works each over the animal.
// A plan says what is in the bath; each of its steps is played by a stage.
#pragma once

#include "game/bath/tool_panel.h"
#include "game/ui/activity.h"

namespace pasture::bath {

class Stage;
class ToolStage;

class Bath : public Activity {
public:
    // --- What the stages work with.

    using Activity::hintLayer;
    using Activity::panel;
    using Activity::particleLayer;

    BathPlan plan;
    Bather* animal = nullptr;
    Coat coat;
    ToolPanel tools;

    // A further hint layer, for a stage that shows several rings at once.
    HintAnimation& addRingLayer();
    // An invisible sprite that rides with a tool; its box is what the tool touches.
    Sprite& addMarker(Vec2 scale);

    // The tool becomes the one in the child's hand, and leaves it without going back to its icon.
    void hold(ToolStage& stage);
    void emptyHand();
    // One gush of water, which also cheers the animal up. True once the foam is gone.
    [[nodiscard]] bool rinse(const Rinse& gush);
    // The stage whose turn it is has been finished: on to the next, or to the finish.
    void completeStage();

    // --- Sounds, in bath_sounds.cpp.

    void TapSound() const;
    // False if the voice gate is shut, so that the prompt can be tried again at a later pick.
    [[nodiscard]] bool prompt(const Step& step);
    void praiseSoon();
    // Starts the sound of the tool in hand, unless it has been started within the last `guard` seconds.
    void startToolSound(float guard);
    void stopToolSound();
    Gate SfxGuard{*this};

protected:
    void setUp(BathPlan chosen);

private:
    void addAnimal();
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled(Vec2 point) override;
    // `liftedAt` is empty for a cancelled touch.
    void letGo(std::optional<Vec2> liftedAt);
    void putToolBack();
    void PhaseComplete();
    void viewCompletepar();
    // None after the last.
    [[nodiscard]] Stage* currentStage() const;

    bool closeOpenPopup() override;
    [[nodiscard]] std::vector<Guide> guides() const override;

    [[nodiscard]] bool isGated() const { return plan.opening.voiceGateOpensAt.has_value(); }
    void speak(const std::vector<Line>& lines, float wait = 0);
    void say(const Line& line);
    // False if it had to be skipped.
    bool sayThroughGate(std::string_view file);
    void sayLastWords(std::string_view praise);
    void SfxSound();
    void Appriciation();

    std::vector<Stage*> stages;
    std::size_t stagesDone = 0;
    // The tool in the child's hand, if any.
    ToolStage* selectedTool = nullptr;
    std::vector<HintAnimation*> hintLayers;
    // Apart, so that praise cannot leave a running shower without its id.
    EffectId toolSound = 0;
    EffectId praiseSound = 0;
};

} // namespace pasture::bath
