// Small rigs, baked and then read back and played as the game does.
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"
#include "tests/bake/workshop.h"
#include "tools/bake/svg/image.h"

namespace bake {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Alpha comes first, then red, green and blue, so the drawing's #ff0000 is looked for as
// 0xffff0000.
constexpr std::uint32_t red = 0xffff0000;
constexpr std::uint32_t green = 0xff00ff00;
constexpr std::uint32_t blue = 0xff0000ff;
constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t black = 0xff000000;

// A toy 200 high: a red body, a head with an eye, a hidden hat, and a bent leg that stands on a crank.
constexpr std::string_view toy = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -300 400 300">
  <g id="body" data-pivot="0 -50"><rect x="-40" y="-100" width="80" height="100" fill="#ff0000"/></g>
  <g id="eyes" data-parent="head">
    <g data-look="open"><rect x="20" y="-200" width="40" height="40" fill="#ffffff"/></g>
    <g data-look="closed" display="none"><rect x="20" y="-180" width="40" height="20" fill="#000000"/></g>
  </g>
  <g id="pupils" data-parent="eyes" data-with="open"><circle cx="40" cy="-180" r="10" fill="#0000ff"/></g>
  <g id="head" data-parent="body" data-pivot="0 -100"/>
  <g id="hat" data-parent="head" display="none"><rect y="-240" width="40" height="40" fill="#00ff00"/></g>
  <g id="crank" data-pivot="0 -20"/>
  <g id="pedal" data-parent="crank" data-pivot="20 -20"/>
  <g id="leg" data-pivot="0 -100"/>
  <g id="shin" data-parent="leg" data-pivot="50 -70"/>
</svg>)";

// Written as common.motions for each rig. The toy has no neck, yet nod loads without an error,
// whereas a rig's own motion that names an unknown part is refused. The hop rises by 10% of the
// toy's height of 200, which is the 20 that the tests look for.
constexpr std::string_view library = R"(
motion blink
  eyes show - closed -
motion nod
  head,neck pitch 0 -90 0
motion hop every=0.5
  root up% 0 10 0
)";

// Matches within a distance of one unit, which leaves room for rounding in the baked files.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return distance(arg, Vec2(x, y)) < 1;
}

// A test calls load() with the lines of its rig, poses the result with play(), and then looks at
// it through colours() and placeOf(). Tests about the bake alone use bakeRig() and read its
// outcome.
class Characters : public testing::Test {
protected:
    Outcome bakeRig(const std::string& lines) {
        shop.write("cast/toy.svg", toy);
        shop.write("cast/motions/common.motions", library);
        shop.write("cast/toy.rig", "drawing toy.svg\nskeleton Toy\n" + lines);
        return shop.bake("characters");
    }

    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // keep from using an empty pose. It may be called repeatedly in one test, each time replacing
    // the data and the pose.
    void load(const std::string& lines) {
        ASSERT_THAT(bakeRig(lines).errors, IsEmpty());
        data = engine::loadSkeleton(shop.read("Toy.json"), shop.read("Toy.atlas")).data;
        ASSERT_TRUE(data);
        pose.emplace(data);
    }

    // Starts from whatever pose the last clip left.
    void play(std::string_view clip, float seconds) {
        engine::Tracks tracks(data);
        ASSERT_TRUE(tracks.set(1, clip, false));
        tracks.advance(seconds);
        tracks.apply(*pose);
        // Applying the tracks does not by itself bring the world positions that placeOf() reads up
        // to date.
        pose->updateWorld();
    }

    [[nodiscard]] Vec2 placeOf(std::string_view bone) const { return pose->findBone(bone)->worldPosition; }

    // The page's colour in the middle of each quad, back to front.
    [[nodiscard]] std::vector<std::uint32_t> colours() const {
        const Result<Image> page = readPng(shop.pack / data->pages.at(0).image);
        std::vector<engine::PosedQuad> quads;
        pose->collectQuads(quads);
        std::vector<std::uint32_t> seen;
        for (const engine::PosedQuad& quad : quads) {
            // Texels 0 and 2 are opposite corners, so their mean is the middle. They are shares of
            // the page: 0.25 on a page 64 wide is column 16.
            const Vec2 middle = (quad.texels[0] + quad.texels[2]) / 2;
            const int row = static_cast<int>(middle.y * page->height);
            seen.push_back(page->pixels.at(row * page->width + static_cast<int>(middle.x * page->width)));
        }
        return seen;
    }

    Workshop shop;
    std::shared_ptr<const engine::SkeletonData> data;
    std::optional<engine::Pose> pose;
};

// The visible parts span x from -40 to 60 and y from 0 to 200, so the centre is (10, 100). At
// resolution 0.5 a pixel covers 2 units, and a clear one on each side makes 100 by 200 into 104 by
// 204. The spare slot can be found but adds no quad.
TEST_F(Characters, TheRestPoseIsTheDrawingWhateverTheResolution) {
    ASSERT_NO_FATAL_FAILURE(load("resolution 0.5\nslot \"Coat 1\" body\nslot Spare -"));
    EXPECT_THAT(colours(), ElementsAre(red, white, blue));
    const engine::Rect box = pose->boundingBox();
    EXPECT_THAT(box.centre(), IsAt(10, 100));
    EXPECT_THAT(Vec2(box.width, box.height), IsAt(104, 204)) << "with a clear pixel all round";
    pose->findSlot("Coat 1")->color.a = 0;
    EXPECT_THAT(colours(), ElementsAre(white, blue));
    EXPECT_NE(pose->findSlot("Spare"), nullptr);
}

// The head's pivot is 100 up, which scale 2 and the shift turn into (10, 200). Nose lies 100 above
// it, so a nod of 90 degrees to the left takes it to (-90, 200). The locator's own scale and
// rotation are expected just as written, untouched by the rig's scale and mirror.
TEST_F(Characters, LocatorsLieWhereTheRigSaysInAnyVariantAndFollowTheirPart) {
    ASSERT_NO_FATAL_FAILURE(load(R"(scale 2
        mirror
        shift 10 0
        swap #ff0000:#00ff00
        without pupils
        pose nod*0.5
        locator "head" root 7 7
        locator "Nose" head 10 300 scale=2.5 rotation=-157
        clip "Nod" 1 nod)"));
    EXPECT_THAT(colours(), ElementsAre(green, white));
    EXPECT_THAT(placeOf("Nose"), IsAt(10, 300));
    EXPECT_THAT(placeOf("_eyes"), IsAt(-159.7, 256.6)) << "on the part, not on the locator of its name";
    play("Nod", 0.5F);
    EXPECT_THAT(placeOf("Nose"), IsAt(-90, 200)) << "mirrored, it nods to the left";
    EXPECT_EQ(pose->findBone("Nose")->worldScale, Vec2(2.5, 2.5));
    EXPECT_EQ(pose->findBone("Nose")->local.rotation, -157);
}

// Halfway through Busy the eyes are closed, the pupils have gone with the open look, and the hat
// shows. Top, 100 above the head's pivot at (0, 100), has swung to (100, 100). Still sets none of
// this itself, yet playing it must bring back the rest pose, because play() keeps the same pose
// object.
TEST_F(Characters, AClipCutShortLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(load(R"(locator Top head 0 200
        clip "Busy" 1 blink nod +hat
        clip "Calm" "Still" 1.35)"));
    play("Busy", 0.5F);
    EXPECT_THAT(colours(), ElementsAre(red, black, green));
    EXPECT_THAT(placeOf("Top"), IsAt(100, 100));
    play("Still", 0);
    EXPECT_THAT(colours(), ElementsAre(red, white, blue));
    EXPECT_THAT(placeOf("Top"), IsAt(0, 200));
    EXPECT_FLOAT_EQ(data->findClip("Calm")->duration, 1.35F);
}

// At time 0 the blink shows the resting look, which the skin has to replace although the clip
// drives the same part.
TEST_F(Characters, ASkinSwapsALookUnderEveryClip) {
    ASSERT_NO_FATAL_FAILURE(load("skin \"sleepy\" eyes=open:closed\nwithout pupils\nclip \"It\" 1 blink"));
    ASSERT_TRUE(pose->setSkin("sleepy"));
    play("It", 0);
    EXPECT_THAT(colours(), ElementsAre(red, black));
    pose->setSkin("default");
    EXPECT_THAT(colours(), ElementsAre(red, white));
}

// The clip lasts 2 seconds. A plain hop repeats each half second and peaks at 0.25 and 0.75, and
// hop:1 goes once through the clip, with its peak at 1. Layers add up: half a hop and a whole one
// give 10 + 20 = 30. The span @0.5-1 is a share of the clip, seconds 1 to 2, so its first peak is
// at 1.25. A leading > eases in and a trailing one eases out. In the last case the rig's own hop
// builds on the library's, doubled to 40.
TEST_F(Characters, LayersAreFittedIntoTheirClip) {
    const struct {
        const char* layers;
        float seconds;
        float height;
    } cases[]{
        {"hop", 0.75F, 20},
        {"hop:1", 1, 20},
        {"hop*0.5 hop", 0.25F, 30},
        {"hop@0.5-1", 0.25F, 0},
        {"hop@0.5-1", 1.25F, 20},
        {">raised@0-0.5", 0.5F, 20},
        {">raised@0-0.5", 2, 40},
        {"raised>", 0, 40},
        {">raised>", 1, 40},
        {">raised>", 2, 0},
        {"hop\nmotion hop\n  with hop*2", 0.25F, 40},
    };
    for (const auto& [layers, seconds, height] : cases) {
        ASSERT_NO_FATAL_FAILURE(
            load(std::string("locator Foot root 0 0\nmotion raised\n  root up 40\nclip \"It\" 2 ") + layers));
        play("It", seconds);
        EXPECT_THAT(placeOf("Foot"), IsAt(0, height)) << layers << " at " << seconds;
    }
}

// The crank turns about (0, 20) and the pedal is 20 from it. Each step is 36 degrees, so the foot
// starts at (20, 20), is at (-20, 20) on step 5 and is back on step 10. The turn must be linear
// for the angle to follow time like this.
TEST_F(Characters, ACrankGoesAllTheWayRoundWithTheFootOnItsPedal) {
    ASSERT_NO_FATAL_FAILURE(load(R"(reach leg shin pedal
        locator Foot shin 20 20
        motion pedal
          crank turn 0 360 linear
        clip "Ride" 1 pedal)"));
    for (int step = 0; step <= 10; ++step) {
        const float angle = engine::radians(36.0F * step);
        play("Ride", step / 10.0F);
        EXPECT_THAT(placeOf("Foot"), IsAt(20 * std::cos(angle), 20 - 20 * std::sin(angle))) << step;
    }
}

// The second bake, with nothing changed, must do no work. Only then does a new Toy.json show that
// the changed library alone set off the third.
TEST_F(Characters, AChangedLibraryBakesItsUsersAgain) {
    ASSERT_THAT(bakeRig("clip \"It\" 1 nod").errors, IsEmpty());
    EXPECT_THAT(shop.bake("characters").baked, IsEmpty());
    const std::string before = shop.read("Toy.json");
    shop.write("cast/motions/common.motions", "motion nod\n  head pitch 0 5 0");
    EXPECT_THAT(shop.bake("characters").errors, IsEmpty());
    EXPECT_NE(shop.read("Toy.json"), before);
}

// Every case must give exactly one error, which names the rig. The ring arises because head
// already hangs from body, and the reach fails because pedal hangs from crank and not from leg.
// The span 0.8-0.2 ends before it begins.
TEST_F(Characters, MistakesStopTheBakeAndNameTheRig) {
    const struct {
        const char* lines;
        const char* reason;
    } cases[]{
        {"clip \"It\" 1 nid", "toy.rig:3: there is no motion nid"},
        {"clip \"It\" 1 +cap", "there is no part cap"},
        {"clip \"It\" 1 eyes=shut", "toy.rig:3: eyes has no look shut"},
        {"motion a\n  head,boddy turn 0 9 0\nclip \"It\" 1 a", "toy.rig:4: there is no part boddy"},
        {"without hats", "there is no part hats"},
        {"drawing stray.svg", "<circle> at the top of the drawing is in no part"},
        {"clip \"It\" nod", "SECONDS"},
        {"clip \"It\" 1 nod@0.8-0.2", "cannot read the layer"},
        {"motion a\n  head twist 0 1", "toy.rig:4"},
        {"motion a\n  head turn 0@0.5 1@0.2", "out of order"},
        {"motion a\n  with b\nmotion b\n  with a\nclip \"It\" 1 a", "holds itself"},
        {"skin \"cross\" eyes=open:narrow", "the looks open and narrow"},
        {"locator Tip tail 0 0", "tail, which is no part"},
        {"set body.data-parent=head", "in a ring"},
        {"reach leg pedal crank", "its child"},
        {"slot Coat fur", "fur is none"},
        {"kind fish", "fish.motions"},
        {"resolution 24", "lower the resolution"},
    };
    // One circle is left outside any group on purpose, for the case that uses this drawing. It
    // must exist before the loop starts.
    shop.writeSheet("cast/stray.svg", R"(<g id="body"><circle r="9"/></g><circle r="5"/>)");
    for (const auto& [lines, reason] : cases) {
        EXPECT_THAT(bakeRig(lines).errors, ElementsAre(AllOf(HasSubstr("toy.rig"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace bake
