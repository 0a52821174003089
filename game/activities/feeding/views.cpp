// The table of animals and the table of views.
#include "game/activities/feeding/views.h"

#include "engine/base/log.h"

namespace pasture::feeding {
namespace {

// These are pointers to members, not clip names: an order made of them fits any species, and
// `Ideal_Animation` looks up the real name in that species' `Clips`.
constexpr auto ideal = &Clips::stranim_ideal;
constexpr auto idealEB = &Clips::stranim_idealEB;
constexpr auto Up = &Clips::stranim_Up;
constexpr auto left = &Clips::stranim_left;
constexpr auto right = &Clips::stranim_right;

// For the cow, the queue after the opening clip begins Ideal, Ideal_EB, Ideal_tail_up, Ideal_EB.
// The look down is in neither order; it plays only when the bottom food is picked.
constexpr IdleOrder usualOrder{ideal, idealEB, right, idealEB, ideal, Up, ideal, idealEB, left, ideal, ideal};
// Needs exactly as many steps as the usual order, since `IdleOrder` has a fixed size of 11; a
// missing one would leave a null member pointer.
constexpr IdleOrder rabbitOrder{ideal, ideal, right, ideal, idealEB, Up, ideal, idealEB, ideal, left, ideal};

// The fields are roles, not descriptions: the cow's right look is in fact a raised tail. With the
// default factor its idle queue restarts every 16.7 seconds.
constexpr Species cow{
    .skeleton = "foodCow",
    .clips = {.stranim_ideal = "Ideal",
              .stranim_idealEB = "Ideal_EB",
              .opening = "Ideal_EB",
              .stranim_Up = "Happy_look_up",
              .stranim_Down = "Happy_look_down",
              .stranim_left = "Happy_look_left",
              .stranim_right = "Ideal_tail_up",
              .stranim_eating1 = "Eat3"},
    .idleOrder = usualOrder,
    .shadowOffset = {25, 20},
};
// Serves views 2 and 4, which differ in load scale and position. The factor 0.97 restarts the idle
// queue after about 16.2 seconds, so it has to be retuned if the clips or their order change.
constexpr Species dog{
    .skeleton = "dog",
    .clips = {.stranim_ideal = "idle",
              .stranim_idealEB = "idle_EB",
              .opening = "idle_EB",
              .stranim_Up = "left_up",
              .stranim_Down = "left_down",
              .stranim_left = "left",
              .stranim_right = "right",
              .stranim_eating1 = "eat"},
    .idleOrder = usualOrder,
    .IdleFactor = 0.97F,
    .shadowScale = {0.5F, 1},
    .shadowOffset = {25, 20},
};
// The clip names must match the skeleton's own, blanks included. The low factor also shortens the
// pause after a meal: 0.25 × 0.53 is about 0.13 seconds.
constexpr Species sheep{
    .skeleton = "Sheep",
    .clips = {.stranim_ideal = "ideal",
              .stranim_idealEB = "ideal with blinks",
              .opening = "ideal with blinks",
              .stranim_Up = "ideal looking top",
              .stranim_Down = "ideal looking down",
              .stranim_left = "normal_idle_left",
              .stranim_right = "normal_idle_right",
              .stranim_eating1 = "Eat"},
    .idleOrder = usualOrder,
    .IdleFactor = 0.53F,
    .shadowScale = {0.8F, 0.8F},
    .shadowOffset = {0, 20},
};
// The only species whose opening clip is not its `stranim_idealEB`, so the happy clip plays once
// at the start of each idle round. A shadow scale of zero makes the shared shadow picture vanish.
constexpr Species cat{
    .skeleton = "Character_2",
    .clips = {.stranim_ideal = "Idle",
              .stranim_idealEB = "Idle_EB",
              .opening = "Happy_EB",
              .stranim_Up = "Left_up",
              .stranim_Down = "Left_down",
              .stranim_left = "Left",
              .stranim_right = "Right",
              .stranim_eating1 = "Eat"},
    .idleOrder = usualOrder,
    .shadowScale = {0, 0},
    .shadowOffset = {0, 20},
};
// Up and left share one clip, so picking any of slots 1 to 4 gives the same look; only slot 5
// differs.
constexpr Species rabbit{
    .skeleton = "Rabbit",
    .clips = {.stranim_ideal = "idle",
              .stranim_idealEB = "idle_iblink",
              .opening = "idle_iblink",
              .stranim_Up = "looking_left_side",
              .stranim_Down = "idle_iblink_down",
              .stranim_left = "looking_left_side",
              .stranim_right = "looking_right_side",
              .stranim_eating1 = "Eat"},
    .idleOrder = rabbitOrder,
    .IdleFactor = 1.05F,
    .shadowScale = {0.6F, 2},
    .shadowOffset = {0, 40},
};
// The donkey stands mirrored, so its left and right are crossed.
constexpr Species donkey{
    .skeleton = "Donkey",
    .clips = {.stranim_ideal = "idle_stand",
              .stranim_idealEB = "idle_stand_iblink",
              .opening = "idle_stand_iblink",
              .stranim_Up = "idle_stand_right_view",
              .stranim_Down = "idle_stand_right_view",
              .stranim_left = "idle_stand_right_view",
              .stranim_right = "idle_stand_left_view",
              .stranim_eating1 = "Eating_Cap"},
    .idleOrder = usualOrder,
    .IdleFactor = 0.93F,
    .shadowScale = {0.65F, 1},
    .shadowOffset = {-15, 10},
};

// A dog's meal lasts five picture frames of 1.33 seconds, 6.65 in all, without the wait before the
// first bite. The default four nibbles of 15 lift the food by 60 units, just the drop at which
// most dog foods start below the mouth.
constexpr Appetite dogAppetite{.chews = 5, .firstBiteAfter = 0.4F, .secondsPerBite = 1.33F, .rise = 15};
constexpr Appetite sheepAppetite{.chews = 5, .firstBiteAfter = 0.25F, .secondsPerBite = 0.8F};

// Views are found by `number`, not by position, but the first entry is also the fallback. Each
// view has its own copy of its species. In views 7 and 8 the panel is on the right and the animal
// is mirrored, which puts the mouth to the right of the feet, towards the food. The cow's three
// nibbles of 20 lift its food by 60 units.
constexpr std::array views{
    View{.number = 1,
         .animal = cow,
         .loadScale = 0.42F,
         .feet = {580, 138},
         .mouth = {335, 375},
         .appetite = {.chews = 2, .firstBiteAfter = 0.75F, .secondsPerBite = 0.5F, .nibbles = 3},
         .insects = InsectFlight{.fromLeft = 400, .fromRight = 250}},
    View{.number = 2,
         .animal = dog,
         .feet = {518, 115},
         .mouth = {485, 345},
         .appetite = dogAppetite,
         .FoodType = Diet::DogFood,
         .hub = 2},
    View{.number = 3,
         .animal = sheep,
         .loadScale = 1.25F,
         .feet = {638, 155},
         .mouth = {355, 355},
         .appetite = sheepAppetite,
         .insects = InsectFlight{.fromLeft = 500, .fromRight = 300}},
    View{.number = 4,
         .animal = dog,
         .loadScale = 0.9F,
         .feet = {512, 192},
         .mouth = {485, 400},
         .appetite = dogAppetite,
         .FoodType = Diet::DogFood},
    View{.number = 5,
         .animal = cat,
         .loadScale = 1.35F,
         .feet = {544, 90},
         .mouth = {425, 305},
         .appetite = {.chews = 3, .firstBiteAfter = 0.25F, .secondsPerBite = 0.6F}},
    View{.number = 6,
         .animal = rabbit,
         .loadScale = 0.4F,
         .feet = {540, 110},
         .mirrored = true,
         .mouth = {540, 385},
         .appetite = {.chews = 2, .firstBiteAfter = 0.25F, .secondsPerBite = 0.4F}},
    View{.number = 7,
         .animal = donkey,
         .loadScale = 0.33F,
         .feet = {432, 120},
         .mirrored = true,
         .mouth = {630, 380},
         .appetite = {.chews = 5, .firstBiteAfter = 0.5F, .secondsPerBite = 1.4F},
         .PanelDirection = Side::Right},
    View{.number = 8,
         .animal = sheep,
         .loadScale = 1.35F,
         .feet = {375, 155},
         .mirrored = true,
         .mouth = {675, 365},
         .appetite = sheepAppetite,
         .PanelDirection = Side::Right},
};

} // namespace

// The result refers into the constant table, so it stays good for the whole run; the scene and the
// animal both keep such references.
const View& viewNumbered(int number) {
    for (const View& view : views) {
        if (view.number == number) {
            return view;
        }
    }
    // A wrong number is reported but does not stop the game: number 9 gives the cow of view 1.
    logWarning("There is no feeding view %d", number);
    return views.front();
}

} // namespace pasture::feeding
