// The tube squeezes three blobs onto a wound while touch is off.
#include "game/doctor/cream.h"

#include "game/doctor/doctor_scene.h"

namespace pasture::doctor {
namespace {

// Turns the meeting of the probe with a target into one timed treatment: touch goes off, the tube
// and the blobs start on their own timelines, and finishWound follows after `creamingSeconds`. The
// timelines are not chained to one another; they agree because they are counted in the same beats.
// A wound and its target share an index, and when no work is left the task is reported to the
// scene.
constexpr float creamingSeconds = 3.8F;
constexpr float beat = 0.5F;

// Moves along to `x`, dips and comes up again.
Action dab(Vec2 start, float x) {
    return sequence(moveTo(beat, start + DesignPoint{x, 0}), moveTo(beat, start + DesignPoint{x, -4}),
                    moveTo(beat, start + DesignPoint{x, 0}));
}

} // namespace

Cream::Cream(DoctorScene& scene, Sprite& icon)
    : Tool(scene, icon), task(scene.patient().cream),
      CreamProbe(&addParked("cream-1.png", hiddenZ, axisScale * 0.5F)) {
    MoveItem = &addParked("tube.png");
    CreamDab = &placeOn(*MoveItem, "cream-1.png", {.offset = {34, 14}, .scale = task.dabScale, .z = itemZ});
    CreamDab->setVisible(false);
    for (const WoundSite& site : task.wounds) {
        Body::DecalLook look{
            .scale = unscaled * site.scale, .rotation = site.rotation, .turnsWithBone = true};
        Sprite& decal = scene.body().addDecal(task.picture, site.pin, look);
        // The patch keeps the decal's rotation and turns with the bone as well; it differs in
        // scale and stays hidden until finishWound.
        look.scale = unscaled * site.patchScale;
        look.visible = false;
        wounds.push_back(
            {.decal = &decal, .patch = &scene.body().addDecal("Join_Cream.png", site.pin, look)});
        // Added in the same pass as the wound, which keeps the two indices equal.
        addTarget({.pin = site.pin});
    }
}

void Cream::carry(Vec2 finger) {
    follow(*MoveItem, finger + DesignPoint{-40, -50});
    // This hidden probe decides what is met, not the tube that the child sees.
    CreamProbe->setPosition(finger + DesignPoint{-80, -80});
    if (const std::optional<std::size_t> CurrentWound = firstTargetMetBy(CreamProbe->box())) {
        startCreaming(*CurrentWound);
    }
}

void Cream::startCreaming(std::size_t index) {
    scene.letGo();
    scene.noteSuccess();
    scene.SetTouchOffWithDuration(creamingSeconds);
    hideTargets();
    if (task.stillsRings) {
        stillTargets();
    }
    targets[index].markDone();
    scene.react(task.started);
    scene.react(task.wounds[index].reached);
    squeezeTube(targets[index].point());
    growBlobs(index);
    after(creamingSeconds, [this, index] { finishWound(index); });
}

void Cream::squeezeTube(Vec2 woundPoint) {
    Sprite& Tube = *MoveItem;
    const Vec2 start = woundPoint + Vec2{0.3F * Tube.box().width, 0.4F * Tube.size().height * fy};
    if (task.tubeJumpsToWound) {
        // Without the jump the tube waits out the first beat where it is, and `placeAt(start)`
        // then brings it to the wound.
        Tube.setPosition(start);
    }
    Tube.run(delay(beat), placeAt(start), dab(start, -8), delay(beat), dab(start, 20),
             placeAt(ParkedPosition));
    // Each round lasts two beats, so the dab shows and sounds at 0.5, 1.5 and 2.5 seconds, just as
    // the blobs of growBlobs begin to grow.
    CreamDab->run(repeat(3, delay(beat), call(this, &Cream::Cream_Sound), show(), delay(beat), hide()));
}

void Cream::growBlobs(std::size_t index) {
    int number = 1;
    float start = beat;
    for (const DesignPoint offset : task.creamPoints[index]) {
        Sprite& CreamBlob =
            placeOn(scene, numbered("cream-%d.png", number),
                    {.at = offset, .offset = targets[index].point(), .scale = {}, .z = itemZ});
        // The last delay makes the blobs vanish together at 3.8 seconds. The third starts at 2.5,
        // grows for 0.5 and waits 0.8; a start later than 3.3 would make the delay negative.
        CreamBlob.run(delay(start), scaleTo(beat, task.blobScale), delay(creamingSeconds - start - beat),
                      removeSelf());
        ++number;
        start += 2 * beat;
    }
    // The nozzle stays in sight.
    MoveItem->setZ(itemZ);
}

void Cream::Cream_Sound() {
    audio().playEffect("cream.mp3");
}

void Cream::finishWound(std::size_t index) {
    scene.settingPanel().ShowPanel();
    ToolIcon.setVisible(true);
    wounds[index].patch->setVisible(true);
    Tool_Partical(targets[index]);
    if (!hasWorkLeft()) {
        Cream_Remove();
    }
    // Comes after finishTask on the last wound, so these cues follow those of the task's end.
    scene.react(task.woundDone);
}

void Cream::Cream_Remove() {
    for (const Wound& wound : wounds) {
        shrinkAway(*wound.decal);
        shrinkAway(*wound.patch);
    }
    scene.finishTask(task.end);
}

} // namespace pasture::doctor
