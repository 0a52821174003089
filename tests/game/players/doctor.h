// Plays the animal doctor scenes by bringing the point of each tool to the rings that a child sees.
#pragma once

#include "game/app/design.h"
#include "tests/support/play.h"

#include <array>

namespace pasture::test {

// The first two tools of a sick animal are the tissue and the syrup.
enum class Remedy { PluckerOrTissue, MedicineOrSyrup, Injection, Bandage, Cream };
using RemedyOrder = std::array<Remedy, 5>;

class Doctor {
public:
    explicit Doctor(Play& play) : play(play) {}

    // Waits until the icons have slid in.
    void arrive();
    [[nodiscard]] bool patientIsSick() const;
    [[nodiscard]] Vec2 iconOf(Remedy remedy) const;
    [[nodiscard]] std::vector<Vec2> rings() const;
    // Where the finger must be for the tool's point to be on `target`.
    [[nodiscard]] Vec2 fingerFor(Remedy remedy, Vec2 target) const;

    // Picks the tool and carries it to the first of its rings; the finger stays down. Without a ring it puts
    // the tool back and gives false.
    bool bringToRing(Remedy remedy);
    void layHeldArrow();
    void rubUntilClean();
    void chooseBandage(int design);
    void pourSyrup();
    // Leaves off at the moment when the spoon is at the mouth.
    void feedSpoon();
    // The tool's whole task.
    void treat(Remedy remedy);

    // Names the shots that are taken along the way. Empty for none.
    std::string shots;

private:
    void finishStep(Remedy remedy);
    void look(const std::string& moment);

    Play& play;
    int designsChosen = 0;
};

void playDoctor(Play& play);

} // namespace pasture::test
