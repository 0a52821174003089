// The table that makes one bath out of the shared mechanic: the room, the animal, the tools and the voices.
#pragma once

#include "game/app/scene_layer.h"
#include "game/bath/rules.h"
#include "game/ui/side_panel.h"

namespace pasture::bath {

struct Line {
    std::string_view file;
    // When it is cut off; 0 lets it run.
    float seconds = 0;
};

struct Prop {
    std::string_view file;
    Placement placement;
};

// The sprite that follows the finger.
struct MoveItemPlan {
    enum class Start { AtIcon, AtFinger, WhereItWas };

    std::string_view picture;
    Vec2 scale = meanScale;
    Vec2 anchor = Anchor::Centre;
    float rotation = 0;
    bool flipped = false;
    int z = 10;
    // Where it appears when it is picked.
    Start start = Start::AtIcon;
    Vec2 startOffset;
    // Most tools ride above the finger, so that a small hand does not hide them.
    Vec2 carriedAt = DesignPoint{0, 70};
};

// How a stage's end is celebrated.
struct Cheer {
    std::optional<DesignPoint> burst;
    float burstAfter = 0;
    Line voice;
    Cues cues;
};

struct Step {
    // None for a fixture.
    std::string_view icon;
    MoveItemPlan item;
    // For the first pick. Of two, a coin chooses.
    std::vector<std::string_view> prompts;
    std::optional<DesignPoint> ring;
    float ringAfter = 0.2F;
    Mood mood;
    std::string_view sound;
    std::string_view praise;
    // The hand points at the icon again when the tool is dropped.
    bool reminds = true;
    Rule rule;
    Cheer cheer;
};

// The hand comes back this long after a tool is dropped or a close-up is closed early.
inline constexpr float reminderAfter = 0.2F;

struct ToolPanelPlan {
    Side side = Side::Right;
    std::string_view back = "Phase2_CatBathView_Panel_back.png";
    Vec2 backScale = meanScale;
    // Until an icon is first put to rest.
    Vec2 iconScale = meanScale;
    // Before the shift towards the window's edge.
    std::array<DesignPoint, 5> slots;
    // Counted from 1.
    int mirroredIcon = 0;
    bool entersWithSound = false;
    float firstHintAfter = 1;
    std::vector<std::string_view> tapSounds{"tap.mp3", "tap button.mp3"};
};

struct Depths {
    int panel = 1000;
    int hints = 100;
    int hintsAfterSharing = 100;
    int bursts = 1001;
};

struct AnimalPlan {
    std::string_view skeleton;
    float loadScale = 1;
    DesignPoint at;
    Vec2 scale = axisScale;
    Manners manners;
    CoatPlan coat;
    float coatAttachesAfter = 0;
};

struct Opening {
    float touchOffFor = 0;
    float voiceAfter = 0;
    std::vector<Line> lines;
    // With a gate, voices never talk over each other, praise comes at the end of a stage, and touch stays on
    // after the finish. Without, praise comes soon after the rubbing starts.
    std::optional<float> voiceGateOpensAt;
};

struct Finale {
    float after = 0;
    std::vector<Line> lines;
    Cues cues;
    float burstAfter = 3;
};

struct BathPlan {
    std::string_view screenName;
    Depths depths;
    Opening opening;
    // Back to front, the animal's shadow included.
    std::vector<Prop> scenery;
    AnimalPlan animal;
    ToolPanelPlan tools;
    std::vector<Step> steps;
    Finale finale;
};

} // namespace pasture::bath
