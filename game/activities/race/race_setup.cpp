// Builds the cycle race and counts down to its start.
#include "engine/scene/particles.h"
#include "game/activities/race/cycle_race.h"
#include "game/app/globals.h"
#include "game/ui/motions.h"

namespace pasture {
namespace {

constexpr std::array<float, 4> cloudHeights{698, 745, 741, 656};

} // namespace

// Unlike other activities this one is not centred: the track fills the window from its left edge.
void Phase1_V6_Cycle_Race::init() {
    sendScreenView("phase1_cycleraceview");
    // The panel must exist before arrangePanel moves its items.
    addPanel();
    arrangePanel();
    run(delay(1), CCSoundAction::create("LET'S DO A CYCLING COMPLETITION.mp3", 2.4F));
    addSky();

    trackLayer = &add(make<RaceTrack>(), 2);
    // The order matters from here on: the riders are placed on the track, and the gauges ask the
    // riders for their numbers to choose the faces.
    playerBody = &Rider::addTo(*trackLayer, Rider::player);
    opponentBody = &Rider::addTo(*trackLayer, Rider::opponent);
    playerBar = RaceGauge(*this, 1, playerBody->girlNo(), 719, 725);
    opponentBar = RaceGauge(*this, 2, opponentBody->girlNo(), 675, 679);
    startCountdown();
    joystickBase = &place("Phase4_joystick.png", {.at = {925, 98}, .scale = meanScale * 1.4F, .z = 10});
    // One above the base, so that the knob is drawn over it. It starts at knobRest, the point from
    // which touchMoved measures the push.
    joystickKnob = &place("Phase4_joystick-ball.png", {.at = knobRest, .scale = meanScale * 1.4F, .z = 11});

    const ResultPopup::Style popup{.headlineSize = 50,
                                   .offset = towardsRightEdge,
                                   .menu = routes::hub(1),
                                   .replay = routes::activity(3)};
    // In front of everything else placed here, and of the burst that win puts at 9990.
    resultLayer = &add(make<ResultPopup>(popup), 10000);

    // Idle faces run from the start. startPedalling drops both timers once the track scrolls, and
    // touchEnded brings them back.
    schedule(&Self::cycleAnimation, {.interval = 2});
    schedule(&Self::cycleAnimation2, {.interval = 2});
    schedule(&Self::appreciation, {.interval = 10});
}

// The bars take the gear's usual corner, so it goes to the right and opens downwards.
void Phase1_V6_Cycle_Race::arrangePanel() {
    panel->panelMenu->setX(920 * fx + 3 * I5_Width);
    panel->panelLayout = SettingPanel::Layout::Column;
    panel->prevItem->setPosition(DesignPoint{55, 600});
    panel->nextItem->setPosition(Vec2(DesignPoint{865, 700}) + towardsRightEdge * 2);
}

void Phase1_V6_Cycle_Race::addSky() {
    place("Phase4_Sky.png", {.at = {512, 475}, .z = 1});
    int number = 0;
    float wait = 0;
    for (const float y : cloudHeights) {
        const DesignPoint start{1400, y};
        place(numbered("Phase4_Cloud_%d.png", ++number), {.at = start, .scale = meanScale, .z = 1})
            .run(delay(wait), repeat(1000, moveTo(20, DesignPoint{-300, y}), placeAt(start)));
        // The clouds set off 0, 5, 10 and 15 seconds in. A crossing takes 20, so the four stay
        // evenly spread as they repeat.
        wait += 5;
    }
    place(make<Particles>("SkyParticle.plist"), {.at = {512, 750}, .z = 1});
}

void Phase1_V6_Cycle_Race::startCountdown() {
    // Shared by the picture and the voice, so that the first number is seen and heard together.
    constexpr float firstNumberAt = 2.5F;
    const auto pop = [] { return pulse(0.2F, meanScale * 1.2F, meanScale); };
    const auto next = [&](const char* picture) {
        return sequence(CCImageChange::create(picture, 0.5F), pop());
    };
    Sprite& countdownSprite =
        place("countToStart3.png", {.at = layoutCentre, .offset = {I5_Height, 0}, .scale = {}, .z = 20});
    countdownSprite.run(delay(firstNumberAt), pop(), next("countToStart2.png"), next("countToStart1.png"),
                        next("countToStart0.png"), delay(0.5F), scaleTo(0, 0));
    run(delay(firstNumberAt), CCSoundAction::create("3.mp3", 0.89F), CCSoundAction::create("2.mp3", 0.86F),
        CCSoundAction::create("1.mp3", 0.89F), CCSoundAction::create("GO .mp3", 0.89F));
    // The start has its own timer and does not wait for the pictures or sounds to end. If their
    // timing changes, this must change too, or the opponent sets off before or after the
    // countdown.
    scheduleOnce(&Self::StartTouch, 6.65F);
}

} // namespace pasture
