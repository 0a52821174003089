// The hubs' cast, clouds and the way into an activity.
#include "game/hubs/hub.h"

#include "game/app/demo_class.h"
#include "game/app/globals.h"
#include "game/app/routes.h"
#include "game/hubs/chapter_bar.h"
#include "game/ui/motions.h"
#include "game/ui/particle_setup.h"

namespace pasture {
namespace {

struct CloudDrift {
    DesignPoint start;
    float entryX;
    float seconds;
    float rest;
    bool small = false;
};

constexpr float cloudExitX = 1200;
constexpr std::array<CloudDrift, 5> cloudDrifts{{
    {.start = {248, 658}, .entryX = -50, .seconds = 50, .rest = 0, .small = true},
    {.start = {420, 708}, .entryX = -150, .seconds = 20, .rest = 5},
    {.start = {844, 691}, .entryX = -150, .seconds = 20, .rest = 2},
    {.start = {-150, 706}, .entryX = -150, .seconds = 27, .rest = 2},
    {.start = {-150, 640}, .entryX = -150, .seconds = 33, .rest = 2, .small = true},
}};

} // namespace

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

std::vector<Sprite*> Hub::addClouds(int z, std::optional<float> smallScale) {
    std::vector<Sprite*> clouds;
    for (const CloudDrift& drift : cloudDrifts) {
        const float size = drift.small ? smallScale.value_or(1) : 1;
        const Vec2 scaleOnReturn = smallScale ? meanScale * size : axisScale;
        Sprite& cloud = place("cloud.png", {.at = drift.start, .scale = axisScale * size, .z = z});
        cloud.run(forever(moveTo(drift.seconds, DesignPoint{cloudExitX, drift.start.y}), fadeOut(0.1F),
                          moveTo(0.1F, DesignPoint{drift.entryX, drift.start.y}), fadeIn(0.1F),
                          scaleTo(0, scaleOnReturn), delay(drift.rest)));
        clouds.push_back(&cloud);
    }
    return clouds;
}

bool Hub::isArmedAt(const Node& node, Vec2 point) {
    return node.opacity() == OpacityFlag::Armed && node.box().holds(point);
}

void Hub::react(const Character& character) {
    Skeleton& skeleton = *character.node;
    const Role& role = *character.role;
    skeleton.setOpacity(OpacityFlag::Busy);
    skeleton.clearTracks();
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
