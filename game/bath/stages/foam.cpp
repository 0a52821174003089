// Where the soap and the shampoo take.
#include "game/bath/stages/foam.h"

#include "game/ui/motions.h"

namespace pasture::bath {
namespace {

// Raises the opacity of foam blobs under the finger until all are full. SoapStage and ShampooStage
// each decide in rub which blobs are reached, and pass those not yet full to lather. That adds the
// step, counts a blob when it fills and hands over after the last one. The blobs belong to the
// bath's coat, so their opacity carries the progress.
constexpr int full = 255;
constexpr int shampooStep = 51;
constexpr float rubSoundSeconds = 1.2F;

} // namespace

// Call it only for a blob below full: a full one would be counted again in DoneFoamCount and end
// the stage early. With the shampoo's step of 51 an untouched blob fills on the fifth call, at
// 255. True means the stage has been handed over, and the caller must stop its loop.
bool FoamStage::lather(const BoneDecals& foam, std::size_t blob, int rubStep) {
    bath.startToolSound(rubSoundSeconds);
    bath.hintLayer->HideRoundHint();
    foam[blob]->setOpacity(foam[blob]->opacity() + rubStep);
    if (foam[blob]->opacity() < full) {
        return false;
    }
    logDebug("CompleteTool[%d][%zu]=%d", icon.tool, blob + 1, 1);
    if (++DoneFoamCount < foam.size()) {
        return false;
    }
    logDebug("Done Foam = %zu", DoneFoamCount);
    handOver();
    return true;
}

void SoapStage::rub(Vec2 finger) {
    // The reach is added after the conversion because it is measured in the skeleton's units.
    const Vec2 point = onAnimal(finger) + Vec2{rule.reach, 0};
    const BoneDecals& foam = bath.coat.soapFoam;
    for (std::size_t blob = 0; blob < foam.size(); ++blob) {
        // A hit does not end the loop, so one move lathers every blob that overlaps the point.
        if (!foam[blob]->box().holds(point)) {
            continue;
        }
        if (foam[blob]->opacity() < full) {
            praiseFirstRub();
            if (lather(foam, blob, rule.step)) {
                return;
            }
        } else if (rule.soundsOnFullFoam) {
            bath.startToolSound(rubSoundSeconds);
        }
    }
}

ShampooStage::ShampooStage(Bath& bath, const Step& step, const ShampooRule& rule)
    : FoamStage(bath, step), rule(rule), RubMarker(bath.addMarker(meanScale)),
      drop(placeOn(MoveItem, rule.drop,
                   {.offset = rule.dropAt, .scale = {0, 0}, .z = 2, .rotation = rule.dropRotation})) {}

void ShampooStage::rub(Vec2 finger) {
    RubMarker.setPosition(finger + rule.lands);
    const BoneDecals& foam = bath.coat.shampooFoam;
    for (std::size_t blob = 0; blob < foam.size(); ++blob) {
        if (!landsOn(*foam[blob]) && !rubsIn(*foam[blob], finger)) {
            continue;
        }
        if (foam[blob]->opacity() < full) {
            // Moves come faster than the drop swells, so a new pulse waits until the last has
            // ended; otherwise the drop would keep starting again from nothing.
            if (drop.actionCount() == 0) {
                drop.run(pulse(rule.dripSeconds, {0, 0}, unscaled));
            }
            if (lather(foam, blob, shampooStep)) {
                return;
            }
        } else if (rule.wholeBlobCounts) {
            bath.startToolSound(rubSoundSeconds);
        }
    }
}

bool ShampooStage::landsOn(const Sprite& blob) const {
    if (rule.wholeBlobCounts) {
        return blob.box().meets(Rect::around(onAnimal(RubMarker.position()), {10 * fx, 10 * fy}));
    }
    // The first shift is added before toWorld and so scales with the animal, while the second is
    // added to the window position and does not.
    const Vec2 middle = bath.animal->toWorld(blob.position() + Vec2{rule.skeletonShift, 0});
    return RubMarker.box().holds(middle + Vec2{rule.windowShift, 0});
}

// A small child aims the finger or the bottle at the head, not the nozzle.
bool ShampooStage::rubsIn(const Sprite& blob, Vec2 finger) const {
    return blob.box().holds(onAnimal(finger)) || blob.box().holds(onAnimal(MoveItem.position()));
}

void ShampooStage::stow() {
    ToolStage::stow();
    // Parking the marker takes it away from the foam until the next rub places it again.
    RubMarker.setPosition(ParkedPosition);
    drop.setScale(0);
}

} // namespace pasture::bath
