// Skeleton files, poses and tracks, on a figure of three bones.
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Loads one small figure from JSON and atlas text and checks it against numbers worked out by
// hand: bones and quads first, then clips through their keys, then tracks that queue and replace
// clips. Figure ties these together: its tracks advance and write into the pose, which works out
// world positions and quads. The root's x tells the time in the track tests, as clips a, b and c
// cover separate ranges. The fault table swaps fragments of the two texts and expects a refusal
// with a fitting message.
constexpr std::string_view figureAtlas = R"(
figure.png
size: 100, 50
filter: Linear,Linear
plain
  rotate: false
  xy: 0, 0
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
packed
  rotate: true
  xy: 50, 10
  size: 20, 10
  orig: 40, 20
  offset: 4, 2
)";

// Clips "a", "b" and "c" last a second each, and carry the root from x = 0, 100 and 200 on by 10.
constexpr std::string_view figureJson = R"({
"bones": [{"name": "root"},
          {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "scaleX": 2, "scaleY": 2},
          {"name": "hand", "parent": "arm", "x": 5}],
"slots": [{"name": "back", "bone": "root", "attachment": "plain"},
          {"name": "front", "bone": "hand", "color": "ff0000ff"}],
"skins": {"spotted": {"back": {"plain": {"name": "packed", "width": 80, "height": 40}}},
          "default": {"back": {"plain": {"y": 5, "width": 20, "height": 10}},
                      "front": {"packed": {"width": 40, "height": 20}}}},
"animations": {
  "a": {"bones": {"root": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 10}]}}},
  "b": {"bones": {"root": {"translate": [{"time": 0, "x": 100}, {"time": 1, "x": 110}]}}},
  "c": {"bones": {"root": {"translate": [{"time": 0, "x": 200}, {"time": 1, "x": 210}]}}},
  "curves": {"bones": {
    "root": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 10, "curve": [0.5, 0, 1, 0.5]},
                           {"time": 2, "x": 20}]},
    "arm": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}],
            "scale": [{"time": 1, "x": 3}]}}},
  "dress": {"slots": {"front": {"attachment": [{"time": 0, "name": "packed"}, {"time": 1, "name": null}]},
                      "back": {"color": [{"time": 0, "color": "000000ff"}, {"time": 1, "color": "0000c8ff"}]}},
            "draworder": [{"time": 0.5, "offsets": [{"slot": "back", "offset": 1}]}]}}})";

struct Figure {
    explicit Figure(float loadScale = 1) : pose(data, loadScale) {}

    // Gives the root's x, which tells the clip and how far it has come.
    float after(float seconds) {
        // The tracks write local values into the pose and updateWorld derives the world positions
        // from them, so the order matters. With 0 seconds the clips are applied again without
        // moving on.
        tracks.advance(seconds);
        tracks.apply(pose);
        pose.updateWorld();
        return pose.findBone("root")->worldPosition.x;
    }

    [[nodiscard]] std::vector<PosedQuad> quads() const {
        std::vector<PosedQuad> posed;
        pose.collectQuads(posed);
        return posed;
    }

    std::shared_ptr<const SkeletonData> data = loadSkeleton(figureJson, figureAtlas).data;
    Pose pose;
    Tracks tracks{data};
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return distance(arg, Vec2(x, y)) < 0.001F;
}

std::string replaced(std::string_view text, std::string_view old, std::string_view fresh) {
    std::string result(text);
    const std::size_t at = result.find(old);
    return at == std::string::npos ? result : result.replace(at, old.size(), fresh);
}

TEST(SkeletonPose, LoadScaleStretchesLengthsButNotWorldScale) {
    const Figure figure(0.5F);
    const Bone& hand = *figure.pose.findBone("hand");
    // The arm sits at 10 * 0.5 = 5 along x. The hand's 5 becomes 2.5, is doubled by the arm's
    // scale and turned by 90 degrees, which puts it 5 above the arm.
    EXPECT_THAT(hand.worldPosition, IsAt(5, 5));
    EXPECT_THAT(hand.worldScale, IsAt(2, 2));
    EXPECT_EQ(hand.local.rotation, 0);
    const Rect box = figure.pose.boundingBox();
    // Just the back slot has an attachment: 20 by 10 around y = 5, halved to 10 by 5 around y =
    // 2.5.
    EXPECT_THAT((std::array{box.x, box.y, box.width, box.height}), ElementsAre(-5, 0, 10, 5));
}

TEST(SkeletonPose, ASkinCanBringATurnedAndTrimmedRegion) {
    Figure figure;
    EXPECT_THAT(figure.quads().at(0).texels,
                ElementsAre(IsAt(0, 0.2), IsAt(0.2, 0.2), IsAt(0.2, 0), IsAt(0, 0)));
    EXPECT_TRUE(figure.pose.setSkin("spotted"));
    EXPECT_FALSE(figure.pose.setSkin("striped"));
    const PosedQuad quad = figure.quads().at(0);
    // The region is drawn at twice its original 40 by 20, so the untrimmed picture would start at
    // -40, -20. The offset moves that by 2 * 4 and 2 * 2 to -32, -16, and the 20 by 10 that is
    // left covers 40 by 20.
    EXPECT_THAT(quad.corners, ElementsAre(IsAt(-32, -16), IsAt(8, -16), IsAt(8, 4), IsAt(-32, 4)));
    // Turned on the page, the region takes 10 by 20 texels from 50, 10: u from 0.5 to 0.6 and v
    // from 0.2 to 0.6. The picture's bottom edge therefore runs up the page at u = 0.6.
    EXPECT_THAT(quad.texels, ElementsAre(IsAt(0.6, 0.6), IsAt(0.6, 0.2), IsAt(0.5, 0.2), IsAt(0.5, 0.6)));
}

TEST(SkeletonPose, SlotAlphaIsOneFiguresOwnAndLastsUntilTheSetupPose) {
    Figure figure;
    Pose twin(figure.data);
    figure.pose.findSlot("back")->color.a = 0;
    figure.tracks.set(1, "a", true);
    figure.after(0.5F);
    figure.tracks.clearAll();
    // A slot with alpha 0 gives no quad. Neither playing a clip without slot keys nor clearing the
    // tracks brings the alpha back.
    EXPECT_TRUE(figure.quads().empty());
    EXPECT_EQ(twin.findSlot("back")->color.a, 255);
    figure.pose.setToSetupPose();
    EXPECT_EQ(figure.quads().size(), 1);
    EXPECT_EQ(figure.after(0), 0);
}

TEST(SkeletonClip, BoneKeysFollowTheirCurves) {
    Figure figure;
    figure.tracks.set(0, "curves", false);
    const Bone& arm = *figure.pose.findBone("arm");
    EXPECT_EQ(figure.after(0.5F), 0) << "stepped";
    // From 350 to 10 the short way is 20 degrees; half of it lands on 360, and the arm's own 90 is
    // added. The remainder drops whole turns, so 450 would count as 90.
    EXPECT_NEAR(std::remainder(arm.local.rotation, 360), 90, 0.01) << "the short way, from the setup pose";
    EXPECT_THAT(arm.local.scale, IsAt(2, 2)) << "before its first key";
    // At the curve's parameter 0.5, time is 0.1875 + 0.375 + 0.125 = 0.6875 and progress is 0.1875
    // + 0.125 = 0.3125, which makes 10 + 0.3125 * 10 = 13.125.
    EXPECT_NEAR(figure.after(0.5F + 0.6875F), 13.125, 0.01) << "the middle of the Bezier curve";
    // Scale keys multiply the setup scale: 3 * 2 = 6, and the y left out counts as 1.
    EXPECT_THAT(arm.local.scale, IsAt(6, 2));
}

TEST(SkeletonClip, SlotKeysChangeAttachmentColourAndOrder) {
    Figure figure;
    figure.tracks.set(0, "dress", false);
    const auto colours = [&figure](float seconds) {
        figure.after(seconds);
        std::vector<Color> seen;
        for (const PosedQuad& quad : figure.quads()) {
            seen.push_back(quad.color);
        }
        return seen;
    };
    EXPECT_THAT(colours(0.25F), ElementsAre(Color{0, 0, 50}, red));
    // At 0.75 s the order key of 0.5 s has moved back one place up, so front is drawn first. Blue
    // is 0.75 * 200 = 150.
    EXPECT_THAT(colours(0.5F), ElementsAre(red, Color{0, 0, 150}));
    EXPECT_THAT(colours(0.5F), ElementsAre(Color{0, 0, 200}));
}

TEST(SkeletonTracks, AQueuedClipStartsWhenItsTurnComes) {
    const struct {
        const char* rule;
        bool firstLoops;
        float queuedAt;
        float delay;
        float startsAt;
    } cases[]{
        {"behind a clip played once", false, 0.25F, 0, 1},
        {"on a finished track", false, 3, 0, 3},
        {"on a finished track, whatever the delay", false, 3, 5, 3},
        {"behind a loop, at the end of the cycle", true, 2.25F, 0, 3},
        {"a delay counts from the start of the clip before", false, 0.25F, 0.5F, 0.5F},
        {"a delay may outlast that clip", false, 0.25F, 2.5F, 2.5F},
        {"a delay that has already passed", true, 2.25F, 0.5F, 2.25F},
    };
    for (const auto& [rule, firstLoops, queuedAt, delay, startsAt] : cases) {
        Figure figure;
        figure.tracks.queue(1, "a", firstLoops);
        figure.after(queuedAt);
        figure.tracks.queue(1, "b", false, delay);
        // Clip b passes 105 half a second after its start, so this holds if it began at startsAt.
        // In the first case 0.25 + 1.25 = 1.5 s have gone by, and a ended at 1 s.
        EXPECT_FLOAT_EQ(figure.after(startsAt - queuedAt + 0.5F), 105) << rule;
    }
}

TEST(SkeletonTracks, ALongQueueKeepsTimeAndEndsOnItsLastPose) {
    Figure figure;
    for (int round = 0; round < 150; ++round) {
        figure.tracks.queue(1, "a", false);
        figure.tracks.queue(1, "b", false);
    }
    // This plays 299 of the 300 one-second clips, so the last b is due next. As x moves by 10 a
    // second, the tolerance of 0.01 below allows a millisecond of drift over the whole run.
    for (int tick = 0; tick < 299 * 60; ++tick) {
        figure.after(1 / 60.0F);
    }
    EXPECT_NEAR(figure.after(0.5F), 105, 0.01);
    EXPECT_EQ(figure.tracks.currentClip(1), "b");
    EXPECT_EQ(figure.after(9), 110);
    // A finished track names no clip, yet its final pose stays on the figure.
    EXPECT_EQ(figure.tracks.currentClip(1), "");
    EXPECT_EQ(figure.after(1), 110);
}

TEST(SkeletonTracks, AHandOverDoesNotSkipTheLastKeys) {
    Figure figure;
    figure.tracks.set(0, "dress", false);
    figure.tracks.queue(0, "a", false);
    figure.after(0.9F);
    EXPECT_EQ(figure.quads().size(), 2);
    figure.after(0.2F);
    // At 1.1 s clip a is already playing, but the key that dress has at 1 s, which takes the
    // front's attachment off, must still have been applied.
    EXPECT_EQ(figure.quads().size(), 1);
}

TEST(SkeletonTracks, SettingClearingAndUnknownClips) {
    Figure figure;
    figure.tracks.set(1, "b", true);
    figure.tracks.queue(1, "c", true);
    figure.tracks.set(0, "a", true);
    EXPECT_FALSE(figure.tracks.set(1, "B", false));
    EXPECT_FALSE(figure.tracks.queue(1, "b ", false));
    EXPECT_FLOAT_EQ(figure.after(0.5F), 105) << "the higher track wins, and unknown clips left it alone";
    figure.tracks.set(1, "b", true);
    // The loop is 0.25 s into its second round. Had the queue been kept, clip c would have taken
    // over at 1 s and given 202.5.
    EXPECT_FLOAT_EQ(figure.after(1.25F), 102.5) << "setting starts afresh and drops the queue";
    figure.tracks.clear(1);
    EXPECT_FLOAT_EQ(figure.after(0), 7.5);
    figure.tracks.clearAll();
    EXPECT_FLOAT_EQ(figure.after(1), 7.5);
}

TEST(SkeletonFiles, APageWithoutASizeIsMeasured) {
    const std::string atlas = replaced(figureAtlas, "size: 100, 50\n", "");
    const LoadedSkeleton loaded = loadSkeleton(figureJson, atlas, [](const std::string& image) {
        return image == "figure.png" ? Size{100, 50} : Size{};
    });
    ASSERT_TRUE(loaded.data) << loaded.error;
    EXPECT_EQ(loaded.data->pages.at(0).size, (Size{100, 50}));
}

TEST(SkeletonFiles, FaultsAreRefusedWithAReason) {
    std::string crowd = R"("bones": [)";
    for (int bone = 0; bone < 5000; ++bone) {
        crowd += "{},";
    }
    const struct {
        std::string old;
        std::string fresh;
        const char* reason;
    } cases[]{
        {R"({"name": "root"})", R"({"name": "root", "parent": "hand"})", "unknown bone \"hand\""},
        {R"("parent": "arm")", R"("parent": "hand")", "unknown bone \"hand\""},
        {R"("bone": "root")", R"("bone": "tail")", "unknown bone \"tail\""},
        {R"("slot": "back")", R"("slot": "side")", "unknown slot \"side\""},
        {R"("bones": [)", crowd, "overlong"},
        {R"("bones": [)", R"("bones": [7,)", "expected an object"},
        {R"("bones": [)", R"("bones": )" + std::string(200000, '['), "malformed"},
        {R"("x": 10)", R"("x": NaN)", "malformed"},
        {R"("x": 10)", R"("x": 1e300)", "absurd"},
        {R"("x": 10)", R"("x": "ten")", "malformed"},
        {R"({"time": 2,)", R"({"time": 0.5,)", "out of order"},
        {"[0.5, 0, 1, 0.5]", "[0.5]", "four numbers"},
        {R"("offset": 1)", R"("offset": -1)", "draw order"},
        {"ff0000ff", "ff00zzff", "colour"},
        {"\npacked", "\npicked", "no region \"packed\""},
        {"xy: 50, 10", "xy: 50, 31", "outside its page"},
        {"xy: 50, 10", "xy: -1, 10", "line 13"},
        {"size: 100, 50", "size: 100, 99999999999", "line 3"},
        {"size: 20, 10", "size: 0, 10", "no size"},
        {"figure.png", "../figure.png", "line 2"},
    };
    // Both texts get the same swap, since replaced leaves a text without the fragment as it was.
    // Some limits behind the rows: a bone must come after its parent in the list, and the turned
    // region is 20 texels high, so from y = 31 it would end at 51 on a page of 50.
    for (const auto& [old, fresh, reason] : cases) {
        const LoadedSkeleton loaded =
            loadSkeleton(replaced(figureJson, old, fresh), replaced(figureAtlas, old, fresh));
        EXPECT_FALSE(loaded.data) << old;
        EXPECT_THAT(loaded.error, HasSubstr(reason)) << old;
    }
}

TEST(SkeletonFiles, AFileCutShortIsRefused) {
    for (std::size_t length = 0; length < figureJson.size(); ++length) {
        EXPECT_FALSE(loadSkeleton(figureJson.substr(0, length), figureAtlas).data) << length;
    }
    // What follows the last region's size is optional.
    for (std::size_t length = 0; length < figureAtlas.rfind("size:"); ++length) {
        EXPECT_FALSE(loadSkeleton(figureJson, figureAtlas.substr(0, length)).data) << length;
    }
}

} // namespace
} // namespace engine
