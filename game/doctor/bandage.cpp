// From the drop, through the popup, to the covered graze.
#include "game/doctor/bandage.h"

#include "game/app/globals.h"
#include "game/doctor/doctor_scene.h"

namespace pasture::doctor {
namespace {

constexpr float popupDelay = 0.5F;
constexpr float coveringSeconds = 0.8F;

} // namespace

Bandage::Bandage(DoctorScene& scene, Sprite& icon)
    : Tool(scene, icon), task(scene.patient().bandage), TipProbe(&addTipProbe()),
      Baindaid_pop(&placeOn(scene, make<BandagePopup>(), {.at = layoutCentre, .scale = {}, .z = itemZ + 1})) {
    MoveItem = &addParked("bandaid06.png");
    for (const SpotSite& site : task.spots) {
        const Vec2 scale = unscaled * site.scale;
        const Pin coverPin{site.pin.bone, site.pin.offset + site.coverShift};
        Sprite& decal =
            scene.body().addDecal(task.picture, site.pin, {.scale = scale, .rotation = site.rotation});
        Sprite& cover =
            scene.body().addDecal("Bandaid_use_1.png", coverPin,
                                  {.scale = scale, .rotation = site.coverRotation, .visible = false});
        spots.push_back({.decal = &decal, .cover = &cover});
        addTarget({.pin = site.pin});
    }
}

void Bandage::carry(Vec2 finger) {
    follow(*MoveItem, finger + DesignPoint{0, 50});
    TipProbe->setPosition(MoveItem->position());
    if (const std::optional<std::size_t> spot = firstTargetMetBy(TipProbe->box())) {
        reach(*spot);
    }
}

void Bandage::reach(std::size_t index) {
    scene.letGo();
    CurrentSpot = index;
    is_Baindaid_pop = true;
    hideTargets();
    if (task.stillsRings) {
        stillTargets();
    }
    scene.react(task.spots[index].reached);
    MoveItem->run(delay(popupDelay), placeAt(ParkedPosition));
    scheduleOnce(&Bandage::Baindaid_pop_open, popupDelay);
}

void Bandage::Baindaid_pop_open() {
    *scene.patient().popupFlag = true;
    is_Baindaid_pop = true;
    Baindaid_pop->open();
    scheduleOnce(&Bandage::Bandad_Sound, 0.2F);
}

void Bandage::Bandad_Sound() {
    PopupPromptId = audio().playEffect(task.PopupPrompt);
}

// Once a design is chosen or the popup is told to close, the prompt has nothing left to ask: one still to
// come never starts, and one under way stops.
void Bandage::silencePrompt() {
    unschedule(&Bandage::Bandad_Sound);
    audio().stopEffect(PopupPromptId);
}

void Bandage::touchPopup(Vec2 point) {
    if (const std::optional<int> design = Baindaid_pop->pressDesign(point)) {
        cover(CurrentSpot, *design);
    } else if (Baindaid_pop->pressClose(point)) {
        cancel();
    }
}

void Bandage::cover(std::size_t index, int design) {
    silencePrompt();
    audio().playEffect("tap button.mp3");
    scene.react(task.designChosen);
    scene.noteSuccess();
    scene.SetTouchOffWithDuration(coveringSeconds);
    spots[index].cover->setImage(numbered("Bandaid_use_%d.png", design));
    spots[index].cover->setVisible(true);
    targets[index].markDone();
    closeSoon();
    after(coveringSeconds, [this, index] { finishSpot(index); });
}

// The popup shrinks away only a little later, but its prompt stops at the tap.
void Bandage::cancel() {
    silencePrompt();
    if (task.closeButtonFreesTouches) {
        Is_PopupOpen = false;
        is_Baindaid_pop = false;
    }
    scene.settingPanel().ShowPanel();
    audio().playEffect("Other button.mp3");
    closeSoon();
}

void Bandage::closeSoon() {
    ToolIcon.run(delay(popupDelay), show());
    scheduleOnce(&Bandage::Baindaid_pop_Close, popupDelay);
}

// The back key comes here at once; a design or the close button half a second after the tap.
void Bandage::Baindaid_pop_Close() {
    silencePrompt();
    *scene.patient().popupFlag = false;
    is_Baindaid_pop = false;
    Baindaid_pop->close();
    scene.settingPanel().ShowPanel();
    ToolIcon.run(delay(popupDelay), show());
}

void Bandage::finishSpot(std::size_t index) {
    scene.Ideal_Animation();
    audio().playEffect("Bandage.mp3");
    Tool_Partical(targets[index]);
    if (!hasWorkLeft()) {
        Baindaid_Remove();
    }
}

void Bandage::Baindaid_Remove() {
    for (const Spot& spot : spots) {
        shrinkAway(*spot.decal);
        shrinkAway(*spot.cover);
    }
    scene.finishTask(task.end);
}

} // namespace pasture::doctor
