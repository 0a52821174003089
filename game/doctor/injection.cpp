// The syringe empties itself while touch is off.
#include "game/doctor/injection.h"

#include "game/doctor/doctor_scene.h"

namespace pasture::doctor {
namespace {

// Carries the syringe with the finger until its tip probe meets the bump, then gives the injection
// without further help from the child. The contact ends the drag, and two timers take over: one
// for the sound, one that hides the bump and counts the task. Touch-off, animation and finish
// share one duration and must stay equal.
constexpr std::string_view fullSyringe = "IN_Vew_inj01.png";
constexpr float injectionSeconds = 2;

} // namespace

Injection::Injection(DoctorScene& scene, Sprite& icon)
    : Tool(scene, icon), task(scene.patient().injection),
      bump(&scene.body().addDecal("IN_Bump_injection.png", task.bump.pin,
                                  {.scale = unscaled * task.bump.scale, .rotation = task.bump.rotation})),
      TipProbe(&addTipProbe()) {
    MoveItem = &addParked(fullSyringe);
    addTarget({.pin = task.bump.pin, .aim = task.bump.aim});
}

void Injection::carry(Vec2 finger) {
    follow(*MoveItem, finger + DesignPoint{0, 50});
    TipProbe->setPosition(finger + DesignPoint{-75, 35});
    if (targets.front().isMetBy(TipProbe->box())) {
        inject(targets.front());
    }
}

void Injection::inject(Target& target) {
    scene.letGo();
    scene.noteSuccess();
    scene.settingPanel().ShowPanel();
    scene.SetTouchOffWithDuration(injectionSeconds);
    target.markDone();
    scene.react(task.given);

    const Vec2 needle{0.48F * MoveItem->size().width, 0.4F * MoveItem->size().height};
    // For a needle.x of 96 the syringe stands off by 96 - I5_Width in points, or by 96 * fx
    // otherwise.
    const float standOff = task.standsOffInPoints ? needle.x - I5_Width : needle.x * fx;
    MoveItem->setPosition(target.point() + Vec2{standOff, needle.y * fy});
    // Four pictures share the 2 seconds, 0.5 each; the divisor must match the number of frames.
    const Action InjectionAnimation = animate(frames("IN_Vew_inj%02d.png", 1, 4), injectionSeconds / 4);
    MoveItem->run(InjectionAnimation, placeAt(ParkedPosition));
    scheduleOnce(&Injection::Injection_Sound, 0.3F);
    scheduleOnce(&Injection::finishInjection, injectionSeconds);
}

void Injection::Injection_Sound() {
    audio().playEffect("injection.mp3");
}

void Injection::finishInjection() {
    ToolIcon.setVisible(true);
    bump->setOpacity(OpacityFlag::Hidden);
    MoveItem->setImage(fullSyringe);
    Tool_Partical(targets.front());
    // Only `after` is filled, because task.given was already played at the moment of contact.
    scene.finishTask({.after = task.done});
}

} // namespace pasture::doctor
