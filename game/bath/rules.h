// The numbers behind each kind of bath stage. `Mechanic` is the stage that plays by them.
#pragma once

#include "game/app/design.h"
#include "game/bath/bather.h"
#include "game/bath/coat.h"

#include <array>
#include <string>
#include <variant>

namespace pasture::bath {

struct SoapRule {
    using Mechanic = class SoapStage;
    // Opacity gained with each move of the finger.
    int step = 0;
    // How far beside the finger it lathers, in the skeleton's units.
    float reach = 0;
    bool soundsOnFullFoam = false;
};

struct ShampooRule {
    using Mechanic = class ShampooStage;
    // The drop that swells at the nozzle, in the bottle's own units.
    std::string_view drop;
    Vec2 dropAt;
    float dropRotation = 0;
    float dripSeconds = 0.5F;
    // Where the shampoo lands, from the finger.
    DesignPoint lands;
    // Either any part of a blob takes it, or only its middle, which is shifted in the skeleton's units and
    // then in the window's.
    bool wholeBlobCounts = false;
    float skeletonShift = 0;
    float windowShift = 0;
};

struct Rinse {
    // Opacity that the foam loses with each gush, and how many drops show meanwhile.
    int step = 0;
    int wetted = 0;
};

struct ShowerRule {
    using Mechanic = class ShowerStage;
    enum class Sound { Looped, RenewedOverTheAnimal, AlwaysRenewed };

    Rinse rinse;
    Sound sound = Sound::Looped;
    bool hidesPanel = true;
    // It washes while the shower meets `body`, or with `aimedByFinger` while the finger is in it.
    DesignRect body{234, 275, 551, 465};
    bool aimedByFinger = false;

    int sprayZ = 10000;
    std::optional<Vec2> sprayVariance;
    // From the finger.
    DesignPoint spray;
    // The shower stays on the tools' side. Once the finger is past `limit`, it and its spray stop at these x
    // and only follow the finger's height.
    float limit = 0;
    Vec2 stopsAt;
    Vec2 sprayStopsAt;
};

// A shower on the wall, which runs by itself once it is tapped.
struct FixtureRule {
    using Mechanic = class FixtureStage;
    Rinse rinse;
    Rect ShowerFixture;
    DesignPoint hint;
    DesignPoint spray;
    Cues look;
};

struct TowelRule {
    using Mechanic = class TowelStage;
    int step = 51;
    int dryBelow = 1;
    Timing glisten{.interval = 1};
};

struct IceBagRule {
    using Mechanic = class IceBagStage;
    DecalSet swelling;
    // With a fixed point the bag itself must find the swelling, and snaps to that point. Without, the finger
    // must, and the bag snaps to the swelling and `beside` it.
    std::optional<DesignPoint> snapsTo;
    DesignPoint beside;
    bool frosty = false;
    std::string_view voice;
    Cues relief;
};

struct PawNail {
    std::string_view picture;
    // In the skeleton's units.
    Vec2 at;
    DesignPoint ring;
    DesignPoint burst;
};

struct NailPopupPlan {
    bool* flag = nullptr;
    std::string_view paw;
    float openScale = 1;
    // The cutter and the close button work from this scale on.
    float readyScale = 1;
    // From the finger.
    DesignPoint cutter;
    DesignPoint tip;
};

struct NailRule {
    using Mechanic = class NailStage;
    std::array<PawNail, 3> nails;
    float nailScale = 1;
    bool mirrored = false;
    // From the finger.
    DesignPoint tip;
    NailPopupPlan popup;
    Cues afterEachCut;
};

struct GermPopupPlan {
    bool* flag = nullptr;
    std::string_view backdrop;
    Vec2 backdropScale = unscaled;
    std::string_view skin;
    // The start of the germs' file names, and how many kinds there are among the six.
    std::string germs;
    int kinds = 0;
    std::string_view closeSound;
};

struct CombRule {
    using Mechanic = class CombStage;
    // The germs sit still at `patchAt`, in the skeleton's units, and the comb's middle must find them. Or
    // they ride on a bone: then the comb need only touch the ring, and rests at `landsAt` for a moment.
    Vec2 patchAt;
    DecalSet ridingPatch;
    std::optional<DesignPoint> landsAt;
    GermPopupPlan popup;
};

// An ear that has to be rubbed clean.
struct EarRubRule {
    using Mechanic = class EarRubStage;
    std::string_view dirt;
    // In the skeleton's units.
    Vec2 dirtAt;
    std::string_view dirtyBud;
    DesignPoint tip;
};

struct Ear {
    DesignPoint target;
    DesignPoint ring;
};

// Ears that one dab cleans.
struct EarDabRule {
    using Mechanic = class EarDabStage;
    std::vector<Ear> ears;
    // One decal for each ear.
    DecalSet dirt;
    std::string_view dirtyBud;
    DesignPoint tip;
};

using Rule = std::variant<SoapRule, ShampooRule, ShowerRule, FixtureRule, TowelRule, IceBagRule, NailRule,
                          CombRule, EarRubRule, EarDabRule>;

} // namespace pasture::bath
