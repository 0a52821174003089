// Runs the water.
#include "game/bath/stages/shower.h"

namespace pasture::bath {
namespace {

// Runs a water spray and calls bath.rinse on a timer until that reports the rinsing finished.
// ShowerStage is a carried tool: picked starts water and timer, carry moves tool and spray
// together, and stow stops them. FixtureStage starts from a touch on the wall fixture and then
// runs to its end by itself, with touches switched off.
constexpr Timing gushes{.interval = 0.5F, .delay = 0.1F};
constexpr float showerSoundSeconds = 7.3F;
constexpr float fixtureSoundSeconds = 1.2F;

// The water falls away from the tools.
Particles& addSpray(Bath& bath, const Placement& placement) {
    Particles& spray = placeOn(bath, make<Particles>("my_Shower.plist"), placement);
    if (bath.plan.tools.side == Side::Left) {
        spray.definition().gravity.x = 650;
    }
    // The spray is built stopped; picking up the shower or touching the fixture restarts it.
    spray.stop();
    return spray;
}

} // namespace

ShowerStage::ShowerStage(Bath& bath, const Step& step, const ShowerRule& rule)
    : ToolStage(bath, step), rule(rule), spray(addSpray(bath, attachedAt(ParkedPosition, rule.sprayZ))) {
    if (rule.sprayVariance) {
        spray.definition().positionVariance = *rule.sprayVariance;
    }
}

void ShowerStage::picked(Vec2 finger) {
    // A gush can come before the finger has moved, so the timer needs a location from the start.
    touchLocation = finger;
    bath.startToolSound(showerSoundSeconds);
    spray.setPosition(finger + rule.spray);
    spray.restart();
    schedule(&ShowerStage::faomDownOpacity, gushes);
}

void ShowerStage::carry(Vec2 finger) {
    // The side decides which way the limit works. With tools on the left and a limit of 700, a
    // finger at 750 holds tool and spray at their stops, and just the height still follows it.
    const bool pastLimit = bath.plan.tools.side == Side::Left ? finger.x > rule.limit : finger.x < rule.limit;
    const Vec2 height{0, finger.y};
    MoveItem.setPosition(pastLimit ? rule.stopsAt + height : finger + step.item.carriedAt);
    spray.setPosition(pastLimit ? rule.sprayStopsAt + height : finger + rule.spray);
}

void ShowerStage::stow() {
    ToolStage::stow();
    spray.stop();
    // Without this the gushes would go on rinsing after the shower has left the hand.
    unschedule(&ShowerStage::faomDownOpacity);
}

void ShowerStage::faomDownOpacity() {
    using enum ShowerRule::Sound;
    if (rule.hidesPanel) {
        bath.panel->HidePanel();
    }
    // touchLocation is the finger itself, so it counts even past the limit, where the tool has
    // stopped.
    const bool washes = rule.aimedByFinger ? rule.body.holds(touchLocation) : rule.body.meets(MoveItem.box());
    if (rule.sound == AlwaysRenewed || (rule.sound == RenewedOverTheAnimal && washes)) {
        bath.startToolSound(showerSoundSeconds);
    }
    // A gush that misses the body never reaches rinse and thins nothing.
    if (washes && bath.rinse(rule.rinse)) {
        handOver();
    }
}

FixtureStage::FixtureStage(Bath& bath, const Step& step, const FixtureRule& rule)
    : Stage(bath, step), rule(rule),
      spray(addSpray(bath, {.at = rule.spray, .scale = meanScale, .z = 1000})) {
    // As wide as the rose on the wall.
    spray.definition().positionVariance = {46, 6};
}

void FixtureStage::touchBegan(Vec2 finger) {
    if (rule.ShowerFixture.holds(finger)) {
        bath.animal->perform(rule.look);
        bath.setTouchEnabled(false);
        bath.hintLayer->HideHint();
        spray.restart();
        schedule(&FixtureStage::faomDownOpacity, gushes);
    }
}

void FixtureStage::faomDownOpacity() {
    bath.panel->HidePanel();
    if (bath.SfxGuard.pass(fixtureSoundSeconds)) {
        audio().playEffect(step.sound);
    }
    if (!bath.rinse(rule.rinse)) {
        return;
    }
    // The timer repeats until it is unscheduled, so the last gush has to end it.
    unschedule(&FixtureStage::faomDownOpacity);
    spray.stop();
    spray.setVisible(false);
    // Several rounds of the long shower sound are still playing.
    audio().stopAllEffects();
    bath.setTouchON();
    bath.panel->ShowPanel();
    bath.completeStage();
}

} // namespace pasture::bath
