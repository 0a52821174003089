// The capsule's way to the mouth.
#include "game/doctor/medicine.h"

#include "game/doctor/doctor_scene.h"

namespace pasture::doctor {

Medicine::Medicine(DoctorScene& scene, Sprite& icon) : Tool(scene, icon), task(scene.patient().medicine) {
    MoveItem = &addParked("capsule.png");
    addTarget(task.mouth);
}

// The icon is the jar, so it stays in its slot.
void Medicine::carry(Vec2 finger) {
    scene.settingPanel().HidePanel();
    MoveItem->setPosition(finger + task.carriedAt);
    if (targets.front().isMetBy(MoveItem->box())) {
        swallow(targets.front());
    }
}

void Medicine::swallow(Target& mouth) {
    scene.letGo();
    scene.noteSuccess();
    scene.settingPanel().ShowPanel();
    mouth.markDone();
    audio().playEffect("pills put.mp3");
    MoveItem->setPosition(task.swallowedAt);
    MoveItem->run(delay(task.secondsOnTongue), scaleTo(0.5F, 0), delay(0.8F), placeAt(ParkedPosition),
                  scaleTo(0.5F, DS));
    Tool_Partical(mouth);
    scene.finishTask({.before = task.given});
}

} // namespace pasture::doctor
