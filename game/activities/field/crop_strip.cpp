// Lays out a strip of the field and plays its three changes: cut, ploughed, grown again.
#include "game/activities/field/crop_strip.h"

#include "engine/scene/progress_bar.h"

#include <array>
#include <span>

namespace pasture {

// A strip puts its grain, straw and furrows on the field when it is built, and its later changes
// run delayed actions on those same nodes. A Layout holds the numbers in which the two strips
// differ: place, depth, direction and delays. The game calls harvest(), plough() and sow() in that
// order, one crossing apart. Their delays count from the call, so the vehicle has to set off at
// the same moment, and lagOf() then spreads the cut and the sprouting over the columns as it
// passes.
struct CropStrip::Layout {
    // As x, y, width and height. The two areas span y 60 to 250 and 295 to 485, so a touch in the
    // gap between them belongs to neither strip.
    DesignRect area;
    DesignPoint hand;
    bool workedLeftwards;

    // The rows of grain stand below this line.
    float grainY;
    int grainZ;
    float swaySeconds;
    float firstCut;

    // In the order in which the harvester drops them.
    std::span<const DesignPoint> straw;
    float strawWait;
    float strawInterval;

    DesignPoint firstFurrow;
    DesignPoint furrowStep;
    int furrowZ;
    float furrowSeconds;
    float ploughWait;
    float seederWait;

    float firstSprout;
    float sproutLagPerRow;
};

namespace {

constexpr int columnCount = 16;
constexpr int rowCount = 3;
constexpr int furrowCount = 4;
// Tied to the pace of the vehicles: 2000 units in 15 seconds is about 133 a second, and the
// columns stand 80 apart, which gives 0.6. A change to either number has to be matched here.
constexpr float secondsPerColumn = 0.6F;

constexpr const char* grainPicture = "P1_V2_grain-tree-01.png";
constexpr const char* stubblePicture = "P1_V2_grain-tree-02.png";

constexpr Vec2 fromLeft{0, 1};
constexpr Vec2 fromRight{1, 1};

// clang-format off
constexpr auto lowerStraw = std::to_array<DesignPoint>({
    {917, 88}, {730, 75}, {534, 113}, {430, 84}, {297, 98}, {156, 96}, {46, 88},
});
constexpr auto upperStraw = std::to_array<DesignPoint>({
    {21, 337}, {114, 355}, {196, 319}, {275, 342}, {390, 327}, {522, 341}, {686, 318}, {839, 354}, {927, 332},
});
// clang-format on

Action turnInto(const char* picture) {
    // A picture change in the form of an action, so that it can wait its turn in a sequence behind
    // a delay.
    return animate({picture}, 0.1F);
}

} // namespace

const CropStrip::Layout CropStrip::lower{
    .area = {0, 60, 1024, 190},
    .hand = {512, 180},
    .workedLeftwards = true,
    .grainY = 180,
    .grainZ = 16,
    .swaySeconds = 0.75F,
    .firstCut = 1.3F,
    .straw = lowerStraw,
    .strawWait = 1.5F,
    .strawInterval = 1.2F,
    .firstFurrow = {472, 60},
    .furrowStep = {20, 45},
    .furrowZ = 18,
    .furrowSeconds = 11,
    .ploughWait = 3.3F,
    .seederWait = 3.5F,
    .firstSprout = 4.5F,
    .sproutLagPerRow = 0,
};

const CropStrip::Layout CropStrip::upper{
    .area = {0, 295, 1024, 190},
    .hand = {512, 410},
    .workedLeftwards = false,
    .grainY = 425,
    .grainZ = 10,
    .swaySeconds = 0.6F,
    .firstCut = 1.1F,
    .straw = upperStraw,
    .strawWait = 0,
    .strawInterval = 0.9F,
    .firstFurrow = {532, 300},
    .furrowStep = {-20, 45},
    .furrowZ = 12,
    .furrowSeconds = 11.3F,
    .ploughWait = 2.9F,
    .seederWait = 3.1F,
    .firstSprout = 4.1F,
    .sproutLagPerRow = 0.3F,
};

// The layout is kept by reference, so it has to outlive the strip, as the two static ones do; a
// temporary would leave the member dangling.
CropStrip::CropStrip(Node& field, const Layout& layout) : layout(layout) {
    for (int row = 1; row <= rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            plantGrain(field, column, row);
        }
    }
    for (const DesignPoint spot : layout.straw) {
        const std::string picture = numbered("P1_V2_dry-tree-0%d.png", dice().below(3) + 1);
        dryTrees.push_back(
            &placeOn(field, picture, {.at = spot, .scale = {}, .z = 9, .anchor = Anchor::Bottom}));
    }
    DesignPoint middle = layout.firstFurrow;
    for (int count = 0; count < furrowCount; ++count) {
        ProgressBar& furrow = placeOn(field, make<ProgressBar>("P1_V2_SandLine.png"),
                                      {.at = middle, .scale = {fx, DS}, .z = layout.furrowZ});
        furrow.setChangeRate({1, 0});
        furrows.push_back(&furrow);
        middle = middle + layout.furrowStep;
    }
}

void CropStrip::plantGrain(Node& field, int column, int row) {
    const auto across = static_cast<float>(column);
    const auto down = static_cast<float>(row);
    // Each row stands 40 lower and 20 further left than the one before. Column 0 of row 1 in the
    // lower strip is at x -65, y 140, and column 15 is at x 1135, so the grain runs past both
    // sides.
    const DesignPoint foot{80 * across - 45 - 20 * down, layout.grainY - 40 * down};
    Sprite& grain = placeOn(field, grainPicture,
                            {.at = foot, .scale = meanScale, .z = layout.grainZ, .anchor = Anchor::Bottom});
    // A gust runs through the field from left to right.
    grain.run(delay(2 + 0.1F * (across + 1) + 0.02F * down),
              repeat(1000, rotateTo(layout.swaySeconds, 2), rotateTo(layout.swaySeconds, 0), delay(3)));
    grains.push_back({&grain, column, row});
}

bool CropStrip::holds(Vec2 point) const {
    return layout.area.holds(point);
}

Vec2 CropStrip::handPlace() const {
    return layout.hand;
}

// Counts the columns that the vehicle meets first. In the lower strip column 15 has a lag of 0 and
// column 0 one of 15 * 0.6 = 9 seconds; in the upper strip it is the other way round.
float CropStrip::lagOf(const Grain& grain) const {
    const int columnsBefore = layout.workedLeftwards ? columnCount - 1 - grain.column : grain.column;
    return static_cast<float>(columnsBefore) * secondsPerColumn;
}

void CropStrip::harvest() {
    for (const Grain& grain : grains) {
        grain.sprite->run(delay(layout.firstCut + lagOf(grain)), scaleTo(0.2F, 0.75F * DS),
                          turnInto(stubblePicture), scaleTo(0, DS));
    }
    float wait = layout.strawWait;
    for (Sprite* straw : dryTrees) {
        // Added before the first use, so the first straw of the lower strip appears at 1.5 + 1.2 =
        // 2.7 seconds and the seventh at 9.9.
        wait += layout.strawInterval;
        straw->run(delay(wait), scaleTo(0.2F, DS));
    }
}

void CropStrip::plough() {
    for (ProgressBar* furrow : furrows) {
        // The bar grows away from its midpoint, which therefore lies on the side where the tractor
        // comes in.
        furrow->setMidpoint(layout.workedLeftwards ? fromRight : fromLeft);
        furrow->run(delay(layout.ploughWait), progressTo(layout.furrowSeconds, 100));
    }
}

// The seeder closes the furrows, which therefore shrink towards the side that it is heading for.
void CropStrip::sow() {
    for (ProgressBar* furrow : furrows) {
        furrow->setMidpoint(layout.workedLeftwards ? fromLeft : fromRight);
        furrow->setPercentage(100);
        furrow->run(delay(layout.seederWait), progressFromTo(layout.furrowSeconds, 100, 0));
    }
    for (const Grain& grain : grains) {
        // Row 3 sprouts first and row 1 last: 0.3, 0.6 and 0.9 seconds in the upper strip. The
        // lower strip has a lag of 0, so its rows sprout together.
        const float rowLag = static_cast<float>(rowCount + 1 - grain.row) * layout.sproutLagPerRow;
        grain.sprite->setScale(0);
        grain.sprite->run(delay(layout.firstSprout + lagOf(grain) + rowLag), turnInto(grainPicture),
                          scaleTo(2, DS));
    }
    for (Sprite* straw : dryTrees) {
        straw->setScale(0);
    }
}

} // namespace pasture
