// The animal doctor: five tools, in any order, each of which does one task. An animal's class only describes
// its patient; the tools and the cues of that table work the scene through the public methods here.
#pragma once

#include "game/doctor/body.h"
#include "game/doctor/narrator.h"
#include "game/doctor/tool_panel.h"
#include "game/ui/activity.h"

namespace pasture::doctor {

class Bandage;
class Spoon;
class Tool;

class DoctorScene : public Activity {
public:
    [[nodiscard]] const Patient& patient() const { return table; }
    [[nodiscard]] Body& body() const { return *animal; }
    [[nodiscard]] Narrator& narrator() const { return *voice; }
    [[nodiscard]] SettingPanel& settingPanel() const { return *panel; }
    [[nodiscard]] HintAnimation& hints() const { return *hintLayer; }

    void react(const Reaction& reaction);
    void Ideal_Animation();
    void Happy_Animation() { react(table.reactions.happy); }
    void showHint(Vec2 from, Vec2 to, float wait = hintDelay);

    // A step takes its tool out of the child's hand.
    void letGo() { selectedTool = nullptr; }
    // The child has understood the game and needs no more of the first hint.
    void noteSuccess() { StepDone = true; }
    [[nodiscard]] bool hasSucceeded() const { return StepDone; }
    void finishTask(const TaskEnd& end);

    void Baindaid_pop_Close();

protected:
    [[nodiscard]] virtual Patient describePatient() const = 0;
    virtual void addScenery();
    virtual void pointTheWayOn() { panel->NextButtonScaleEffect(0); }
    void init() override;

private:
    static constexpr float hintDelay = 1.2F;

    template <class Kind, class... More>
    Kind& addTool(std::size_t slot, More&... more);
    void addTools();
    void Penal_Sound();
    void SetIndicationPosition();
    void showFirstHint(float wait = hintDelay);

    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void pickTool(std::size_t index);
    void returnTool();
    void view_Finish();

    bool closeOpenPopup() override;
    [[nodiscard]] std::vector<Guide> guides() const override;

    Patient table;
    std::unique_ptr<Body> animal;
    std::unique_ptr<ToolPanel> toolPanel;
    Narrator* voice = nullptr;

    // In the order of their icons.
    std::array<Tool*, toolCount> tools{};
    Bandage* bandage = nullptr;
    // Only sick animals have one.
    Spoon* spoon = nullptr;
    Tool* selectedTool = nullptr;
    std::array<bool, toolCount> PromptPlayed{};
    std::size_t TaskCount = 0;
    bool StepDone = false;
};

} // namespace pasture::doctor
