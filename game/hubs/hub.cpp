// The hubs' cast and the way into an activity.
#include "game/hubs/hub.h"

#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/hubs/chapter_bar.h"
#include "game/ui/motions.h"
#include "game/ui/particle_setup.h"

namespace pasture {

// A hub sets its chapter first, adds its bar and particle layer, casts its characters and
// schedules the promotions last. Afterwards a tap makes a character react, or opens an activity:
// touch goes off, the bar shuts down, a burst shows, and one second later the scene is replaced.
// The activity's number waits out that second in the global RunningPhase. Leaving dereferences
// both layers, which start as null, so they must have been added by then.
void Hub::openChapter(int chapter) {
    isMainScreen = false;
    audio().stopAllEffects();
    Running_Level = chapter;
    LevelScreen_NO = chapter;
}

void Hub::addChapterBar(int z) {
    chapterBar = &add(LevelScreen::create(), z);
}

void Hub::addParticleLayer(int z) {
    particleLayer = &add(ParticleSetup::create(), z);
}

void Hub::schedulePromotions() {
    scheduleOnce(&Hub::show_more, 1);
    scheduleOnce(&Hub::callFullAd, 1.5F);
}

void Hub::show_more() {
    demoClass::ZUNPromotion_ShowMoreButton();
}

void Hub::callFullAd() {
    demoClass::ShowFullScreenAd();
}

Character Hub::cast(const Role& role) {
    Skeleton& skeleton = placeSkeleton(role.skeleton, role.loadScale, role.placement);
    if (!role.shadow.file.empty()) {
        placeOn(skeleton, role.shadow.file, attachedAt(role.shadow.offset, -1));
    }
    if (role.habits) {
        skeleton.run(delay(role.idleStart), startIdling(skeleton, *role.habits));
    }
    return {&skeleton, &role};
}

void Hub::react(const Character& character) {
    Skeleton& skeleton = *character.node;
    const Role& role = *character.role;
    skeleton.setOpacity(OpacityFlag::Busy);
    skeleton.clearTracks();
    // The idle loop is stopped before the new sequence is run; in the other order this call would
    // stop that sequence too.
    skeleton.stopAllActions();
    skeleton.queue(role.reaction);
    skeleton.run(rearm(role.reactionSeconds), startIdling(skeleton, *role.habits));
}

void Hub::beginLeaving(Vec2 burstPoint) {
    setTouchEnabled(false);
    chapterBar->shutDown();
    particleLayer->ShowParticle(false, burstPoint, 0.1F);
}

void Hub::openActivity(int number, Vec2 burstPoint) {
    beginLeaving(burstPoint);
    RunningPhase = number;
    scheduleOnce(&Hub::replaceScene, 1);
}

void Hub::replaceScene() {
    demoClass::ZUNPromotion_HideMoreButton();
    soundEnable = false;
    routes::fadeTo(routes::activity(RunningPhase));
}

} // namespace pasture
