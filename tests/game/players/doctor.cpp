// A child's way through each task.
#include "tests/game/players/doctor.h"

#include "engine/action/actions.h"

#include <algorithm>

namespace pasture::test {
namespace {

// One row for each remedy, pairing the number in the icon's file name with the offset that
// fingerFor takes away.
struct Handling {
    int icon;
    // From the finger to the working end of the tool's picture.
    DesignPoint tip;
};

// By remedy.
constexpr std::array<Handling, 5> arrowTools{
    {{1, {-50, 120}}, {2, {0, 50}}, {3, {-80, 20}}, {4, {0, 50}}, {5, {-80, -80}}}};
// The rows must keep the order of Remedy, though the icon numbers don't run in order: the syrup is
// second here and has icon 15.
constexpr std::array<Handling, 5> sickTools{
    {{11, {0, 50}}, {15, {0, 50}}, {13, {-80, 20}}, {14, {0, 50}}, {12, {-80, -80}}}};
constexpr DesignPoint spoonBowl{-46, 20};
constexpr int mostSteps = 5;
constexpr int movesOnTheWay = 20;

// The remedy's value is the row: Bandage is 3, which gives icon 4 for an arrow patient and icon 14
// for a sick one.
const Handling& handlingOf(Remedy remedy, bool sick) {
    return (sick ? sickTools : arrowTools)[static_cast<std::size_t>(remedy)];
}

} // namespace

void Doctor::arrive() {
    play.wait(1.5F);
    look("start");
}

bool Doctor::patientIsSick() const {
    return play.has("Spoon.png");
}

Vec2 Doctor::iconOf(Remedy remedy) const {
    return play.find(numbered("IN_Tool_Panel_%d.png", handlingOf(remedy, patientIsSick()).icon)).centre();
}

std::vector<Vec2> Doctor::rings() const {
    std::vector<Vec2> seen;
    for (const TreeNode& ring : play.findAll(onScreen("RoundIndication.png"))) {
        // Rings with a negative z are left out, so callers that take the first ring never aim at
        // one of those.
        const bool behindBackground = ring.z < 0;
        if (!behindBackground) {
            seen.push_back(ring.centre());
        }
    }
    return seen;
}

// The tip is measured from the finger, so it is subtracted: a tip of {-80, -80} puts the finger
// beyond the target in both x and y.
Vec2 Doctor::fingerFor(Remedy remedy, Vec2 target) const {
    return target - handlingOf(remedy, patientIsSick()).tip;
}

bool Doctor::bringToRing(Remedy remedy) {
    play.down(iconOf(remedy));
    // Rings are counted with the tool already in hand, and none means that the tool has no work
    // left. Only this way out lifts the finger; after true the caller must do it.
    if (rings().empty()) {
        play.up();
        play.wait(0.7F);
        return false;
    }
    look("rings" + std::to_string(static_cast<int>(remedy)) + "-" + std::to_string(rings().size()));
    play.slide(fingerFor(remedy, rings().front()), movesOnTheWay);
    return true;
}

void Doctor::layHeldArrow() {
    play.wait(0.6F);
    const Rect plate = play.find("Tray_Hand.png").box;
    const std::vector<Vec2> seen = rings();
    // Several rings may show at once, so the arrow goes to the one whose centre is within the
    // tray's box and not simply to the first.
    const auto onPlate = std::ranges::find_if(seen, [&](Vec2 ring) { return plate.holds(ring); });
    ASSERT_NE(onPlate, seen.end()) << "No arrow was taken";
    look("held");
    play.slide(fingerFor(Remedy::PluckerOrTissue, *onPlate), movesOnTheWay);
    play.wait(0.5F);
    look("laid");
}

void Doctor::rubUntilClean() {
    // Worked out once, so all 55 moves stay round the same place even if the dirt's picture
    // changes.
    const Vec2 finger = fingerFor(Remedy::PluckerOrTissue, play.find("Use_Tissue_dirty.png").centre());
    play.scrub(finger, 15);
    look("rubbing");
    play.scrub(finger, 40);
}

void Doctor::chooseBandage(int design) {
    play.wait(1);
    look("popup");
    play.tap(numbered("Bandaid_pop_%d.png", design));
    play.wait(0.9F);
    EXPECT_TRUE(play.sees(numbered("Bandaid_use_%d.png", design)));
    look("covered");
}

void Doctor::pourSyrup() {
    ASSERT_TRUE(bringToRing(Remedy::MedicineOrSyrup));
    play.up();
    play.wait(1.2F);
    look("pouring");
    play.wait(1.4F);
}

void Doctor::feedSpoon() {
    play.down(play.find("Spoon.png").centre());
    ASSERT_EQ(rings().size(), 1U);
    look("spoon");
    // The bowl is brought to the ring, not the finger, so its offset from the finger is taken away
    // as in fingerFor.
    play.slide(rings().front() - spoonBowl, movesOnTheWay);
    play.up();
}

void Doctor::treat(Remedy remedy) {
    // Syrup needs two carries, first the bottle and then the spoon, so it doesn't go through the
    // ring loop.
    if (remedy == Remedy::MedicineOrSyrup && patientIsSick()) {
        pourSyrup();
        feedSpoon();
        play.wait(0.5F);
        look("fed");
        play.wait(1.1F);
        return;
    }
    // Each turn picks the tool up anew. With three rings, three steps are finished and the fourth
    // pick finds none and ends the loop; mostSteps stops it if rings never run out.
    for (int step = 0; step < mostSteps && bringToRing(remedy); ++step) {
        finishStep(remedy);
    }
}

void Doctor::finishStep(Remedy remedy) {
    switch (remedy) {
    case Remedy::PluckerOrTissue:
        // Both ways leave the finger down, so the one lift below serves either patient.
        patientIsSick() ? rubUntilClean() : layHeldArrow();
        play.up();
        play.wait(1.1F);
        break;
    case Remedy::Bandage:
        play.up();
        // Steps through the designs by three: 1, 4, 7, 10, 3 and so on. As 3 and 10 share no
        // factor, ten bandages in a row are all different.
        chooseBandage(designsChosen++ * 3 % 10 + 1);
        break;
    case Remedy::MedicineOrSyrup:
        play.up();
        look("capsule");
        play.wait(1);
        break;
    case Remedy::Injection:
        play.up();
        play.wait(0.8F);
        look("injection");
        play.wait(1.3F);
        break;
    case Remedy::Cream:
        play.up();
        play.wait(2.8F);
        look("cream");
        play.wait(1.3F);
        break;
    }
}

void Doctor::look(const std::string& moment) {
    if (!shots.empty()) {
        play.look(shots + "-" + moment);
    }
}

void playDoctor(Play& play) {
    Doctor doctor(play);
    doctor.arrive();
    for (const Remedy remedy : {Remedy::PluckerOrTissue, Remedy::MedicineOrSyrup, Remedy::Injection,
                                Remedy::Bandage, Remedy::Cream}) {
        doctor.treat(remedy);
    }
    play.waitToHear(largeBurstSound);
}

} // namespace pasture::test
