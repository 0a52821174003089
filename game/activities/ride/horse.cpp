// The clips and movements of the horse.
#include "game/activities/ride/horse.h"

#include "game/app/scene_layer.h"
#include "game/ui/motions.h"
#include "game/ui/timed_actions.h"

namespace pasture::ride {
namespace {

constexpr float groundY = Horse::start.y * fy;
constexpr float jumpHeight = 100 * fy;
constexpr float jumpSeconds = 1.2666F;
// How long the clips queued by idealanimation are let run before it fills the queue again; it must
// be kept in step with their number.
constexpr float gallopQueueSeconds = 10.2F;

Sprite& addSpark(Node& horse, Vec2 at) {
    Sprite& spark =
        placeOn(horse, "horseride_logo-spark.png", {.offset = at, .scale = unscaled, .rotation = 45});
    spark.setVisible(false);
    // The pulse runs on while the spark is hidden, so crash only has to show it.
    spark.run(forever(pulse(0.1F, unscaled * 0.8F, unscaled)));
    return spark;
}

} // namespace

Horse::Horse() : Skeleton("Horse_rider", 0.3F) {
    arrange(*this, {.at = start, .scale = meanScale});
    queue("ideal");
    queue("ideal", Loop::Yes);
    shadow = &placeOn(*this, "sadow.png", {.offset = {15, 10}, .scale = unscaled * 0.55F, .z = 10});
    sparks = {&addSpark(*this, {118, 34}), &addSpark(*this, {68, 78})};
    sparks.back()->setFlipX(true);
}

void Horse::idealanimation() {
    play("gallop_Side");
    // With the clip played first, this makes 18 clips: 14 plain ones and 4 that end in "_EB".
    for (const int stridesBeforeBlink : {3, 3, 3, 4}) {
        for (int stride = 0; stride < stridesBeforeBlink; ++stride) {
            queue("gallop_Side");
        }
        queue("gallop_Side_EB");
    }
    rescheduleOnce(&Horse::idealanimation, gallopQueueSeconds);
}

void Horse::jump() {
    // A jump may start before the last has landed, whose descent would carry the horse into the ground.
    stopAction(leap);
    // The stopped leap may have left the horse in mid-air, and the new one is relative to where it
    // starts.
    setY(groundY);
    leap = run(jumpBy(jumpSeconds, {}, jumpHeight));
    shadow->stopAllActions();
    // Hidden for slightly longer than the 1.2666 seconds of the jump, so that the shadow is back
    // only after the landing.
    shadow->run(hide(), delay(1.3F), show());
    run(CCSoundAction::create("horse tap.mp3", 1.04F),
        CCSoundAction::create("horse jump down on land.mp3", 2.16F));
    play(dice().next() % 2 == 0 ? "Jump_Side" : "Jump_Side_EB");
    // Replaces the pending refill, which could otherwise cut into the jump clip. The gallop comes
    // back at 0.9 seconds, before the horse is down.
    rescheduleOnce(&Horse::idealanimation, 0.9F);
}

void Horse::halt() {
    unschedule(&Horse::idealanimation);
    stopAllActions();
    clearTracks();
}

void Horse::crash() {
    halt();
    // The crash may come during a jump, while the shadow is hidden.
    shadow->setVisible(true);
    for (Sprite* spark : sparks) {
        spark->run(show(), delay(1), hide());
    }
}

void Horse::walkOut(float distance, float seconds) {
    halt();
    queue({"walk_Side", "walk_Side"});
    // The target is at ground height, so a horse halted in mid-jump also comes down on its way.
    run(moveTo(seconds, {position().x + distance * fx, groundY}));
    scheduleOnce(&Horse::horseidealanim, seconds);
}

void Horse::horseidealanim() {
    // Seven clips to a round; the next round is queued after 7 seconds.
    queue({"ideal_Side_EB", "ideal_Side", "ideal_Side", "ideal_Side_EB", "ideal_Side", "ideal_Side",
           "ideal_Side"});
    rescheduleOnce(&Horse::horseidealanim, 7);
}

} // namespace pasture::ride
