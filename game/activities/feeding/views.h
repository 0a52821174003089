// The eight places in which an animal is fed: who eats there, what, and how fast.
#pragma once

#include "game/app/design.h"
#include "game/ui/insects.h"
#include "game/ui/side_panel.h"

#include <array>
#include <optional>
#include <string_view>

namespace pasture::feeding {

inline constexpr int slotCount = 5;

// The five foods on the panel. The number is the one in their pictures' names.
enum class Diet { Greens = 1, DogFood = 2 };

struct Clips {
    std::string_view stranim_ideal;
    std::string_view stranim_idealEB;
    // The first clip of the idle queue.
    std::string_view opening;
    std::string_view stranim_Up;
    std::string_view stranim_Down;
    std::string_view stranim_left;
    std::string_view stranim_right;
    std::string_view stranim_eating1;
};

// What follows the opening clip in the idle queue.
using IdleOrder = std::array<std::string_view Clips::*, 11>;

struct Species {
    std::string_view skeleton;
    Clips clips;
    IdleOrder idleOrder;
    float IdleFactor = 1;
    // The shadow, in the skeleton's own space.
    Vec2 shadowScale = unscaled;
    Vec2 shadowOffset;
};

struct Appetite {
    // How often the eating clip plays.
    int chews = 0;
    float firstBiteAfter = 0;
    float secondsPerBite = 0;
    // The food is nudged up into the mouth so many times, by so many design units.
    int nibbles = 4;
    float rise = 20;
};

struct View {
    int number = 0;
    Species animal;
    float loadScale = 1;
    DesignPoint feet;
    bool mirrored = false;
    DesignPoint mouth;
    Appetite appetite;
    Diet FoodType = Diet::Greens;
    Side PanelDirection = Side::Left;
    // The hub that the chapter bar is moved to.
    std::optional<int> hub;
    std::optional<InsectFlight> insects;
};

// A number that has no view gives the first.
[[nodiscard]] const View& viewNumbered(int number);

} // namespace pasture::feeding
