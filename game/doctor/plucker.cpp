// An arrow's way from the animal to the plate, or back again.
#include "game/doctor/plucker.h"

#include "game/doctor/doctor_scene.h"

namespace pasture::doctor {
namespace {

// Takes arrows off the animal one at a time and collects them on a plate. While HeldArrow is
// empty, carry() looks for an arrow under the tip probe and take() picks it up, moving that
// arrow's target to the plate; once the probe meets the target there, lay() sets the arrow down.
// release() sends a held arrow home through putBack(), and the last lay() ends the task through
// finishPlucking(). One index stands for the same arrow in arrows, targets, task.arrows and
// PlateRestSpot, so their order must agree.
constexpr DesignPoint pluckerFromFinger{-20, 70};
constexpr DesignPoint jawsFromFinger{-50, 120};
constexpr int pluckerZ = 200;

constexpr Vec2 plateIn = DesignPoint{914, 152} + towardsRightEdge;
constexpr Vec2 plateOut = DesignPoint{1400, 152};
constexpr Vec2 ringOnPlate = DesignPoint{827, 151} + towardsRightEdge;
constexpr Vec2 arrowOverPlate = DesignPoint{833, 165} + towardsRightEdge;
constexpr Vec2 sparkleOnPlate = DesignPoint{850, 98} + towardsRightEdge;
// Indexed by arrow, so a patient may have at most five.
constexpr std::array<DesignPoint, 5> PlateRestSpot{
    {{831, 121}, {833, 107}, {845, 93}, {848, 113}, {830, 87}}};
constexpr float tiltOnPlate = -40;
constexpr float slideSeconds = 0.5F;

void slideOut(Sprite& sprite, float y = plateOut.y) {
    // The wait is as long as slideSeconds: an arrow that lay() has just sent to its rest spot gets
    // there before it leaves with the plate.
    sprite.run(delay(0.5F), moveTo(slideSeconds, {plateOut.x, y}));
}

} // namespace

Plucker::Plucker(DoctorScene& scene, Sprite& icon)
    : Tool(scene, icon), task(scene.patient().plucker), PluckerOpen(&addParked("IN_Pluckeron.png", pluckerZ)),
      PluckerClosed(&addParked("IN_Pluckeroff-01.png", pluckerZ)), TipProbe(&addTipProbe()),
      Plate(&placeOn(scene, "Tray_Hand.png",
                     {.offset = plateOut, .scale = mirrored(axisScale), .z = underRingsZ})) {
    constexpr Vec2 grip{60, 73};
    constexpr int behindJaw = -1;
    // Tool::release() parks MoveItem, which covers only the open plucker; lay() and putBack() park
    // the closed one.
    MoveItem = PluckerOpen;
    placeOn(*PluckerClosed, "IN_Pluckeroff-02.png", attachedAt(grip, behindJaw));
    placeOn(*PluckerClosed, "IN_Arrow copy.png", {.offset = grip, .scale = flipped, .z = behindJaw});
    for (const ArrowSite& site : task.arrows) {
        addArrow(site);
    }
    sendProxiesHome();
}

void Plucker::addArrow(const ArrowSite& site) {
    Sprite& decal =
        scene.body().addDecal("IN_Arrow.png", site.pin, {.scale = site.scale, .rotation = site.rotation});
    Sprite& proxy = addParked("IN_Arrow copy.png", hiddenZ, {site.proxyScaleX, fy});
    proxy.setRotation(site.rotation);
    arrows.push_back({.decal = &decal, .ArrowProxy = &proxy});
    // With rings on bones the target sits at ringOffset on the arrow's bone; otherwise it is at
    // the arrow's own pin, shifted by aim.
    addTarget(scene.patient().rings.onBones ? Site{.pin = {site.pin.bone, site.ringOffset}}
                                            : Site{.pin = site.pin, .aim = site.aim});
}

void Plucker::freezeTargets() {
    Tool::freezeTargets();
    sendProxiesHome();
}

// An arrow is taken where it is seen, wherever the skeleton has its bones.
void Plucker::sendProxiesHome() {
    for (std::size_t index = 0; index < arrows.size(); ++index) {
        Arrow& arrow = arrows[index];
        arrow.home = scene.body().pointOf(task.arrows[index].pin).value_or(arrow.decal->positionIn(scene));
        arrow.ArrowProxy->setPosition(arrow.home);
    }
}

void Plucker::carry(Vec2 finger) {
    follow(HeldArrow ? *PluckerClosed : *PluckerOpen, finger + pluckerFromFinger);
    TipProbe->setPosition(finger + jawsFromFinger);
    // Ends at the first arrow taken, so a probe that touches two takes the one with the lower
    // index. Laid arrows are no longer pending and are passed over.
    for (std::size_t index = 0; index < arrows.size() && !HeldArrow; ++index) {
        if (targets[index].isPending() && TipProbe->box().meets(arrows[index].ArrowProxy->box())) {
            take(index);
        }
    }
    if (HeldArrow && targets[*HeldArrow].isMetBy(TipProbe->box())) {
        lay(*HeldArrow, finger);
    }
}

void Plucker::take(std::size_t index) {
    HeldArrow = index;
    audio().playEffect("plucker.mp3");
    scene.react(task.taken);
    PluckerOpen->setPosition(ParkedPosition);
    arrows[index].decal->setVisible(false);
    arrows[index].ArrowProxy->setPosition(arrowOverPlate);
    arrows[index].ArrowProxy->setScaleX(fx);
    Plate->run(moveTo(slideSeconds, plateIn));

    // The arrow's marker now shows where to lay it, once the plate is there.
    targets[index].hide();
    Sprite& ring = targets[index].marker();
    ring.setPosition(ringOnPlate);
    // A marker whose ring is on a bone starts behind the background and has to come forward to be
    // seen on the plate; release() sends it back.
    ring.setZ(Target::inFrontOfAnimal);
    // The arrow may be laid or put back before the half second is over; HeldArrow is then empty
    // and the ring stays hidden.
    ring.run(delay(slideSeconds), call([this, index, &ring] { ring.setVisible(HeldArrow == index); }));
}

void Plucker::lay(std::size_t index, Vec2 finger) {
    HeldArrow.reset();
    scene.settingPanel().ShowPanel();
    scene.react(task.laid);
    scene.noteSuccess();
    targets[index].markDone();

    Sprite& arrow = *arrows[index].ArrowProxy;
    arrow.setZ(itemZ);
    arrow.setRotation(tiltOnPlate);
    arrow.run(moveTo(slideSeconds, PlateRestSpot[index] + towardsRightEdge));
    PluckerClosed->setPosition(ParkedPosition);
    PluckerOpen->setPosition(finger + pluckerFromFinger);
    after(0.2F, [this] { Tool_Partical(sparkleOnPlate); });
    if (!hasWorkLeft()) {
        finishPlucking();
    }
}

void Plucker::finishPlucking() {
    scene.letGo();
    PluckerOpen->setPosition(ParkedPosition);
    ToolIcon.setVisible(true);
    stillTargets();
    for (const Arrow& arrow : arrows) {
        slideOut(*arrow.ArrowProxy);
    }
    slideOut(*Plate);
    scene.finishTask({.before = task.allLaid});
}

void Plucker::release() {
    Tool::release();
    scene.SetTouchOffWithDuration(puttingBackSeconds);
    stillTargets();
    if (HeldArrow) {
        putBack(*HeldArrow);
    }
    for (std::size_t index = 0; index < arrows.size(); ++index) {
        if (scene.patient().rings.onBones) {
            targets[index].marker().setZ(Target::behindBackground);
        }
        // Clears the laid arrows while others are still on the animal; after the last one
        // finishPlucking() has done it. The arrow with index 1 leaves at the height of its rest
        // spot, 107.
        if (!targets[index].isPending() && hasWorkLeft()) {
            slideOut(*Plate);
            slideOut(*arrows[index].ArrowProxy, Vec2(PlateRestSpot[index]).y);
        }
    }
}

void Plucker::putBack(std::size_t index) {
    HeldArrow.reset();
    // The plate may still be sliding in, and that move would work against the one sent out here.
    Plate->stopAllActions();
    Plate->run(moveTo(slideSeconds, plateOut));
    PluckerClosed->setPosition(ParkedPosition);
    arrows[index].decal->setVisible(true);
    arrows[index].ArrowProxy->setPosition(arrows[index].home);
}

} // namespace pasture::doctor
