// The woods and the stones: each is carried from the grass to its own outline at the fire place.
#include "game/activities/camp/camp_fire.h"
#include "game/ui/motions.h"

#include <algorithm>

namespace pasture {
namespace {

// Lays out the two piles from their tables and moves their pieces. A piece has separate sprites
// for lying at home, being carried and marking its target, and these take turns: pickUp() swaps
// the home sprite for the carried one, then arrangePiece() turns the marker into the laid piece or
// putBack() shows the home again. Both endings go through letGo(), which empties inHand. Which
// pile is meant follows from StonePhase.
struct Spot {
    DesignPoint home;
    DesignPoint target;
    // The laid piece keeps this layer, since it is the marker with a new picture: the second wood,
    // at 7, lies over the first, at 5.
    int markerZ = 5;
};

constexpr int groundZ = 5;
constexpr std::array cheers{"GOOD JOB .mp3", "THAT'S NCIE .mp3", "YOU ARE SO CLEVER .mp3"};

} // namespace

// One table for each kind of piece, so that the methods below need hardly any cases of their own.
// The picture names are formats that numbered() fills in.
struct Phase01_View01_Fire::Material {
    const char* name;
    std::array<Spot, 5> spots;
    // Each takes the piece's number.
    const char* homePicture;
    const char* shadowPicture = nullptr;
    const char* carriedPicture;
    const char* markerPicture;
    const char* placedPicture;
    const char* pickSound;
    const char* putSound;
    // The piece rides this far above the finger, so that a small hand does not hide it.
    float carryHeight;
    int carriedZ;
    int returnedZ;
    // How long the campers go on with their clip after a piece is laid.
    float secondsToIdle;
    // Scheduled by putBack() as long as the pile has no piece laid.
    void (Phase01_View01_Fire::*hint)();
};

const Phase01_View01_Fire::Material Phase01_View01_Fire::wood{
    .name = "Wood",
    .spots = {{
        {.home = {915, 186}, .target = {539, 335}},
        {.home = {749, 186}, .target = {524, 304}, .markerZ = 7},
        {.home = {526, 137}, .target = {514, 331}, .markerZ = 4},
        {.home = {314, 158}, .target = {479, 291}, .markerZ = 4},
        {.home = {206, 229}, .target = {467, 326}, .markerZ = 3},
    }},
    .homePicture = "Phase01View01_wood-0%d.png",
    .shadowPicture = "Phase01View01_shadow0%d.png",
    .carriedPicture = "Phase01View01_hint-wood00%d.png",
    .markerPicture = "Phase01View01_hint-wood0%d.png",
    .placedPicture = "Phase01View01_hint-wood00%d.png",
    .pickSound = "wood tap.mp3",
    .putSound = "wood stick standing put tap.mp3",
    .carryHeight = 100,
    .carriedZ = 20,
    .returnedZ = groundZ,
    .secondsToIdle = 1.5F,
    .hint = &Phase01_View01_Fire::Indication,
};

// Without a shadowPicture, layOut() makes no shadows. A stone that is put back lands at 150, above
// the layer 5 where it first lay.
const Phase01_View01_Fire::Material Phase01_View01_Fire::stone{
    .name = "Stone",
    .spots = {{
        {.home = {131, 258}, .target = {365, 254}},
        {.home = {280, 204}, .target = {409, 199}},
        {.home = {394, 126}, .target = {498, 191}},
        {.home = {852, 245}, .target = {584, 210}},
        {.home = {797, 131}, .target = {655, 252}},
    }},
    .homePicture = "Phase01View01_stone-0%d.png",
    .carriedPicture = "ph1_stone-0%d.png",
    .markerPicture = "Phase01View01_stone-hint--0%d.png",
    .placedPicture = "Phase01View01_stone-0%d.png",
    .pickSound = "stone tap.mp3",
    .putSound = "stone put.mp3",
    .carryHeight = 60,
    .carriedZ = 1000,
    .returnedZ = 150,
    .secondsToIdle = 2.5F,
    .hint = &Phase01_View01_Fire::stone_indication,
};

void Phase01_View01_Fire::Piece::showAtHome(bool shown) const {
    home->setVisible(shown);
    if (shadow != nullptr) {
        shadow->setVisible(shown);
    }
}

void Phase01_View01_Fire::layOut(Pile& pile, const Material& material) {
    pile.material = &material;
    for (std::size_t i = 0; i < pile.pieces.size(); ++i) {
        const Spot& spot = material.spots[i];
        Piece& piece = pile.pieces[i];
        // Picture names count from 1: pieces[0] of the woods gets "Phase01View01_wood-01.png".
        piece.number = static_cast<int>(i) + 1;
        const auto add = [&](const char* picture, const Placement& placement) {
            return &place(numbered(picture, piece.number), placement);
        };
        if (material.shadowPicture != nullptr) {
            piece.shadow = add(material.shadowPicture, {.at = spot.home, .z = groundZ - 1});
        }
        piece.home = add(material.homePicture, {.at = spot.home, .z = groundZ});
        // Waits at the parking place between drags; it is moved in and out, never hidden.
        piece.MoveItem = add(material.carriedPicture, {.offset = ParkedPosition});
        piece.marker = add(material.markerPicture, {.at = spot.target, .z = spot.markerZ});
    }
}

void Phase01_View01_Fire::pickUp(Vec2 point) {
    if (StonePhase) {
        unschedule(&Phase01_View01_Fire::randomScaling);
    }
    Pile& pile = currentPile();
    // A laid piece's home sprite is hidden but still has its box, hence the test for `placed`.
    // Where boxes overlap, the lower number wins.
    const auto touched = std::ranges::find_if(
        pile.pieces, [point](const Piece& piece) { return !piece.placed && piece.home->box().holds(point); });
    // One piece at a time: a second touch must not replace the one in hand.
    if (inHand != nullptr || touched == pile.pieces.end()) {
        return;
    }
    inHand = &*touched;
    campers.watch();
    audio().playEffect(pile.material->pickSound);
    HintAnimation::ToolPut(*inHand->home);
    inHand->showAtHome(false);
    // It starts right at the finger; the first move lifts it by carryHeight.
    inHand->MoveItem->setPosition(point);
    inHand->MoveItem->setZ(pile.material->carriedZ);
    hintLayer->HideHint();
    hintLayer->RoundHint(inHand->marker->position(), 0.1F);
}

void Phase01_View01_Fire::carry(Piece& piece, Vec2 finger) {
    piece.MoveItem->setPosition(finger + DesignPoint{0, currentPile().material->carryHeight});
    panel->HidePanel();
    // With the finger at (539, 235) a wood rides at (539, 335), the first wood's target, and is
    // laid there at once, without waiting for the lift.
    if (piece.MoveItem->box().holds(piece.marker->position())) {
        arrangePiece(piece);
    }
}

void Phase01_View01_Fire::arrangePiece(Piece& piece) {
    Pile& pile = currentPile();
    const Material& material = *pile.material;
    // First of all, so that neither the rest of this drag nor putBack() on the lift touches the
    // piece again.
    letGo();
    piece.placed = true;
    piece.marker->setImage(numbered(material.placedPicture, piece.number));
    audio().playEffect(material.putSound);
    Apprecaition_vocal();
    particleLayer->ShowParticle(false, piece.marker->position(), 0.1F);

    // The count goes up within this call, so isArranged() below already includes this piece.
    logDebug("%sArrangeCount=%zu", material.name, ++pile.ArrangeCount);
    if (pile.isArranged()) {
        campers.clap();
        // StonePhase changes on the lift, so it is still false for the last wood: the stone hint
        // follows the woods and not the stones.
        if (!StonePhase) {
            stone_indication();
        }
    }
    campers.idleAfter(material.secondsToIdle);
}

void Phase01_View01_Fire::putBack(Piece& piece) {
    const Pile& pile = currentPile();
    letGo();
    piece.showAtHome(true);
    piece.home->setZ(pile.material->returnedZ);
    // Once one piece of the pile is laid, the child is not shown the way again.
    if (pile.ArrangeCount == 0) {
        scheduleOnce(pile.material->hint, 0.2F);
    }
}

void Phase01_View01_Fire::letGo() {
    // Needs a piece in hand: inHand must not be null here.
    inHand->MoveItem->setPosition(ParkedPosition);
    inHand = nullptr;
    hintLayer->HideRoundHint();
    panel->ShowPanel();
    // pickUp() stops this pulse in the stone phase, so it has to be started again.
    schedule(&Phase01_View01_Fire::randomScaling, {.interval = 1});
}

void Phase01_View01_Fire::randomScaling() {
    // The pick is among all five, so nothing is seen when it falls on a laid piece, whose home is
    // hidden.
    dice().pick(currentPile().pieces).home->run(pulse(0.3F, axisScale * 0.95F, axisScale));
}

void Phase01_View01_Fire::Indication() {
    // Runs from near the fifth wood's home to near its target, so it has to follow changes in that
    // spot. It is shown while no wood is laid, so that wood is still there.
    hintLayer->OneWayHintAnimation(0, DesignPoint{200, 221}, DesignPoint{471, 298}, 1000, 1);
}

void Phase01_View01_Fire::stone_indication() {
    // Likewise runs from the first stone's home to its target.
    hintLayer->OneWayHintAnimation(0, DesignPoint{140, 237}, DesignPoint{363, 233}, 1000, 1);
}

void Phase01_View01_Fire::Apprecaition_vocal() {
    sayOneOf(cheers, 2);
}

} // namespace pasture
