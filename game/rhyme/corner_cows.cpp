// Phase 5 of the sing-along: cows look in from the corners to moo here, there and everywhere.
#include "game/rhyme/sing_along.h"
#include "game/rhyme/stagecraft.h"

namespace pasture {

using namespace rhyme;

namespace {

// In for `slideIn`, held, and out again; the last visit stays.
struct Visit {
    // Counted from the end of the visit before, not from the start of the phase.
    float wait = 0;
    float slideIn = 0;
    // For the last visit this and `slideOut` go unread, so the tables leave them out.
    float hold = 0;
    float slideOut = 0;
};

struct CornerCow {
    Corner corner{};
    DesignPoint outside;
    // Only an x, since the slide keeps the height of `outside`.
    float insideX = 0;
    Vec2 scale = meanScale;
    float rotation = 0;
    std::span<const Visit> visits;
    Vec2 lineAnchor = Anchor::Left;
    // The pause before each flash of its lines; the last flash stays.
    std::span<const float> flashes;
};

constexpr Vec2 topRight{1, 1};
// Without the lead-in, this cow is in at 0.5 seconds, gone at 1.6, in at 2.9, gone at 3.6 and in
// for good at 4.4.
constexpr auto leftVisits = std::to_array<Visit>({
    {.slideIn = 0.5F, .hold = 0.6F, .slideOut = 0.5F},
    {.wait = 1, .slideIn = 0.3F, .hold = 0.5F, .slideOut = 0.2F},
    {.wait = 0.4F, .slideIn = 0.4F},
});
constexpr auto rightVisits = std::to_array<Visit>({
    {.wait = 1.2F, .slideIn = 0.5F, .hold = 0.5F, .slideOut = 0.5F},
    {.wait = 0.7F, .slideIn = 0.3F, .hold = 0.1F, .slideOut = 0.2F},
    {.slideIn = 0.3F},
});
// Timed to join the lower pair: 4.1 and 0.3 make 4.4, when the left cow settles too and the right
// one has been in since 4.3.
constexpr std::array upperVisits{Visit{.wait = 4.1F, .slideIn = 0.3F}};
// Each pause starts where the flash before has vanished. The second flash begins at 0.5 + 0.3 +
// 0.15 + 1.7 = 2.65 seconds, just after the cow sets off again at 2.6.
constexpr std::array leftFlashes{0.5F, 1.7F, 1.2F};
constexpr std::array rightFlashes{1.4F, 1.5F, 0.3F};
constexpr std::array upperFlashes{4.3F};

constexpr auto cornerCows = std::to_array<CornerCow>({
    {.corner = Corner::UpperRight,
     .outside = {1600, 334},
     .insideX = 1200,
     .rotation = -20,
     .visits = upperVisits,
     .lineAnchor = topRight,
     .flashes = upperFlashes},
    {.corner = Corner::LowerRight,
     .outside = {1600, -120},
     .insideX = 990,
     .rotation = 10,
     .visits = rightVisits,
     .lineAnchor = topRight,
     .flashes = rightFlashes},
    {.corner = Corner::UpperLeft,
     .outside = {-600, 318},
     .insideX = -162,
     .scale = turned,
     .rotation = 15,
     .visits = upperVisits,
     .flashes = upperFlashes},
    {.corner = Corner::LowerLeft,
     .outside = {-600, -120},
     .insideX = 95,
     .scale = turned,
     .rotation = -15,
     .visits = leftVisits,
     .flashes = leftFlashes},
});

constexpr Role bigDancer{
    .skeleton = "Girl_01_P6", .loadScale = 1.15F, .at = {527, -180}, .z = 10, .timeScale = 1.5F};

Action peepIn(const CornerCow& caller) {
    std::vector<Action> steps;
    for (const Visit& visit : caller.visits) {
        steps.push_back(delay(visit.wait));
        steps.push_back(moveTo(visit.slideIn, DesignPoint{caller.insideX, caller.outside.y}));
        // Compares addresses, not values, so the loop must go by reference; with copies the last
        // visit would be given a way out too.
        if (&visit != &caller.visits.back()) {
            steps.push_back(sequence(delay(visit.hold), moveTo(visit.slideOut, caller.outside)));
        }
    }
    return sequence(std::move(steps));
}

Action flash(std::span<const float> pauses, float scale) {
    std::vector<Action> steps;
    for (const float pause : pauses) {
        // Every flash but the first hides the line beforehand, which also leaves the last one
        // standing.
        if (!steps.empty()) {
            steps.push_back(sequence(delay(0.15F), scaleTo(0, 0.0F)));
        }
        steps.push_back(sequence(delay(pause), scaleTo(0.3F, scale)));
    }
    return sequence(std::move(steps));
}

void Phase_5_Run_Action(Node& layer, Skeleton& dancer) {
    // One lead-in for the dance, the slides and the lines. The visits and flashes are counted from
    // its end, so it must stay shared or they drift apart.
    constexpr float leadIn = 0.4F;
    dancer.after(leadIn, [&dancer] { dancer.queue({"Some_Cow_Dance_2_EB", "Some_Cow_Dance_2_2"}); });
    for (const CornerCow& caller : cornerCows) {
        Skeleton& actor = addActor(layer, {.skeleton = "Ryms_Cow",
                                           .loadScale = 0.37F,
                                           .at = caller.outside,
                                           .scale = caller.scale,
                                           .z = 10,
                                           .plays = {.loop = "Bark_2"}});
        actor.setRotation(caller.rotation);
        actor.run(delay(leadIn), peepIn(caller));
        // Lines have their own full scale, so the flash is built for each, with the pauses of the
        // cow in their corner.
        for (const PopLine& line : addPopLines(layer, caller.corner, {.z = 5, .anchor = caller.lineAnchor})) {
            line.sprite->run(delay(leadIn), flash(caller.flashes, line.flashScale));
        }
    }
}

} // namespace

void Ryms_P2::Phase_5() {
    Layer& layer = addPhaseLayer(1);
    addLandscape(layer, "rhymes_ph5_bg_iphone02.png", "rhymes_ph5_bg_iphone01.png");
    Phase_5_Run_Action(layer, addActor(layer, bigDancer));
}

} // namespace pasture
