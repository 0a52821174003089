// The food's way through the pipes, and the walk to the trough.
#include "game/hubs/feed_machines.h"

#include "game/ui/timed_actions.h"

namespace pasture {

// Runs two feeding machines, one for the donkey and one for the horse, which share the code and
// differ in their diets. serve must name both animals before a tap is taken. A tap then goes from
// pour to walkToFood to Food_reset, the first step on a timer and the second at the end of the
// animal's walk. One flag, set in pour and cleared in Food_reset, covers both machines, so just
// one feeding runs at a time.
struct FeedMachines::Diet {
    DesignPoint feeder;
    std::string_view feederOff;
    std::string_view feederOn;
    const char* foodPictures;
    float foodScale;
    DesignPoint outlet;
    float scaleAtOutlet;
    // From the trough's points.
    DesignPoint landingShift;
    float walk;
    float eatingSeconds;
    float walkBackSeconds;
    std::array<std::string_view, 3> eatingClips;
    float secondBite;
};

namespace {

// The switch pictures carry each other's animal in their names.
constexpr FeedMachines::Diet donkeyDiet{.feeder = {671, 688},
                                        .feederOff = "ph2_lvl_horseoff.png",
                                        .feederOn = "ph2_lvl_horseon.png",
                                        .foodPictures = "ph2_lvl_Donkey_food%02d.png",
                                        .foodScale = 0.9F,
                                        .outlet = {533, 285},
                                        .scaleAtOutlet = 0.08F,
                                        .walk = -80,
                                        .eatingSeconds = 1.5F,
                                        .walkBackSeconds = 2.8F,
                                        .eatingClips = {"eating_start", "eating_loop", "eating_end"},
                                        .secondBite = 3.4F};
// The horse walks 60 to the right where the donkey walks 80 to the left. The shift drops its food
// 25 lower, so the first piece lands at {523, 154} and not at {523, 179}.
constexpr FeedMachines::Diet horseDiet{.feeder = {671, 644},
                                       .feederOff = "ph2_lvl_donkey_off.png",
                                       .feederOn = "ph2_lvl_donkey_on.png",
                                       .foodPictures = "ph2_lvl_hourse_food%02d.png",
                                       .foodScale = 1,
                                       .outlet = {536, 285},
                                       .scaleAtOutlet = 0.1F,
                                       .landingShift = {0, -25},
                                       .walk = 60,
                                       .eatingSeconds = 1.3F,
                                       .walkBackSeconds = 2.5F,
                                       .eatingClips = {"eat_start", "eat_loop_iblink", "eat_end"},
                                       .secondBite = 3.3F};

constexpr std::array<DesignPoint, 5> pipePoints{{{737, 642}, {737, 642}, {752, 634}, {759, 642}, {750, 629}}};
constexpr std::array<DesignPoint, 5> troughPoints{
    {{523, 179}, {545, 182}, {550, 192}, {545, 175}, {525, 170}}};
// Counted from the start of walkToFood. The walk takes 2.5 seconds, so the food starts to vanish
// 0.7 seconds after the animal arrives.
constexpr float firstBite = 3.2F;

} // namespace

// The pictures are added from back to front: first the pipes' backs, then the food, then the
// pipes' fronts. With another order the food would not look as if it lay inside the pipes.
FeedMachines::FeedMachines() : machines{{{&donkeyDiet}, {&horseDiet}}} {
    const auto fit = [this](std::string_view file, DesignPoint at, float size = 1) {
        return &placeOn(*this, file, {.at = at, .scale = meanScale * size});
    };
    fit("ph2_lvl_top_pipe.png", {744, 680});
    fit("ph2_lvl_pipe-down.png", {745, 511});
    for (Machine& machine : machines) {
        for (int i = 0; i < std::ssize(machine.food); ++i) {
            // The pictures are numbered from 1, hence the i + 1: the donkey's first is
            // ph2_lvl_Donkey_food01.png.
            machine.food[i] =
                fit(numbered(machine.diet->foodPictures, i + 1), pipePoints[i], machine.diet->foodScale);
        }
    }
    fit("ph2_lvl_top_pipe-up.png", {745, 680});
    fit("ph2_lvl_pipe-front.png", {745, 511});
    for (Machine& machine : machines) {
        machine.feeder = fit(machine.diet->feederOff, machine.diet->feeder);
    }
}

// The order must be that of the diets in the constructor, donkey first. Food_reset dereferences
// both eaters whichever machine ran, so neither may be left out.
void FeedMachines::serve(Character donkey, Character horse) {
    machines[0].eater = donkey;
    machines[1].eater = horse;
}

bool FeedMachines::tap(Vec2 point) {
    for (const Machine& machine : machines) {
        // While a feeding runs, a tap on a feeder is not taken and the caller gets false.
        if (!feedBusy && machine.feeder->box().holds(point)) {
            pour(machine);
            return true;
        }
    }
    return false;
}

// Sounds and timers run on the barn, so that they end when the child leaves it.
void FeedMachines::pour(const Machine& machine) {
    const Diet& diet = *machine.diet;
    feedBusy = true;
    audio().playEffect("machine switch on.mp3");
    parent()->run(delay(0.1F), CCSoundAction::create("machine start.mp3", 2.45F),
                  CCSoundAction::create("machine food out.mp3", 0.94F));
    machine.feeder->setImage(diet.feederOn);
    for (std::size_t i = 0; i < machine.food.size(); ++i) {
        // The pieces leave 0.1 seconds apart. They are hidden while they jump from the pipe to the
        // outlet and shrink, so the jump is not seen. The last one lands after 0.5 + 0.7 + 1 + 0.2
        // + 0.7 = 3.1 seconds, well before the animal arrives at 2.6 + 2.5 = 5.1.
        machine.food[i]->run(delay(0.1F * static_cast<float>(i + 1)), moveBy(0.7F, DesignPoint{0, -120}),
                             hide(), scaleTo(0, DS * diet.scaleAtOutlet), placeAt(diet.outlet), delay(1),
                             show(), scaleTo(0.2F, DS * 0.9F),
                             moveTo(0.7F, troughPoints[i] + diet.landingShift));
    }
    // The machine is an element of this object's own member, so the captured reference is good for
    // as long as the object is.
    parent()->after(2.6F, [this, &machine] { walkToFood(machine); });
}

void FeedMachines::walkToFood(const Machine& machine) {
    const Diet& diet = *machine.diet;
    Skeleton& animal = *machine.eater.node;
    machine.feeder->setImage(diet.feederOff);
    // The idling is cleared first, so that it cannot mix with the walking and eating clips queued
    // next.
    animal.stopAllActions();
    animal.clearTracks();
    animal.queue(
        {"Walk", "Walk", diet.eatingClips[0], diet.eatingClips[1], diet.eatingClips[2], "Walk", "Walk"});
    // The two moves cancel out, so the animal ends where it began, mirrored for the way back. The
    // reset comes after 2.5 + 1.5 + 2.8 = 6.8 seconds for the donkey and 6.3 for the horse. These
    // times have to be kept in step with the queued clips.
    animal.run(moveBy(2.5F, DesignPoint{diet.walk, 0}), delay(diet.eatingSeconds),
               scaleTo(0, mirrored(axisScale)), moveBy(diet.walkBackSeconds, DesignPoint{-diet.walk, 0}),
               scaleTo(0, meanScale), call(this, &FeedMachines::Food_reset));
    parent()->run(delay(firstBite), CCSoundAction::create("eating.mp3", 1.07F));
    for (std::size_t i = 0; i < machine.food.size(); ++i) {
        // The food goes in two bites: pieces 0, 2 and 4 at 3.2 seconds, then 1 and 3 at 3.4 for
        // the donkey or 3.3 for the horse.
        machine.food[i]->run(delay(i % 2 == 0 ? firstBite : diet.secondBite), hide());
    }
}

// Unlocks the feeders, puts the food back into the pipes and starts the idling again. It goes
// through both machines, so both animals need habits in their roles.
void FeedMachines::Food_reset() {
    feedBusy = false;
    for (const Machine& machine : machines) {
        for (std::size_t i = 0; i < machine.food.size(); ++i) {
            machine.food[i]->setVisible(true);
            machine.food[i]->setPosition(pipePoints[i]);
        }
        Skeleton& animal = *machine.eater.node;
        animal.setToSetupPose();
        animal.run(delay(0.1F), startIdling(animal, *machine.eater.role->habits));
    }
}

} // namespace pasture
