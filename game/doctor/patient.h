// The table that makes one doctor scene out of the shared mechanic. A field that is left out has the value
// that most animals share.
#pragma once

#include "game/app/scene_layer.h"
#include "game/doctor/cues.h"
#include "game/ui/bone_fit.h"
#include "game/ui/side_panel.h"

#include <array>
#include <optional>

namespace pasture::doctor {

// A place on the animal: a bone, and an offset from it in the skeleton's space.
struct Pin {
    std::string_view bone;
    Vec2 offset;
};

struct Figure {
    std::string_view skeleton;
    float loadScale = 1;
    DesignPoint at;
    bool mirrored = false;
    std::optional<Placement> shadow = attachedAt({25, 20}, -1);
    std::vector<BoneFit> fits;
};

struct IdleClips {
    std::string_view AnimIdle;
    std::string_view AnimIdleBlink;
    std::string_view AnimLookUp;
    std::string_view AnimLookLeft;
    std::string_view AnimLookRight;
    float IdleFactor = 1;
};

// Where a tool must be brought.
struct Site {
    Pin pin;
    // From the pin to the target.
    DesignPoint aim;
    // The target itself, if there is no bone to take it from.
    DesignPoint fixed;
};

// The scale of an arrow that points to the left.
inline constexpr Vec2 flipped = mirrored(unscaled);

struct ArrowSite {
    Pin pin;
    Vec2 scale = unscaled;
    float rotation = 0;
    // From the middle of the arrow to its sucker: for the marker, and for a ring on the arrow's bone.
    DesignPoint aim;
    Vec2 ringOffset;
    float proxyScaleX = fx;
};

struct BumpSite {
    Pin pin;
    float scale = 0.8F;
    float rotation = 0;
    DesignPoint aim{5, 0};
};

struct SpotSite {
    Pin pin;
    float scale = 0.9F;
    float rotation = 0;
    float coverRotation = 0;
    Vec2 coverShift;
    Reaction reached;
};

struct WoundSite {
    Pin pin;
    float rotation = 0;
    float scale = 0.9F;
    float patchScale = 0.95F;
    Reaction reached;
};

struct DirtSite {
    std::string_view picture;
    Pin pin;
    Vec2 scale = unscaled;
    Vec2 SparkPoint;
};

// The clips and voices on either side of the moment when a task is counted, which may be the finish.
struct TaskEnd {
    Reaction before;
    Reaction after;
};

struct PluckerTask {
    std::vector<ArrowSite> arrows;
    Reaction taken{cue::murmur()};
    Reaction laid{cue::sound("Arrow put in plate.mp3")};
    Reaction allLaid{cue::hushVoice(), cue::idle(), cue::sound("VERY GOOD.mp3")};
};

struct MedicineTask {
    Site mouth;
    DesignPoint swallowedAt;
    Vec2 carriedAt = DesignPoint{0, 50};
    float secondsOnTongue = 0;
    Reaction given;
};

struct InjectionTask {
    BumpSite bump;
    // The syringe stands off the bump by a share of its width in points, less the layer's shift.
    bool standsOffInPoints = false;
    Reaction given;
    Reaction done{cue::idle()};
};

struct BandageTask {
    std::string_view picture = "IN_Baindaid.png";
    // In the order in which the bandage tries them.
    std::vector<SpotSite> spots;
    bool stillsRings = true;
    std::string_view PopupPrompt = "SELECT YOUR FAVORITE BANDADE .mp3";
    Reaction designChosen{
        cue::cheer({"GOOD COLOR .mp3", "NICE 1.mp3", "THAT'S PERFECT .mp3", "AWESOME.mp3"})};
    // The tools answer again while the popup is still closing.
    bool closeButtonFreesTouches = false;
    TaskEnd end;
};

struct CreamTask {
    using BlobOffsets = std::array<DesignPoint, 3>;

    std::string_view picture = "IN_Swelling.png";
    std::vector<WoundSite> wounds;
    // One row for each wound.
    std::array<BlobOffsets, 3> creamPoints{
        {{{{2, -3}, {2, 0}, {2, -2}}}, {{{-2, 2}, {-2, 0}, {-2, -3}}}, {{{-2, 2}, {-2, 0}, {-2, -3}}}}};
    float blobScale = DS * 0.5F;
    Vec2 dabScale = axisScale * 0.5F;
    bool tubeJumpsToWound = true;
    bool stillsRings = true;
    Reaction started;
    TaskEnd end{.after = {cue::idle()}};
    // After each wound; after the last one it follows `end`.
    Reaction woundDone{cue::idle()};
};

struct TissueTask {
    std::vector<DirtSite> dirt;
    TaskEnd end;
};

struct SyrupTask {
    DesignPoint spoonPoint;
    DesignPoint mouthPoint;
    DesignPoint SpoonRest;
    DesignPoint PourPoint;
    DesignRect MouthRect;
    DesignPoint FeedPoint;
    // Otherwise a small square at the finger must reach the spoon.
    bool poursByWholeBottle = false;
    Reaction poured;
    Reaction spoonTaken;
    Reaction fed;
};

enum class ToolSet {
    Arrows, // plucker, medicine, injection, bandage, cream
    Sick,   // tissue, cream, injection, bandage, syrup
};

inline constexpr std::size_t toolCount = 5;

struct ToolPick {
    std::string_view ToolPrompt;
    Reaction look;
    bool looksWhenToolIsSpent = true;
};

struct ToolPanelLayout {
    Side side = Side::Left;
    Vec2 scale = axisScale;
    std::array<float, toolCount> slotY = slotHeights;
    float soundDelay = 0.7F;
};

struct Rings {
    // Rings on bones move with the animal. Without them the child sees the markers, which stand still.
    bool onBones = false;
    bool red = false;
    float scaleOnBone = 1.2F;
};

struct FirstHint {
    // From 0.
    std::size_t tool = 0;
    // It starts when the targets are taken, a second into the scene.
    bool waitsForTargets = false;
    float replayDelay = 1.2F;
    int z = 1000;
};

struct Voices {
    std::string_view IntroVoice;
    std::string_view SecondVoice;
    float secondVoiceDelay = 2;
    std::string_view FinishVoice;
};

struct Reactions {
    Reaction opening{cue::idle()};
    Reaction happy;
    Reaction touched;
    // A tool other than the plucker was put back unused.
    Reaction toolReturned;
    Reaction hintReplayed;
    Reaction backKey;
    Reaction finished{cue::idle()};
};

struct Patient {
    ToolSet toolSet = ToolSet::Arrows;
    // The global that tells the back key that the bandage popup is open.
    bool* popupFlag = nullptr;
    std::string_view screenView;
    std::string_view BackgroundImage;
    Figure figure;
    IdleClips clips;
    ToolPanelLayout toolPanel;
    Rings rings;
    FirstHint hint;
    Voices voices;
    std::array<ToolPick, toolCount> picks;
    PluckerTask plucker;
    MedicineTask medicine;
    TissueTask tissue;
    SyrupTask syrup;
    InjectionTask injection;
    BandageTask bandage;
    CreamTask cream;
    Reactions reactions;
};

} // namespace pasture::doctor
