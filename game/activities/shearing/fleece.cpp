// Where each tuft grows, and how it falls.
#include "game/activities/shearing/fleece.h"

#include <span>

namespace pasture {
namespace {

// From the bone "face", in the skeleton's units.
struct TuftPlace {
    Vec2 offset;
    float rotation;
};

// clang-format off
// Mostly round the face.
constexpr std::array<TuftPlace, 10> tuftsA{{
    {{-77, -28}, 90}, {{-66, 4}, 90}, {{-54, -60}, 90}, {{-53, -95}, 90}, {{1, -131}, 90},
    {{68, -100}, 90}, {{-38, 69}, 90}, {{-7, 90}, 90}, {{33, 104}, 90}, {{393, 17}, 90},
}};
// Along the outline.
constexpr std::array<TuftPlace, 20> tuftsB{{
    {{-67, 44}, 90}, {{-28, -125}, 20}, {{60, -122}, 190}, {{85, 101}, 110}, {{150, -137}, 75},
    {{230, -137}, 60}, {{310, -139}, 90}, {{393, -53}, 170}, {{429, -21}, 120}, {{428, 18}, 150},
    {{294, 103}, 20}, {{338, 100}, -45}, {{376, 62}, -10}, {{155, 120}, 90}, {{230, 138}, 90},
    {{133, 58}, 50}, {{157, 83}, 70}, {{101, -93}, 150}, {{-77, -65}, 380}, {{-86, 11}, 300},
}};
// Mostly on the flank.
constexpr std::array<TuftPlace, 25> tuftsC{{
    {{267, 141}, 90}, {{105, 103}, 180}, {{229, 86}, 90}, {{367, 16}, 270}, {{422, -70}, 90},
    {{388, -114}, 90}, {{353, -149}, 40}, {{254, -153}, 90}, {{157, 60}, 90}, {{232, 36}, 100},
    {{292, 72}, 22}, {{313, 36}, 90}, {{341, -25}, 300}, {{341, -70}, 90}, {{304, -136}, 210},
    {{264, -1}, 90}, {{165, 11}, 360}, {{130, -29}, 320}, {{220, -21}, 90}, {{276, -46}, 240},
    {{177, -66}, 50}, {{240, -69}, 90}, {{304, -90}, 10}, {{165, -105}, 90}, {{234, -109}, 190},
}};
// clang-format on

struct Group {
    std::string_view picture;
    std::span<const TuftPlace> places;
    bool thick;
};

// The order matters: the tufts are stored group by group, and holdStill finds the second group by
// skipping the size of the first. Where tufts overlap, firstUnder also takes the earlier group
// first.
constexpr std::array<Group, 3> groups{{
    {.picture = "phase2shiphaircut_partical01.png", .places = tuftsA, .thick = false},
    {.picture = "phase2shiphaircut_partical02.png", .places = tuftsB, .thick = true},
    {.picture = "phase2shiphaircut_partical03.png", .places = tuftsC, .thick = true},
}};

// The tufts of the second group that lie against the head, by their index in it.
constexpr std::array<std::size_t, 4> besideHead{0, 1, 18, 19};
constexpr float highOnTheSheep = 101;

constexpr Size tuftReach{50 * fx, 50 * fy};
constexpr int cutTuftZ = 10;

void follow(CCSkeletonSprite& wool, bool on) {
    wool.CanUpdatePosition(on);
    wool.CanUpdateRotation(on);
}

} // namespace

Fleece::Fleece(Skeleton& sheep) {
    for (const Group& group : groups) {
        for (const auto& [offset, rotation] : group.places) {
            // Each tuft hangs on the bone "face", even those on the flank, so all of them would
            // nod with the head until holdStill lets the thick ones go.
            CCSkeletonSprite& wool = CCSkeletonSprite::create(group.picture, sheep);
            wool.AttachBone("face", offset, {0.15F, 0.15F}, rotation);
            tufts.push_back({.wool = &wool, .thick = group.thick});
        }
    }
}

void Fleece::holdStill() {
    for (const Tuft& tuft : tufts) {
        if (tuft.thick) {
            follow(*tuft.wool, false);
        }
    }
    for (const std::size_t index : besideHead) {
        // Index 18 of the second group is tuft 10 + 18 = 28 in the whole list.
        CCSkeletonSprite& wool = *tufts[tuftsA.size() + index].wool;
        // The height is read as the tufts stand at this moment. The first of the four that is high
        // enough follows the head again and the search ends. If none is, all the thick tufts stay
        // still.
        if (wool.position().y >= highOnTheSheep) {
            follow(wool, true);
            break;
        }
    }
}

Fleece::Tuft* Fleece::firstUnder(const Rect& blade, const Node& layer) {
    for (Tuft& tuft : tufts) {
        if (!tuft.isCut && Rect::around(tuft.wool->positionIn(layer), tuftReach).meets(blade)) {
            // The pointer leads into the vector, which is filled in the constructor and doesn't
            // grow afterwards, so it stays valid as long as the fleece.
            return &tuft;
        }
    }
    return nullptr;
}

void Fleece::cut(Tuft& tuft) {
    // The place is read before the tuft moves, because both the hop and the drop start from it: up
    // by 60 design units, then straight down at the same x.
    const Vec2 from = tuft.wool->position();
    const float depth = static_cast<float>(30 + dice().below(71)) * fy + I5_Width;
    tuft.isCut = true;
    // The bone has to let go of the position first, or it would work against the fall.
    tuft.wool->CanUpdatePosition(false);
    tuft.wool->run(moveTo(0.3F, from + DesignPoint{0, 60}), moveTo(0.2F, Vec2{from.x, -depth}));
    tuft.wool->setZ(cutTuftZ);
    // The count goes up without looking at isCut, so the caller must pass an uncut tuft, as
    // firstUnder supplies. A tuft counted twice would upset isShorn, which compares for equality.
    ++cuts;
}

} // namespace pasture
