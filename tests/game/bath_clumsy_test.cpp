// A child who knows nothing of where the foam and the drops lie, or of where a tool rides: the finger itself
// wanders over the animal's head and body, or wobbles on the ring.
#include "tests/game/players/bath.h"

#include <cmath>
#include <numbers>
#include <random>

namespace pasture::test {
namespace {

// Two ovals, by their boxes in the window. Tails, ears and hooves stick out of them.
struct Outline {
    const char* name;
    const char* scene;
    Rect head;
    Rect body;
};

constexpr Outline outlines[] = {
    {"puppy", "activity 22 1", {229, 156, 124, 92}, {250, 91, 120, 82}},
    {"pig", "activity 23 2", {176, 79, 127, 133}, {250, 67, 188, 138}},
    {"donkey", "activity 24 1", {282, 132, 90, 116}, {165, 50, 150, 123}},
    {"kitty", "activity 8", {218, 127, 114, 106}, {179, 74, 129, 77}},
    {"dog", "activity 18 2", {180, 125, 162, 108}, {215, 43, 150, 96}},
    {"hen", "activity 14", {254, 192, 94, 100}, {162, 92, 183, 129}},
    {"horse", "activity 12", {276, 174, 103, 124}, {159, 74, 149, 141}},
    {"cow", "activity 21 2", {268, 154, 104, 114}, {139, 77, 170, 127}},
    {"sheep", "activity 20 2", {268, 151, 118, 129}, {80, 80, 212, 188}},
};

void PrintTo(const Outline& outline, std::ostream* out) {
    *out << outline.name;
}

constexpr float pointsPerMove = 5;
// Moves, for a child who never looks where the coat is still bare.
constexpr int patience = 1600;

class ClumsyBath : public Play, public testing::WithParamInterface<Outline> {
protected:
    // Gives the moves that it took for the tool to leave the hand.
    int useTool() {
        const std::string icon = pickBathTool(*this);
        Vec2 finger = find(icon).at;
        wait(0.3F);
        const std::optional<Vec2> ring = ringToAimAt();
        Vec2 goal = finger;
        int moves = 0;
        for (; moves < patience && find(icon).scaleX == 0; ++moves) {
            const Vec2 way = goal - finger;
            const float distance = std::hypot(way.x, way.y);
            if (distance < pointsPerMove) {
                goal = pointIn(ring     ? Rect::around(*ring, {16, 16})
                               : coin() ? GetParam().head
                                        : GetParam().body);
            } else {
                finger = finger + way * (pointsPerMove / distance);
            }
            move(finger);
        }
        up();
        return moves;
    }

    std::mt19937 dice;

private:
    // Soap and shampoo are for the whole animal, ring or no ring.
    std::optional<Vec2> ringToAimAt() {
        const bool lathers = sees(named("_Soap")) || sees(named("Shampoo.png"));
        const Query ring = onScreen("RoundIndication.png");
        return !lathers && has(ring) ? std::optional(find(ring).at) : std::nullopt;
    }

    float fraction() { return static_cast<float>(dice() % 1000) / 1000; }
    bool coin() { return dice() % 2 == 0; }

    Vec2 pointIn(const Rect& oval) {
        const float angle = 2 * std::numbers::pi_v<float> * fraction();
        const float reach = std::sqrt(fraction()) / 2;
        return oval.centre() + Vec2{oval.width * std::cos(angle), oval.height * std::sin(angle)} * reach;
    }
};

INSTANTIATE_TEST_SUITE_P(, ClumsyBath, testing::ValuesIn(outlines));

TEST_P(ClumsyBath, NoToolLeavesTheChildHunting) {
    for (const unsigned seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        dice.seed(seed);
        open(GetParam().scene);
        awaitBath(*this);
        for (int step = 0; step < 9 && !heard(largeBurstSound); ++step) {
            if (!has(armedBathIcon())) {
                playBathStep(*this);
                continue;
            }
            const std::string icon = find(armedBathIcon()).file;
            ASSERT_LT(useTool(), patience) << icon;
            wait(1.1F);
            playBathCloseUp(*this);
            wait(3.5F);
        }
        EXPECT_TRUE(heard(largeBurstSound));
    }
}

} // namespace
} // namespace pasture::test
