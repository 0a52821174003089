// Every move of the finger takes a little of the dirt away.
#include "game/doctor/tissue.h"

#include "game/doctor/doctor_scene.h"

namespace pasture::doctor {
namespace {

constexpr std::string_view cleanTissue = "Use_Tissue.png";
constexpr int RubStep = 5;

} // namespace

Tissue::Tissue(DoctorScene& scene, Sprite& icon) : Tool(scene, icon), task(scene.patient().tissue) {
    MoveItem = &addParked(cleanTissue);
    for (const DirtSite& site : task.dirt) {
        NoseDirt.push_back(&scene.body().addDecal(site.picture, site.pin, {.scale = site.scale}));
        addTarget({.pin = site.pin});
    }
}

void Tissue::pick() {
    MoveItem->setImage(cleanTissue);
    Tool::pick();
}

void Tissue::carry(Vec2 finger) {
    follow(*MoveItem, finger + DesignPoint{0, 50});
    for (std::size_t index = 0; index < targets.size(); ++index) {
        if (targets[index].isMetBy(MoveItem->box())) {
            rub(index);
        }
    }
}

void Tissue::rub(std::size_t index) {
    MoveItem->setImage("Use_Tissue_dirty.png");
    targets[index].hide();
    const int DirtLevel = NoseDirt[index]->opacity();
    if (DirtLevel == 0) {
        finishNostril(index);
        return;
    }
    NoseDirt[index]->setOpacity(DirtLevel - RubStep);
    scene.narrator().startRubSound();
}

// The tissue goes back to the panel, so another nostril takes a fresh one.
void Tissue::finishNostril(std::size_t index) {
    scene.letGo();
    scene.noteSuccess();
    scene.settingPanel().ShowPanel();
    scene.narrator().stopRubSound();
    scene.narrator().Remove_Arrow_Sound("HMM.mp3");
    NoseDirt[index]->setVisible(false);
    targets[index].markDone(OpacityFlag::Dimmed);
    MoveItem->setPosition(ParkedPosition);
    ToolIcon.setVisible(true);
    Tool_Partical(task.dirt[index].SparkPoint);
    if (hasWorkLeft()) {
        // The other nostril may have been rubbed until no dirt shows; then only its ring asks for the tissue.
        showTargets();
    } else {
        scene.finishTask(task.end);
    }
}

void Tissue::release() {
    Tool::release();
    scene.SetTouchOffWithDuration(puttingBackSeconds);
}

} // namespace pasture::doctor
