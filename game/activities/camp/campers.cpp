// The children's and the sun's habits.
#include "game/activities/camp/campers.h"

#include "game/ui/habits.h"
#include "game/ui/timed_actions.h"

namespace pasture {
namespace {

// Brings the two children on and switches them between an idle loop and short performances.
// arrive() has to come first, since the other methods use the skeletons that it stores. perform()
// breaks off what the children are doing, and idleAfter() leads them back to idling after a wait.
constexpr IdleHabits boyHabits{
    .idle = "Ideal",
    .blink = "Ideal_EB",
    .looks = {"Lookaround_Up", "Lookaround_Down", "Lookaround_Left", "Ideal_Happy"},
};

Skeleton& addChild(Node& camp, std::string_view name, const Placement& placement) {
    Skeleton& child = placeOn(camp, make<Skeleton>(name, 0.6F), placement);
    placeOn(child, "phase1_lvl_Boy_shadow.png", attachedAt({5, -2}, -1));
    return child;
}

} // namespace

void Campers::arrive(Node& camp, const Placement& boyStands, const Placement& girlStands) {
    boy = &addChild(camp, "boy02", boyStands);
    girl = &addChild(camp, "Girl02_New", girlStands);
    boy->run(delay(0.1F), startIdling(*boy, boyHabits));
    // A later start than the boy's, so that the two do not move in step.
    girl->run(delay(0.3F), startIdling(*girl, habits::girl));
}

void Campers::watch() {
    perform("Lookaround_Left", "Lookaround_Right");
    // Asks for the idle loop itself, whereas clap() leaves that to its caller.
    idleAfter(2);
}

void Campers::clap() {
    perform("Claping", "Claping");
    // The camp plays it: whatever runs on a child is stopped when its idle loop starts over.
    boy->parent()->run(CCSoundAction::create("4. BOY CLAP 2.mp3", 1.3F));
}

void Campers::jump() {
    perform("Jump_happy", "Jump_happy");
}

void Campers::idleAfter(float seconds) {
    boy->run(delay(seconds), startIdling(*boy, boyHabits));
    girl->run(delay(seconds), startIdling(*girl, habits::girl));
}

void Campers::perform(std::string_view boyClip, std::string_view girlClip) {
    // Clips still waiting from the idle loop would otherwise play before this one.
    boy->clearTracks();
    boy->queue(boyClip);
    girl->clearTracks();
    girl->queue(girlClip);
}

void addSun(Node& camp, const Placement& placement) {
    // The sun stands apart from the children: it idles from the start and takes no part in their
    // performances.
    Skeleton& sun = placeOn(camp, make<Skeleton>("Sun", 0.7F), placement);
    sun.run(delay(0.1F), startIdling(sun, habits::sun));
}

} // namespace pasture
