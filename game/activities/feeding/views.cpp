// The table of animals and the table of views.
#include "game/activities/feeding/views.h"

#include "engine/base/log.h"

namespace pasture::feeding {
namespace {

constexpr IdleOrder usualOrder{&Clips::ideal, &Clips::idealEB, &Clips::right, &Clips::idealEB,
                               &Clips::ideal, &Clips::Up,      &Clips::ideal, &Clips::idealEB,
                               &Clips::left,  &Clips::ideal,   &Clips::ideal};
constexpr IdleOrder rabbitOrder{&Clips::ideal,   &Clips::ideal, &Clips::right, &Clips::ideal,
                                &Clips::idealEB, &Clips::Up,    &Clips::ideal, &Clips::idealEB,
                                &Clips::ideal,   &Clips::left,  &Clips::ideal};

constexpr Species cow{
    .skeleton = "foodCow",
    .clips = {.ideal = "Ideal",
              .idealEB = "Ideal_EB",
              .opening = "Ideal_EB",
              .Up = "Happy_look_up",
              .Down = "Happy_look_down",
              .left = "Happy_look_left",
              .right = "Ideal_tail_up",
              .eating1 = "Eat3"},
    .idleOrder = usualOrder,
    .shadowOffset = {25, 20},
};
constexpr Species dog{
    .skeleton = "dog",
    .clips = {.ideal = "idle",
              .idealEB = "idle_EB",
              .opening = "idle_EB",
              .Up = "left_up",
              .Down = "left_down",
              .left = "left",
              .right = "right",
              .eating1 = "eat"},
    .idleOrder = usualOrder,
    .IdleFactor = 0.97F,
    .shadowScale = {0.5F, 1},
    .shadowOffset = {25, 20},
};
constexpr Species sheep{
    .skeleton = "Sheep",
    .clips = {.ideal = "ideal",
              .idealEB = "ideal with blinks",
              .opening = "ideal with blinks",
              .Up = "ideal looking top",
              .Down = "ideal looking down",
              .left = "normal_idle_left",
              .right = "normal_idle_right",
              .eating1 = "Eat"},
    .idleOrder = usualOrder,
    .IdleFactor = 0.53F,
    .shadowScale = {0.8F, 0.8F},
    .shadowOffset = {0, 20},
};
constexpr Species cat{
    .skeleton = "Character_2",
    .clips = {.ideal = "Idle",
              .idealEB = "Idle_EB",
              .opening = "Happy_EB",
              .Up = "Left_up",
              .Down = "Left_down",
              .left = "Left",
              .right = "Right",
              .eating1 = "Eat"},
    .idleOrder = usualOrder,
    .shadowScale = {0, 0},
    .shadowOffset = {0, 20},
};
constexpr Species rabbit{
    .skeleton = "Rabbit",
    .clips = {.ideal = "idle",
              .idealEB = "idle_iblink",
              .opening = "idle_iblink",
              .Up = "looking_left_side",
              .Down = "idle_iblink_down",
              .left = "looking_left_side",
              .right = "looking_right_side",
              .eating1 = "Eat"},
    .idleOrder = rabbitOrder,
    .IdleFactor = 1.05F,
    .shadowScale = {0.6F, 2},
    .shadowOffset = {0, 40},
};
// The donkey stands mirrored, so its left and right are crossed.
constexpr Species donkey{
    .skeleton = "Donkey",
    .clips = {.ideal = "idle_stand",
              .idealEB = "idle_stand_iblink",
              .opening = "idle_stand_iblink",
              .Up = "idle_stand_right_view",
              .Down = "idle_stand_right_view",
              .left = "idle_stand_right_view",
              .right = "idle_stand_left_view",
              .eating1 = "Eating_Cap"},
    .idleOrder = usualOrder,
    .IdleFactor = 0.93F,
    .shadowScale = {0.65F, 1},
    .shadowOffset = {-15, 10},
};

constexpr Appetite dogAppetite{.chews = 5, .firstBiteAfter = 0.4F, .secondsPerBite = 1.33F, .rise = 15};
constexpr Appetite sheepAppetite{.chews = 5, .firstBiteAfter = 0.25F, .secondsPerBite = 0.8F};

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

const View& viewNumbered(int number) {
    for (const View& view : views) {
        if (view.number == number) {
            return view;
        }
    }
    logWarning("There is no feeding view %d", number);
    return views.front();
}

} // namespace pasture::feeding
