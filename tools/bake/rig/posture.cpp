// Picks looks, follows a posture down the chain of parents, and bends limbs towards their targets.
#include "tools/bake/rig/posture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake::rig {
namespace {

using engine::Vec2;

// Works out which look of a part can be seen and where the part stands, and changes a Posture by
// picking looks or bending limbs. asDrawn makes one PartState for each part in the puppet's order,
// so one index serves both lists. visibleLook and placeOf climb the parents up to Puppet::ground
// and change nothing, while show and bend write to the state. bend reads places through placeOf,
// so the limb's parents and its target must be posed before it runs.
struct StandIn {
    std::string_view wanted;
    std::string_view shown;
};
constexpr std::array<StandIn, 3> standIns{{{"happy", "closed"}, {"wince", "closed"}, {"oh", "open"}}};

bool showLook(const Part& part, std::string_view name, PartState& state) {
    const auto look = std::ranges::find(part.looks, name, &Look::name);
    if (look != part.looks.end()) {
        state.look = look - part.looks.begin();
        state.hidden = false;
    }
    return look != part.looks.end();
}

float headingOf(Vec2 v) {
    return std::atan2(v.y, v.x) / engine::radians(1);
}

float lengthOf(Vec2 v) {
    return std::hypot(v.x, v.y);
}

// In the triangle with these sides, the angle opposite the third; flat if the sides cannot meet.
float angleBetween(float side1, float side2, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give 90 degrees. Clamping leaves a limb
    // straight when its target is too far away, and a side of length zero ends up as 0 degrees.
    const float cosine = (side1 * side1 + side2 * side2 - opposite * opposite) / (2 * side1 * side2);
    return std::isfinite(cosine) ? std::acos(std::clamp(cosine, -1.0F, 1.0F)) / engine::radians(1) : 0;
}

} // namespace

Posture asDrawn(const Puppet& puppet) {
    Posture posture;
    for (const Part& part : puppet.parts) {
        posture.push_back({.hidden = part.hidden});
    }
    return posture;
}

std::optional<std::size_t> visibleLook(const Puppet& puppet, const Posture& posture, std::size_t part) {
    for (std::size_t link = part; link != Puppet::ground; link = puppet.parts[link].parent) {
        const std::vector<std::string>& wanted = puppet.parts[link].shownWith;
        const std::size_t parent = puppet.parts[link].parent;
        const std::vector<Look>& offered = puppet.parts[parent].looks;
        // A part suits if it asks for no look, if its parent offers none, or if the parent's
        // current look is on its list. One link that is hidden or unsuited hides all that hangs
        // from it.
        const bool suits = wanted.empty() || offered.empty() ||
                           std::ranges::count(wanted, offered[posture[parent].look].name) > 0;
        if (posture[link].hidden || !suits) {
            return std::nullopt;
        }
    }
    const std::vector<Look>& looks = puppet.parts[part].looks;
    const bool drawn = !looks.empty() && looks[posture[part].look].image.width > 0;
    return drawn ? std::optional(posture[part].look) : std::nullopt;
}

engine::Transform placeOf(const Puppet& puppet, const Posture& posture, std::size_t part) {
    if (part == Puppet::ground) {
        return {};
    }
    float angle = 0;
    Vec2 scale{1, 1};
    for (std::size_t link = part; link != Puppet::ground; link = puppet.parts[link].parent) {
        // Turns add up, 30 under 15 making 45, and scales multiply apart from them, so a stretched
        // parent does not skew a turned child.
        angle += engine::radians(posture[link].rotation);
        scale = {scale.x * posture[link].scale.x, scale.y * posture[link].scale.y};
    }
    const Vec2 origin = placeOf(puppet, posture, puppet.parts[part].parent)
                            .apply(puppet.offsetInParent(part) + posture[part].shift);
    return {.a = std::cos(angle) * scale.x,
            .b = std::sin(angle) * scale.x,
            .c = -std::sin(angle) * scale.y,
            .d = std::cos(angle) * scale.y,
            .tx = origin.x,
            .ty = origin.y};
}

bool show(const Part& part, std::span<const std::string> choices, PartState& state) {
    for (const std::string& choice : choices) {
        // Looks are tried before the switch words, so a look that is itself named on wins. A dash
        // counts as success and leaves the state alone.
        if (showLook(part, choice, state) || choice == "-") {
            return true;
        }
        if (choice == "on" || choice == "off") {
            state.hidden = choice == "off";
            return true;
        }
    }
    return std::ranges::any_of(choices, [&](const std::string& choice) {
        const auto* const standIn = std::ranges::find(standIns, choice, &StandIn::wanted);
        return standIn != standIns.end() && showLook(part, standIn->shown, state);
    });
}

// Solved in the space of the limb's parent. The joint keeps to the side on which it was drawn.
void bend(const Puppet& puppet, const Limb& limb, Posture& posture) {
    const auto intoParent = placeOf(puppet, posture, puppet.parts[limb.upper].parent).inverse();
    if (!intoParent) {
        return;
    }
    const Vec2 target = intoParent->apply(placeOf(puppet, posture, limb.target).apply(Vec2{}));
    const Vec2 span = target - puppet.offsetInParent(limb.upper) - posture[limb.upper].shift;
    const Vec2 upper = puppet.offsetInParent(limb.lower);
    const Vec2 lower = puppet.parts[limb.target].pivot - puppet.parts[limb.lower].pivot;
    const float side = upper.x * lower.y - upper.y * lower.x > 0 ? 1 : -1;

    const float atTop = angleBetween(lengthOf(upper), lengthOf(span), lengthOf(lower));
    const float atJoint = angleBetween(lengthOf(upper), lengthOf(lower), lengthOf(span));
    posture[limb.upper].rotation = std::remainder(headingOf(span) - side * atTop - headingOf(upper), 360.0F);
    posture[limb.lower].rotation =
        std::remainder(side * (180 - atJoint) - headingOf(lower) + headingOf(upper), 360.0F);
}

} // namespace bake::rig
