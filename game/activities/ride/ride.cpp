// Sets the ride up, starts it when the hint is closed, and takes the child's taps.
#include "game/activities/ride/ride.h"

#include "engine/scene/label.h"
#include "game/activities/ride/horse.h"
#include "game/activities/ride/landscape.h"
#include "game/app/globals.h"
#include "game/ui/motions.h"
#include "game/ui/result_popup.h"

namespace pasture {
namespace {

constexpr float boardScale = 1.85F;
constexpr float startDelay = 1.5F;
constexpr float jumpLockSeconds = 1.1F;
constexpr const char* counterFont = "Cambria";
constexpr float counterSize = 30;

// The land goes one way and the horse on it the other, so the horse keeps its place on the screen.
Action travel(float direction) {
    // 40 design units in 0.1 seconds is 400 a second, so a tile step of 1200 passes in three
    // seconds.
    return forever(moveBy(0.1F, DesignPoint{40 * direction, 0}));
}

} // namespace

void phase1_horseriding::init() {
    scheduleOnce(&phase1_horseriding::SetKeypadON, 1.5F);
    sendScreenView("phase1_horseriding");
    // The hint counts as an open popup from the start, so closeOpenPopup can dismiss it without a
    // tap on its button.
    Is_PopupOpen = true;
    LevelScreen_NO = 1;
    voiceGate.close();
    addParticleLayer(99);
    addPanel();
    panel->HidePanel();
    centreLayoutBox();
    SetTouchOffWithDuration(1);

    landscape = &add(make<ride::Landscape>(), 1);
    addHintPopup();
    result = &add(make<ResultPopup>(ResultPopup::Style{
                      .frameScale = boardScale, .menu = routes::hub(1), .replay = routes::activity(1)}),
                  10);
    addCounter();

    // The horse is a child of the landscape, which must therefore exist first. Its boxes are then
    // in the same space as the areas that the landscape tests.
    horse = &landscape->add(make<ride::Horse>(), 3);
    horse->run(delay(0.5F), CCSoundAction::create("IT'S TIME TO RIDE THE HORSE .mp3", 1.98F),
               CCSoundAction::create("YOU NEED TO TAP N THE HORSE TO MAKE A JUMP .mp3", 2.89F),
               CCSoundAction::create("BE CAREFUL OF THE OBSTACLES .mp3", 2.03F));
}

void phase1_horseriding::addHintPopup() {
    // At 20 the hint lies above the counter and the result board, which are both at 10.
    hintPopup = &add(make<Layer>(), 20);
    placeOn(*hintPopup, "PopUp_Bg.png", {.at = layoutCentre});
    placeOn(*hintPopup, "horsejumphint.png", {.at = layoutCentre, .scale = axisScale * boardScale});
    closeButton = &placeOn(*hintPopup, "horseride_hintclose.png", {.at = {900, 680}, .scale = meanScale});
}

void phase1_horseriding::addCounter() {
    Sprite& bar = place("phase1_horseriding_count-bar.png", {.at = {541, 728}, .z = 10});
    const auto write = [&bar](std::string_view text, float x) {
        return &placeOn(bar, make<Label>(text, counterFont, counterSize), attachedAt({x, 37}));
    };
    tensLabel = write("0", 95);
    unitsLabel = write("0", 115);
    write("/100", 150);
}

// The tens label holds "10" at the hundredth coin. It grows to the left, so that its last digit stays in the
// tens' window and the "1" goes into the window before it.
void phase1_horseriding::writeTens(int tens) {
    const std::string text = std::to_string(tens);
    tensLabel->setText(text);
    const float width = tensLabel->size().width;
    if (width > 0) {
        // The anchor is put at the middle of the last digit. A single digit is as wide as the
        // whole text, which gives 1 - 0.5 = 0.5. For "10" with digits of equal width it is 1 -
        // 0.25 = 0.75. A text without width is skipped, as it would divide by zero.
        const float lastDigit =
            make<Label>(text.substr(text.size() - 1), counterFont, counterSize)->size().width;
        tensLabel->setAnchor({1 - lastDigit / 2 / width, Anchor::Centre.y});
    }
}

bool phase1_horseriding::closeOpenPopup() {
    if (!Is_PopupOpen) {
        return false;
    }
    closePopup();
    return true;
}

std::vector<Node*> phase1_horseriding::nestedActors() const {
    // The horse hangs under the landscape and not directly under this screen.
    return {horse};
}

void phase1_horseriding::touchBegan(Vec2 point) {
    // The button and the horse sit in layers of their own, and the landscape keeps moving. The tap
    // goes through world space into the space of the parent whose child is tested.
    const Vec2 inWindow = toWorld(point);
    const bool mayJump = state == State::Riding && !JumpLock;
    if (closeButton->box().holds(hintPopup->toLocal(inWindow))) {
        closeButtonTapped();
    } else if (mayJump && horse->box().holds(landscape->toLocal(inWindow))) {
        // A tap on the horse while it may not jump fails the test above and is offered to the
        // result board like a tap anywhere else.
        jump();
    } else if (result->press(point, *this, *panel) == ResultPopup::Choice::Replay) {
        panel->ShowPanel();
    }
}

void phase1_horseriding::touchEnded(Vec2 point) {
    const Vec2 onHorse = horse->toLocal(toWorld(point));
    logTouch(onHorse);
}

void phase1_horseriding::closeButtonTapped() {
    playButtonSound();
    hintPopup->run(scaleTo(0.5F, 0));
    closeButton->run(pulse(0.2F, meanScale * 0.95F, meanScale));
    getReady();
}

void phase1_horseriding::closePopup() {
    // The hint vanishes at once here, while the button lets it shrink for half a second. Both ways
    // end in getReady, which acts only the first time.
    hintPopup->setScale(0);
    getReady();
}

void phase1_horseriding::getReady() {
    // The close button can be hit again while it shrinks.
    if (state != State::Intro) {
        return;
    }
    state = State::Riding;
    // From here closeOpenPopup returns false, so it no longer claims to have closed something.
    Is_PopupOpen = false;
    panel->ShowPanel();
    scheduleOnce(&phase1_horseriding::funlayerMove, startDelay);
    scheduleOnce(&phase1_horseriding::horseRunning, startDelay);
    // JumpLock starts out true, so the horse can't jump before this call, which is due at the same
    // moment as the gallop.
    scheduleOnce(&phase1_horseriding::funanimtouchon, startDelay);
    voiceGate.closeFor(2.5F);
}

void phase1_horseriding::funlayerMove() {
    horse->idealanimation();
    landscape->run(travel(-1));
    // The horse is carried left by its parent, and this equal move to the right cancels it. Within
    // the landscape it advances, which is how it reaches the barrels and coins.
    horse->run(travel(1));
}

void phase1_horseriding::horseRunning() {
    // The id is kept so that jump and horseFinalAction can stop this loop without touching other
    // sounds.
    hoofbeats = playLoop("horse slow running.mp3");
}

void phase1_horseriding::jump() {
    audio().stopEffect(hoofbeats);
    horse->jump();
    // Sound and lock have separate times: the next jump is allowed after 1.1 seconds, but the
    // hoofbeats stay silent for 3.5.
    scheduleOnce(&phase1_horseriding::horseRunning, 3.5F);
    JumpLock = true;
    scheduleOnce(&phase1_horseriding::funanimtouchon, jumpLockSeconds);
}

} // namespace pasture
