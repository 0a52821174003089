// The farm map's set-up, its walkers, and what a tap on the map does.
#include "game/hubs/farm_map.h"

#include "engine/scene/particles.h"
#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/hubs/farm_map_cast.h"
#include "game/hubs/loading_cover.h"
#include "game/ui/motions.h"
#include "game/ui/skeleton_sprite.h"
#include "game/ui/timed_actions.h"

#include <algorithm>

namespace pasture {

using namespace farmMap;

namespace {

// There and back for ever, turning round at each end.
void patrol(Skeleton& walker, std::string_view clip, float farX, float seconds) {
    // Place and scale are read once, before anything moves, so they must be set before the call.
    // The moves go to fixed points and the turns to fixed scales, so no error builds up over many
    // rounds.
    const Vec2 home = walker.position();
    const Vec2 outward = walker.scale();
    walker.play(clip, Loop::Yes);
    // The walker sets out facing as its role has it and is mirrored for the way back. A round
    // lasts twice the seconds plus 0.2 for the two turns: 34.2 for the bicycle.
    walker.run(forever(moveTo(seconds, {farX * fx, home.y}), scaleTo(0.1F, mirrored(outward)),
                       moveTo(seconds, home), scaleTo(0.1F, outward)));
}

void addExhaust(Skeleton& tractor, float secondsEachWay) {
    // As a child of the tractor, the smoke is mirrored along with it. Mirroring the smoke once
    // more as the tractor turns cancels that, and the second scaleTo undoes it for the next way
    // out. The timing rests on secondsEachWay being the same number that patrol was given.
    placeOn(tractor, make<Particles>("SilencerSmoke.plist"), attachedAt({71, 273}, 5))
        .run(delay(secondsEachWay), scaleTo(0, mirrored(unscaled)), delay(secondsEachWay),
             scaleTo(0, unscaled));
    placeOn(tractor, make<Particles>("DirtySmoke.plist"), attachedAt({95, 7}, 5)).setScale(0.65F);
    placeOn(tractor, make<Particles>("DirtySmoke.plist"), attachedAt({-90, 7}, 5)).setScale(0.85F);
}

} // namespace

void Phase01_Mainview::init() {
    loadingCover = &add(make<LoadingCover>(), -5);
    sendScreenView("Phase1_LevelScreen");
    openChapter(1);
    setTouchEnabled(true);
    audio().playEffect("village ambience.mp3", Loop::Yes);
    addParticleLayer(1000);
    addChapterBar(50);
    setSprites();
    // This comes before the next two calls because they follow the nodes that it stores: the
    // walkers and the fisherman.
    addCharacters();
    startWalkers();
    addFishingLine();
    centreLayoutBox();
    schedulePromotions();
}

void Phase01_Mainview::addCharacters() {
    cast(boyRole);
    for (const Role& role : duckRoles) {
        ducks.push_back(cast(role).node);
        // Every duck walks 1300 units in 26 seconds, so the flock keeps its spacing. The first
        // goes from 1247 to -53.
        patrol(*ducks.back(), "walk with blinsk", role.placement.at.x - 1300, 26);
    }
    cast(girlRole);
    fisherman = cast(fishermanRole);
    cycleGirl = cast(cycleGirlRole);
    redTractor = cast(tractorRole);
    horseRider = cast(riderRole);
    cast(sunRole);
    sheep = cast(sheepRole);
}

// Each walker's sound runs on the map itself, roughly while the walker is in view, so that a tap can end them
// all.
void Phase01_Mainview::startWalkers() {
    const auto bicycle = [](float seconds) { return CCSoundAction::create("bicycle sound.mp3", seconds); };
    patrol(*cycleGirl.node, "Cycling_EB", -400, 17);
    run(forever(delay(1), bicycle(8.6F), bicycle(3.75F), delay(6.5F), bicycle(8.6F), bicycle(3.75F)));

    const auto motor = [](float seconds) { return CCSoundAction::create("tractor 2.mp3", seconds); };
    patrol(*redTractor.node, "driving_EB", 1350, 17);
    addExhaust(*redTractor.node, 17);
    // The sound's round is 2 + 12.3 + 2 + 2.8 + 12.3 + 3 = 34.4 seconds, close to the tractor's
    // 34.2 there and back. Whoever changes the 17 above has to fit these pauses to it again.
    run(forever(delay(2), repeat(2, motor(6.15F)), motor(2), delay(2.8F), repeat(2, motor(6.15F)), delay(3)));

    const auto hooves = [](float seconds) { return CCSoundAction::create("horse walking.mp3", seconds); };
    patrol(*horseRider.node, "walk_EB", 1350, 20);
    // Here the round is about 40.5 seconds, against 40.2 for the rider.
    run(forever(delay(1), repeat(3, hooves(4.77F)), hooves(1.9F), delay(6.5F), repeat(3, hooves(4.77F)),
                delay(2.5F)));
}

void Phase01_Mainview::addFishingLine() {
    // This sprite is a marker that follows the rod's bone. At opacity 0 it is not seen; only its
    // position is used.
    CCSkeletonSprite& rodTip = CCSkeletonSprite::create("blue_bubble.png", *fisherman.node);
    rodTip.AttachBone("fishing rope", {77, 0}, {-1.5F, -1.5F}, 0);
    rodTip.followBone();
    rodTip.setOpacity(0);
    ropeAnchor = &rodTip;

    rope = &place("phase4view1_rope.png", {.scale = {fx, fy * 0.2F}, .z = 2, .anchor = {0.95F, 1}});
    rope->run(forever(jumpBy(5, {}, 5 * fy, 2)));
    hook = &place("phase4view1_huke.png", {.scale = meanScale * 0.6F, .z = 10, .anchor = {0.3F, 0.9F}});
    // The marker is a child of the rope, so it moves with it and tells where the hook belongs, at
    // half the rope's width and 0.7 of its height.
    hookMarker = &placeOn(*rope, "blue_bubble.png",
                          attachedAt({rope->size().width * 0.5F, rope->size().height * 0.7F}));
    hookMarker->setVisible(false);
    // The chapter bar cuts to the map without a fade, so even its first frame is seen.
    hangFishingLine();
}

void Phase01_Mainview::hangFishingLine() {
    // The rope goes first. The hook's marker hangs on it, so in the other order the hook would be
    // placed by the rope's old position. Both positions are converted to the map's own
    // coordinates, because the markers are children of other nodes.
    rope->setPosition(ropeAnchor->positionIn(*this));
    hook->setPosition(hookMarker->positionIn(*this));
}

void Phase01_Mainview::touchBegan(Vec2 point) {
    if (isMultiLanguagePopupOpen) {
        return;
    }
    // Poking a toy does not use up the tap: a cloud or duck in front of something else lets that
    // open as well.
    pokeToys(point);
    // The order settles overlaps: where the sheep and the tractor are both under the finger, the
    // sheep's activity opens.
    for (const Character& character : {horseRider, sheep, cycleGirl, redTractor, fisherman}) {
        if (character.node->box().holds(point)) {
            choose(character.role->activity, overHead(*character.node));
            return;
        }
    }
    // The fire and the tent are plain sprites without a role, so their activity numbers and burst
    // points are given here.
    if (isArmedAt(*unlitFire, point)) {
        choose(6, DesignPoint{913, 423});
    } else if (isArmedAt(*tent, point)) {
        choose(7, DesignPoint{928, 560});
    } else if (isArmedAt(*rhymesTree, point)) {
        chooseRhyme();
    }
}

void Phase01_Mainview::touchEnded(Vec2 point) {
    logDebug("POSX*%3.0f,POSY*%3.0f", point.x, point.y);
}

void Phase01_Mainview::pokeToys(Vec2 point) {
    for (Sprite* cloud : clouds) {
        if (cloud->box().holds(point)) {
            cloud->run(fadeTo(0.5F, 0));
        }
    }
    // A tap on one duck puts the whole flock into its cooling-down state, so the quack is not
    // started again until they are rearmed after 6 seconds.
    if (std::ranges::any_of(ducks, [point](const Skeleton* one) { return isArmedAt(*one, point); })) {
        for (Skeleton* one : ducks) {
            one->setOpacity(OpacityFlag::CoolingDown);
            one->run(rearm(6));
        }
        audio().playEffect("duck.mp3");
    }
}

void Phase01_Mainview::hush() {
    // The walkers' sounds are started by actions on the map. Those must end too, or the next one
    // due would break the silence. The walkers' own movements are actions on their nodes and go
    // on.
    stopAllActions();
    audio().stopAllEffects();
}

void Phase01_Mainview::choose(int activity, Vec2 burstPoint) {
    hush();
    // Played after hush, which would otherwise cut it off.
    audio().playEffect("particle 1.mp3");
    openActivity(activity, burstPoint);
}

void Phase01_Mainview::chooseRhyme() {
    demoClass::ZUNPromotion_HideMoreButton();
    hush();
    // The sing-along is a route, not a numbered activity, so this does not go through
    // openActivity. The cover is raised and leaving begins at once; the change of scene follows a
    // second later.
    loadingCover->showAt(2000);
    beginLeaving(DesignPoint{260, 589});
    scheduleOnce(&Phase01_Mainview::replace, 1);
}

void Phase01_Mainview::replace() {
    routes::fadeTo(routes::rhyme);
}

} // namespace pasture
