// Builds the fishing scene: the angler with his tackle, the bar, and the first fish.
#include "engine/scene/particles.h"
#include "game/activities/fishing/fishing.h"
#include "game/activities/fishing/lake.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/ui/motions.h"
#include "game/ui/skeleton_sprite.h"

namespace pasture {
namespace {

// Places the lake first and then the angler, the hand and the bar on top, and starts the timers
// that release fish and test for a catch. Hidden markers link the tackle: one sits on the rod's
// bone, one at the end of the line and one on the hook. The play reads their positions in every
// update, so addFisherman() has to set all of them before the first frame.
constexpr const char* markerPicture = "blue_bubble.png";

// The point is in the parent's own coordinates, so the marker follows when the parent moves or
// stretches. It is there to be measured and not to be seen.
Node& addMarker(Sprite& parent, Vec2 point) {
    Sprite& marker = placeOn(parent, markerPicture, attachedAt(point));
    marker.setVisible(false);
    return marker;
}

} // namespace

void phase1_view4Fish::init() {
    sendScreenView("fishview");
    demoClass::ZUNPromotion_HideMoreButton();
    addPanel();
    SetKeypadON();
    scheduleOnce(&Self::Touch_active, 4);
    I5_Height = I5_Width;
    centreLayoutBox();

    addLake(*this);
    run(delay(0.3F), CCSoundAction::create("IT'S FISHING TIUE ON A BRIGHT SUNNY DAY .mp3", 2.8F), delay(0.5F),
        CCSoundAction::create("LET'S CATCH THE FISH .mp3", 1.59F));
    addFisherman();
    hand = &place("Indication_Hand.png",
                  {.at = {800, 500}, .scale = meanScale * 0.7F, .z = 100, .anchor = {0, 1}});
    hand->run(forever(pulse(0.3F, meanScale * 0.6F, meanScale * 0.7F)));
    addProgressBar();
    place(make<Particles>("Bubble_Underwater.plist"), {.at = {413, 101}, .z = 5});

    // The timer below first fires after its 3 seconds, so this call makes the first release at
    // once.
    generate_fish();
    schedule(&Self::generate_fish, {.interval = 3});
    schedule(&Self::Intersect_Fish);
    place("phase4view1_iphonefront-water.png", fullScreen(2));
}

void phase1_view4Fish::addFisherman() {
    fisherman = &placeSkeleton("fisherman", 0.55F, {.at = {810, 372}, .scale = mirrored(axisScale), .z = 10});
    // Needs `fisherman`, which is set just above.
    Random_expression();
    printAllAnimationList(*fisherman);

    CCSkeletonSprite& tip = CCSkeletonSprite::create(markerPicture, *fisherman);
    tip.AttachBone("fishing rope", {170, 0}, {-1.5F, -1.5F}, 0);
    tip.setOpacity(0);
    rodTip = &tip;

    // Anchored at its top edge, the line grows downwards when its y scale rises, and takes the
    // marker at its lower end along.
    line =
        &place("phase4view1_rope.png", {.at = {299, 300}, .scale = lineAtRest, .z = 2, .anchor = {0.95F, 1}});
    lineEnd = &addMarker(*line, {0.1F * line->size().width, 0});
    hook = &place("phase4view1_huke.png", {.at = {279, 101}, .scale = meanScale, .anchor = {0.3F, 0.9F}});
    catchPoint = &addMarker(*hook, {30, 19});
}

void phase1_view4Fish::addProgressBar() {
    Sprite& progressFrame =
        place("phase4view1_Progress-Bar-01.png", {.at = {62, 430}, .offset = towardsLeftEdge, .z = 3});
    progressIcon = &place("phase4view1_Progress-Bar-03.png",
                          {.at = {65, 277}, .offset = towardsLeftEdge, .scale = meanScale, .z = 3});
    progress =
        &placeOn(progressFrame, make<ProgressBar>("phase4view1_Progress-Bar-02.png"), attachedAt({19, 135}));
    // A midpoint at the bottom and a change in y alone make the bar fill upwards at full width.
    progress->setMidpoint({0, 0});
    progress->setChangeRate({0, 1});
}

// Plays a fixed order of ten clips and calls itself again after 14 seconds. Clearing the tracks
// first ends the reeling clip, which is why touchEnded() and reelIn() bring this call forward.
void phase1_view4Fish::Random_expression() {
    constexpr std::string_view waits = "ideal";
    constexpr std::string_view blinks = "ideal with blinks";
    fisherman->clearTracks();
    fisherman->queue({waits, blinks, waits, blinks, waits, waits, blinks, waits, blinks, waits});
    rescheduleOnce(&Self::Random_expression, 14);
}

} // namespace pasture
