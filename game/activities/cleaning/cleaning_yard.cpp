// Builds the yard, the dirty harvester and the panel of tools.
#include "engine/scene/particles.h"
#include "game/activities/cleaning/decal_places.h"
#include "game/activities/cleaning/tractor_cleaning.h"
#include "game/ui/insects.h"
#include "game/ui/side_panel.h"

namespace pasture {
namespace {

using Self = phase2_tractorcleaning;

// Fills the scene in init and leaves its sprites in vectors that the turn-taking, repair and
// washing code index later. Tool icons and carried items go in by the order of Tool, so icon(tool)
// and item(tool) give a matching pair. The skeleton has to exist before a decal is made on it; the
// cracks are pinned to a bone at once, while mud, drops and foam wait half a second for
// setposition_dirt. From then on, a decal's opacity or visibility is the record of how far the
// work has gone.
constexpr int sidePanelZ = 10;
constexpr int toolZ = 11;
constexpr int hintZ = 99;
constexpr int sprayZ = 6008;

constexpr float slideDelay = 1;
constexpr std::size_t mirroredDirt = 5;

// Pictures are counted from 1.
std::string pictureFor(const char* pattern, std::size_t index) {
    return numbered(pattern, static_cast<int>(index) + 1);
}

void attach(CCSkeletonSprite& decal, const cleaning::Patch& patch) {
    decal.AttachBone(cleaning::bodyBone, patch.offset, {}, patch.rotation);
}

} // namespace

void phase2_tractorcleaning::init() {
    scheduleOnce(&Self::SetKeypadON, 1.5F);
    sendScreenView("phase2_tractorcleaning");
    SetTouchOffWithDuration(1);
    addParticleLayer(hintZ);
    addHintLayer(hintZ);
    hintLayer2 = &add(HintAnimation::create(), hintZ);
    addPanel();
    panel->moveArrowsToTopRow();

    centreLayoutBox();
    place("phase2_tractorclean_bg-iphone.png", fullScreen());
    place("phase2_tractorclean_obj01.png", {.at = {4, 469}});
    releaseInsects(*this, {.fromLeft = 250, .fromRight = 50, .wingFrames = 4});
    addToolPanel();
    addHarvester();
    addMoveItems();

    run(delay(0.5F), CCSoundAction::create("THE HARVESTER NEEDS CLEANING AND REPAIRING.mp3", 2.79F));
    // The voice starts after 0.5 seconds and lasts 2.79, which makes 3.29, so the gate stays shut
    // until just past its end.
    voiceGate.closeFor(3.3F);
    scheduleOnce(&Self::blinkhint, 1.5F);
    scheduleOnce(&Self::setposition_dirt, 0.5F);
}

void phase2_tractorcleaning::addToolPanel() {
    sidePanel = &place(sideBoardPicture, {.at = {70, 384}, .offset = towardsLeftEdge, .z = sidePanelZ});
    slideIn(*sidePanel, Side::Left, slideDelay);
    // slotHeights must give a height for each of the five tools, because icon() indexes toolIcons
    // without a check.
    for (const float y : slotHeights) {
        Sprite& toolIcon =
            place(pictureFor("phase2_tractorclean_paneltool%d.png", toolIcons.size()),
                  {.at = {80, y}, .offset = towardsLeftEdge, .z = toolZ, .opacity = OpacityFlag::Dimmed});
        toolIcons.push_back(&slideIn(toolIcon, Side::Left, slideDelay));
    }
    icon(turn).setOpacity(OpacityFlag::Armed);
}

void phase2_tractorcleaning::addHarvester() {
    place("tractorClean_sadow.png", {.at = {619, 283}, .scale = meanScale});
    tractor = &placeSkeleton("blue tractor", 0.33F, {.at = {588, 208}, .scale = meanScale});
    tractor->queue("ideal", Loop::Yes);

    for (std::size_t patch = 0; patch < cleaning::dirt.size(); ++patch) {
        dirt.push_back(&addDecal(pictureFor("phase2_tractorclean_Dirt %d.png", patch), 255));
    }
    while (drops.size() < cleaning::drops.size()) {
        CCSkeletonSprite& drop = addDecal("phase2_tractorclean_showerpartical.png", 0);
        drop.CanUpdateRotation(false);
        // Drops have two switches: rinse raises their opacity while they are still invisible, and
        // finishShowerIfRinsed shows them together. moveTowel then takes visibility as the sign of
        // a wet drop.
        drop.setVisible(false);
        drops.push_back(&drop);
    }
    for (std::size_t spot = 0; spot < cleaning::weldSpots.size(); ++spot) {
        // Opacity counts the welding still to do: from 255 in steps of 5, the 51st step reaches
        // the floor of 1 and the crack counts as welded.
        weldSpots.push_back(&addDecal(pictureFor("phase2_tractorclean_firepartical0%d.png", spot), 255));
        attach(*weldSpots.back(), cleaning::weldSpots[spot]);
    }
    // foam.size() counts rows, so 8 rows of 6 give 48 cells. Cell 13 has 13 / 6 = 2 and takes
    // picture 3.
    for (std::size_t cell = 0; cell < cleaning::foam.size() * cleaning::foamPerRow; ++cell) {
        foam.push_back(
            &addDecal(pictureFor("phase2_tractorclean_soap0%d.png", cell / cleaning::foamPerRow), 0));
    }
    tyreHint = &place("phase2_tractorclean_front-tyre-hint.png", {.at = {460, 345}, .scale = meanScale});
}

CCSkeletonSprite& phase2_tractorcleaning::addDecal(std::string_view file, int opacity) {
    CCSkeletonSprite& decal = CCSkeletonSprite::create(file, *tractor);
    decal.CanUpdateScaling(false);
    decal.setOpacity(opacity);
    return decal;
}

void phase2_tractorcleaning::setposition_dirt() {
    dirt[mirroredDirt]->setScaleX(-fx);
    for (std::size_t patch = 0; patch < dirt.size(); ++patch) {
        attach(*dirt[patch], cleaning::dirt[patch]);
    }
    for (std::size_t drop = 0; drop < drops.size(); ++drop) {
        drops[drop]->AttachBone(cleaning::bodyBone, cleaning::drops[drop]);
    }
    for (std::size_t index = 0; index < foam.size(); ++index) {
        const std::size_t row = index / cleaning::foamPerRow;
        const std::size_t cell = index % cleaning::foamPerRow;
        foam[index]->AttachBone(cleaning::foamBone(row, cell), cleaning::foam[row][cell]);
    }
}

void phase2_tractorcleaning::addMoveItems() {
    for (const std::string& file : frames("phase2_tractorclean_moveitem%d.png", 1, toolCount)) {
        moveItems.push_back(&place(file, {.offset = ParkedPosition, .scale = meanScale, .z = toolZ}));
    }
    item(Tool::Welder).setFlipX(true);
    placeOn(item(Tool::Welder), make<Particles>("Welder_Particale.plist"), attachedAt({82, 120}));

    // Stays hidden: spray reads its position as the centre of a 100 by 100 box of water, so the
    // picture's size has no bearing on what gets rinsed.
    showerArea =
        &place("phase2_tractorclean_trucktyre.png", {.offset = ParkedPosition, .scale = meanScale * 0.8F});
    showerArea->setVisible(false);
    showerParticle = &place(make<Particles>("shower_particle.plist"), attachedAt(ParkedPosition, sprayZ));
    showerParticle->definition().gravity.x = 650;
}

// Needs init to have run, as hintLayer2 and sidePanel are null before it. The z values come from
// the constants used to place the nodes, so both stay in step.
std::vector<Guide> phase2_tractorcleaning::guides() const {
    std::vector<Guide> all{
        {hintLayer, -hintZ, hintZ}, {hintLayer2, -hintZ, hintZ}, {sidePanel, -sidePanelZ, sidePanelZ}};
    for (Sprite* toolIcon : toolIcons) {
        all.push_back({toolIcon, -toolZ, toolZ});
    }
    return all;
}

} // namespace pasture
