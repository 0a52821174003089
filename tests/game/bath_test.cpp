// The nine baths: played through, and the moments at which a child could get stuck.
#include "engine/audio/audio.h"
#include "engine/render/png.h"
#include "engine/services.h"
#include "tests/game/players/bath.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>

namespace pasture::test {
namespace {

struct Animal {
    const char* name;
    const char* scene;
    const char* lastWords;
    // The icon that leads to a close-up, counted from 1.
    int closeUpTool = 0;
};

constexpr Animal puppy{"puppy", "activity 22 1", "AHA THE PUPPY IS TOTALY CLEAN NOW .mp3", 5};
constexpr Animal pig{"pig", "activity 23 2", "AHA THE PIG LOOK SVERY CLEAN NOW .mp3", 4};
constexpr Animal donkey{"donkey", "activity 24 1", "HA HA THE DONKEY LOOKS SO GOOD NOW .mp3", 5};
constexpr Animal kitty{"kitty", "activity 8", "HA THE KITTY IS ALL CLEAN NOW .mp3", 5};
constexpr Animal dog{"dog", "activity 18 2", "LOOK THE DOG IS SO HAPPY NOW .mp3", 5};
constexpr Animal hen{"hen", "activity 14", "look the hen is perfectly ok.mp3", 5};
constexpr Animal horse{"horse", "activity 12", "THE HORSE IS CLEAN AND PERFECT NOW .mp3", 5};
constexpr Animal cow{"cow", "activity 21 2", "THE COW IS HAPPY AFTER THE BATH .mp3"};
constexpr Animal sheep{"sheep", "activity 20 2", "THE SHEEP IS LOOKING SO GOOD NOW .mp3"};

class Baths : public Play {
protected:
    void begin(const Animal& animal, int upToTool = 1) {
        open(animal.scene);
        awaitBath(*this);
        playBathUpTo(*this, upToTool);
    }

    // Lets the tool's prompt be heard once, so that it keeps no later line from being spoken.
    void hearPrompt() {
        pickBathTool(*this);
        up();
        wait(2.1F);
    }

    [[nodiscard]] std::vector<TreeNode> decalsShown() {
        std::vector<TreeNode> decals = find(bathAnimal()).children;
        std::erase_if(decals, [](const TreeNode& decal) { return !decal.shown || decal.opacity == 0; });
        return decals;
    }
};

class EachBath : public Baths, public testing::WithParamInterface<Animal> {};
class EachCloseUp : public EachBath {};

void PrintTo(const Animal& animal, std::ostream* out) {
    *out << animal.name;
}

INSTANTIATE_TEST_SUITE_P(, EachBath, testing::Values(puppy, pig, donkey, kitty, dog, hen, horse, cow, sheep));
INSTANTIATE_TEST_SUITE_P(, EachCloseUp, testing::Values(puppy, pig, donkey, kitty, dog, hen, horse));

TEST_P(EachBath, IsFinishedByScrubbingAndLeavesTheAnimalClean) {
    const Animal& animal = GetParam();
    begin(animal);
    int step = 0;
    const auto lookAtAnimal = [&] {
        look(animal.name + std::to_string(step++));
        const Rect body = find(bathAnimal()).box;
        int unseen = 0;
        for (const TreeNode& decal : decalsShown()) {
            if (drive::window.holds(decal.at)) {
                EXPECT_TRUE(body.holds(decal.at)) << decal.file << " is off the animal";
            } else {
                ++unseen;
            }
        }
        // The towel leaves the last drop, wherever it is; nothing else can be out of reach.
        EXPECT_LE(unseen, 1) << "decals off the screen";
        if (has(armedBathIcon())) {
            hearPrompt();
        }
    };
    lookAtAnimal();
    finishBath(*this, lookAtAnimal);

    EXPECT_TRUE(nextButtonPulses());
    EXPECT_TRUE(sees(nextButton));
    EXPECT_TRUE(heard(animal.lastWords));
    EXPECT_TRUE(decalsShown().empty());
    EXPECT_FALSE(has(armedBathIcon()));
    EXPECT_EQ(engine::audio().loopingEffectCount(), 0);
    expectNothingMissing();
    saveScript();
}

TEST_P(EachCloseUp, ClosesAtAnyMomentAndTheBathCanStillBeFinished) {
    begin(GetParam(), GetParam().closeUpTool);
    const auto openCloseUp = [&](float seconds) {
        useBathTool(*this);
        up();
        wait(seconds);
    };
    const auto expectClosed = [&](const char* how) {
        wait(1.6F);
        EXPECT_FALSE(has(closeUpButton())) << how;
        EXPECT_EQ(scenesStarted().size(), 1) << how;
    };

    for (const float seconds : {0.0F, 0.3F, 0.7F, 1.2F}) {
        openCloseUp(seconds);
        back();
        expectClosed("by the back key");
    }
    // A close-up that is still growing may not listen to its button yet, so the child taps again.
    for (const float seconds : {0.1F, 0.3F}) {
        openCloseUp(seconds);
        ASSERT_TRUE(waitToSee(closeUpButton(), 1));
        for (int tries = 0; tries < 3 && has(closeUpButton()); ++tries) {
            tap(closeUpButton());
            wait(0.4F);
        }
        expectClosed("by its button while growing");
    }

    openCloseUp(1.2F);
    look(GetParam().name + std::string("-close-up"));
    const bool germs = has(livingGerms());
    if (germs) {
        tap(livingGerms());
    } else {
        cutZoomNail(*this);
        // Its icon is armed again, under the close-up.
        tap(armedBathIcon());
    }
    tap(closeUpButton());
    expectClosed("by its button");
    EXPECT_TRUE(sees(gearButton));

    // Germs stay dead, but nails grow back.
    openCloseUp(1.2F);
    EXPECT_EQ(findAll(germs ? livingGerms() : onScreen(longZoomNailFile)).size(), germs ? 5 : 3);
    if (!germs) {
        forgetEvents();
        drag(find(zoomCutterFile).centre(), find(longZoomNailFile).centre() + Vec2{40, -24});
        EXPECT_TRUE(heard("neil cutter.mp3"));
    }
    back();
    wait(1.6F);
    EXPECT_FALSE(has(closeUpButton())) << "in the middle of a cut";
    finishBath(*this);
}

TEST_F(Baths, OnlyTheArmedToolCanBePickedAndOnlyAfterTheOpening) {
    open(puppy.scene);
    wait(3.3F);
    tap(armedBathIcon());
    wait(0.3F);
    tap(findAll(bathIcons()).at(1).centre());
    EXPECT_FALSE(heard("tap.mp3"));

    for (int pick = 0; pick < 2; ++pick) {
        tap(armedBathIcon());
    }
    EXPECT_EQ(countHeard("tap.mp3"), 2);
    EXPECT_EQ(countHeard("USE THE FAVORITE SOAP .mp3"), 1);
}

TEST_F(Baths, AToolDroppedWhileTheIconsSlideInLeavesThemAllInTheirSlots) {
    const auto iconPlaces = [&](bool interrupted) {
        open(cow.scene);
        wait(1.25F);
        if (interrupted) {
            tap(armedBathIcon());
            EXPECT_TRUE(heard("tap.mp3"));
        }
        wait(2);
        std::vector<long> places;
        for (const TreeNode& icon : findAll(bathIcons())) {
            places.push_back(std::lround(icon.at.x));
        }
        return places;
    };
    EXPECT_EQ(iconPlaces(true), iconPlaces(false));
}

TEST_F(Baths, TheShowerCountsItsGushesOverTheAnimalAcrossPicks) {
    struct Case {
        Animal animal;
        int shower;
        int gushes;
    };
    for (const Case& bath : {Case{puppy, 3, 16}, Case{hen, 2, 24}, Case{cow, 3, 16}}) {
        SCOPED_TRACE(bath.animal.name);
        begin(bath.animal, bath.shower);
        const std::string icon = find(armedBathIcon()).file;
        const auto holdAt = [&](Vec2 point, int gushes) {
            pickBathTool(*this);
            move(point);
            wait(0.5F * static_cast<float>(gushes) - 0.2F);
            up();
        };
        holdAt(design(500, 10), 4);
        holdAt(design(500, 450), bath.gushes - 1);
        EXPECT_EQ(find(armedBathIcon()).file, icon);

        forgetEvents();
        holdAt(design(500, 450), 1);
        EXPECT_NE(find(armedBathIcon()).file, icon);
        EXPECT_EQ(countHeard(smallBurstSound), 1);
    }
}

// The stage before ends under the finger, and the next tool is taken up at once.
TEST_F(Baths, TheNextToolIsHeardAtItsFirstRubEvenIfTheStageBeforeEndedUnderTheFinger) {
    struct Case {
        Animal animal;
        int toolBefore;
        const char* sound;
    };
    for (const Case& bath : {Case{puppy, 3, "towel.mp3"}, Case{hen, 3, "ice bag.mp3"}}) {
        SCOPED_TRACE(bath.animal.name);
        begin(bath.animal, bath.toolBefore);
        useBathTool(*this);
        up();
        forgetEvents();
        pickBathTool(*this);
        if (bath.animal.name == hen.name) {
            const Vec2 swelling = find(byPrefix("phase2_henBath_Sw")).at;
            move(swelling);
            move(swelling + Vec2{1, 0});
        } else {
            const double start = now();
            workBathTool(*this, [&] { return heard(bath.sound) || now() > start + 0.5; });
        }
        tick();
        EXPECT_TRUE(heard(bath.sound));
        up();
    }
}

TEST_F(Baths, TheIceBagWorksOnceWhateverTheFingerDoesBeforeItsStageEnds) {
    for (const Animal& animal : {dog, hen}) {
        SCOPED_TRACE(animal.name);
        begin(animal, 4);
        forgetEvents();
        pickBathTool(*this);
        const Vec2 swelling =
            find(byPrefix(animal.name == dog.name ? "Phase2_CatBathView_Sw" : "phase2_henBath_Sw")).at;
        const Vec2 finger = swelling + (animal.name == dog.name ? Vec2{20, -29} : Vec2{});
        move(finger);
        wait(0.82F);
        move(finger + Vec2{1, 0});
        up();
        wait(1.5F);
        EXPECT_LE(countHeard("OH THIS IS AN ICE PACK .mp3"), 1);
        EXPECT_EQ(countHeard(smallBurstSound), 1);
        EXPECT_EQ(findAll(bathIcons()).back().opacity, 255);
    }
}

TEST_F(Baths, EachEarCountsOnceAndTheLastIsPraisedEvenIfTheBudIsDroppedAtOnce) {
    begin(cow, 5);
    hearPrompt();
    const Vec2 fromTip = design(50, -100) - design(0, 0);
    const Vec2 firstEar = design(671, 595) + fromTip;
    const Vec2 secondEar = design(449, 597) + fromTip;

    pickBathTool(*this);
    scrub(firstEar, 5);
    scrub(secondEar, 5);
    up();
    wait(0.5F);
    EXPECT_FALSE(sees("phase3_cowbathEar-Dirt1.png"));
    ASSERT_TRUE(sees("phase3_cowbathEar-Dirt2.png"));

    pickBathTool(*this);
    move(secondEar);
    up();
    waitToHear(cow.lastWords, 3);
}

// The bud's prompt shuts the voice gate for a while, and the ears take less than that.
TEST_F(Baths, AChildWhoCleansTheEarsQuicklyStillHearsTheBathPraised) {
    struct Case {
        Animal animal;
        std::vector<Vec2> ears;
        const char* praise;
    };
    const Vec2 fromTip = design(50, -100) - design(0, 0);
    const Case baths[] = {{cow, {design(671, 595), design(449, 597)}, "VERY WELL DONE .mp3"},
                          {sheep, {design(462, 535)}, "THAT'S NICE .mp3"}};
    for (const Case& bath : baths) {
        for (const unsigned seed : {1U, 2U, 3U, 4U}) {
            SCOPED_TRACE(bath.animal.name + std::string(" with seed ") + std::to_string(seed));
            quit();
            options.seed = seed;
            begin(bath.animal, 5);
            forgetEvents();
            for (const Vec2 ear : bath.ears) {
                pickBathTool(*this);
                move(ear + fromTip);
                wait(0.4F);
                up();
            }
            ASSERT_TRUE(heard("AWW SO MUCH DIRT IN THE EARS LET'S CLEAN IT .mp3"));
            EXPECT_FALSE(heard(bath.praise)) << "over the prompt";
            waitToHear(bath.animal.lastWords, 6);
            EXPECT_EQ(countHeard(bath.praise), 1);
        }
    }
}

TEST_F(Baths, BackDuringTheLastSnipsOfAPawKeepsItsNail) {
    struct Case {
        Animal animal;
        const char* pawNails;
    };
    for (const Case& bath : {Case{puppy, "Dog_Nail_"}, Case{kitty, "Phase2_CatBathView_Nails_"}}) {
        SCOPED_TRACE(bath.animal.name);
        begin(bath.animal, 5);
        // Two paws done, and the close-up of the last one open.
        playBathStep(*this);
        playBathStep(*this);
        ASSERT_EQ(findAll(onScreen(byPrefix(bath.pawNails))).size(), 1);
        useBathTool(*this);
        up();
        wait(1.1F);
        cutZoomNail(*this);
        cutZoomNail(*this);
        down(find(zoomCutterFile).centre());
        slide(find(onScreen(longZoomNailFile)).centre() + Vec2{40, -24});
        wait(0.3F);
        forgetEvents();
        back();
        wait(2);
        up();

        EXPECT_EQ(findAll(onScreen(byPrefix(bath.pawNails))).size(), 1);
        EXPECT_FALSE(heard(smallBurstSound));
        EXPECT_FALSE(heard(largeBurstSound));
        EXPECT_FALSE(heard(bath.animal.lastWords));
        EXPECT_TRUE(has(armedBathIcon()));
        // The cut that was under way is not finished in the next close-up either.
        finishBath(*this);
        EXPECT_TRUE(heard(bath.animal.lastWords));
    }
}

// The close-up warns to cut with care as it snips its middle nail; closed then, it takes the warning along.
TEST_F(Baths, TheCloseUpsWarningEndsWithIt) {
    constexpr const char* warning = "DO IT CAREFULLY .mp3";
    begin(kitty, 5);
    useBathTool(*this);
    up();
    wait(1.1F);
    cutZoomNail(*this);
    down(find(zoomCutterFile).centre());
    slide(find(onScreen(longZoomNailFile)).centre() + Vec2{40, -24});
    ASSERT_TRUE(waitToHear(warning, 1));
    wait(0.3F);
    forgetEvents();
    const double closedAt = now();
    back();
    wait(2);
    up();

    EXPECT_FALSE(heard(warning));
    EXPECT_THAT(whenStopped(warning), testing::Optional(testing::Lt(closedAt + 0.1)));

    // A paw finished by its middle nail closes while the warning is still said, and lets it be said in full.
    useBathTool(*this);
    up();
    wait(1.1F);
    ASSERT_EQ(findAll(onScreen(longZoomNailFile)).size(), 3);
    // The right-hand nail first, as the cutter comes from the right; then the left-hand one, reached from
    // above and then from its left, by the cutter's handles, so that the middle one is not met on the way.
    cutZoomNail(*this);
    const Vec2 onLeftNail = findAll(onScreen(longZoomNailFile)).back().centre() + Vec2{40, -24};
    const Rect cutter = find(zoomCutterFile).box;
    const float above = find(closeUpButton()).centre().y;
    down({cutter.x + cutter.width - 2, cutter.y + cutter.height / 2});
    slide({cutter.x + cutter.width + 40, above});
    slide({onLeftNail.x - 60, above});
    slide({onLeftNail.x - 60, onLeftNail.y});
    slide(onLeftNail);
    wait(1.6F);
    up();
    ASSERT_EQ(findAll(onScreen(longZoomNailFile)).size(), 1);
    forgetEvents();
    cutZoomNail(*this);
    EXPECT_TRUE(heard(warning));
    EXPECT_FALSE(has(closeUpButton()));
    EXPECT_EQ(whenStopped(warning), std::nullopt);
}

TEST_F(Baths, ANailIsCutOnlyWhileTheCutterIsHeld) {
    begin(kitty, 5);
    useBathTool(*this);
    up();
    wait(1);
    cutZoomNail(*this);
    drag(design(300, 200), find(longZoomNailFile).centre() + Vec2{40, -24});
    wait(1);
    EXPECT_EQ(findAll(onScreen(longZoomNailFile)).size(), 2);
}

TEST_F(Baths, ThePigsCombOpensNothingOnceTheGermsAreGone) {
    begin(pig, 4);
    useBathTool(*this);
    up();
    wait(1);
    for (int germ = 0; germ < 5; ++germ) {
        tap(livingGerms());
    }
    down(find(livingGerms()).centre());
    wait(1);
    scrub(design(584, 386), 10);
    wait(1);
    EXPECT_FALSE(has(closeUpButton()));
}

// The comb stays in the hand while its close-up is open, and a paw's cutter until the paw's close-up opens.
// The back key shuts a close-up with no finger to lift, yet no tool may stay in the hand, just as none does
// once the button's tap has lifted: a later drag over the germs or the nails, begun on nothing, brings no
// tool and opens nothing.
TEST_P(EachCloseUp, LeavesNoToolInTheHandWhenShutByTheBackKeyOrItsButton) {
    const Query tool{"the comb or the cutter", [](const TreeNode& node) {
                         return node.shown && (node.file == "phase2_henBath_Comb.png" ||
                                               node.file == "Phase2_CatBathView_Nail_Cutter.png");
                     }};
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "by the back key" : "by its button");
        begin(GetParam(), GetParam().closeUpTool);
        const std::string icon = pickBathTool(*this);
        wait(0.3F);
        const Vec2 ring = find(onScreen("RoundIndication.png")).at;
        workBathTool(*this, [&] { return find(icon).scaleX != 0; });
        up();
        wait(1.2F);
        ASSERT_TRUE(has(closeUpButton()));
        if (byBackKey) {
            back();
        } else {
            tap(closeUpButton());
        }
        wait(1);
        EXPECT_FALSE(has(tool));
        EXPECT_TRUE(sees(gearButton));

        // Away from the ring and from the icons.
        const Vec2 onNothing = ring + Vec2{90, -60};
        down(onNothing);
        scrub(aroundRing(ring), 60);
        EXPECT_FALSE(has(tool));
        up();
        wait(1);
        EXPECT_FALSE(has(closeUpButton()));
        EXPECT_EQ(scenesStarted().size(), 1);
    }
}

// How much of the window's areas the frame shows as thick white foam, as a share of their pixels.
double thickFoamIn(Play& play, const std::vector<Rect>& areas) {
    const std::string file = (std::filesystem::temp_directory_path() / "pasture-foam.png").string();
    play.shot(file);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    const std::optional<engine::Bitmap> frame = engine::decodePng(bytes.str(), error);
    EXPECT_TRUE(frame) << error;
    if (!frame) {
        return 0;
    }
    const float perPoint = static_cast<float>(frame->size.width) / drive::window.width;
    int pixels = 0;
    int white = 0;
    for (const Rect& area : areas) {
        const int top = static_cast<int>((drive::window.height - area.y - area.height) * perPoint);
        const int left = static_cast<int>(area.x * perPoint);
        for (int y = top; y < top + static_cast<int>(area.height * perPoint); ++y) {
            for (int x = left; x < left + static_cast<int>(area.width * perPoint); ++x) {
                const engine::Pixel pixel = frame->row(y)[x];
                ++pixels;
                white += std::min({pixel.r, pixel.g, pixel.b}) >= 235 ? 1 : 0;
            }
        }
    }
    return pixels == 0 ? 0 : static_cast<double>(white) / pixels;
}

// A blob of soap foam short of full still keeps the soap from finishing, so the child must be able to tell
// it from a full one: the nearly full blob shows far less thick foam than it does once it is full.
TEST_F(Baths, FoamThatStillKeepsTheSoapGoingLooksThinnerThanFullFoam) {
    begin(pig);
    pickBathTool(*this);
    const Vec2 spot{230, 150};
    const auto foam = [&] {
        std::vector<TreeNode> blobs = find(bathAnimal()).children;
        std::erase_if(blobs,
                      [](const TreeNode& blob) { return blob.file.find("Foam") == std::string::npos; });
        return blobs;
    };
    const auto rubUntil = [&](const std::function<bool()>& enough) {
        for (int stroke = 0; stroke < 100 && !enough(); ++stroke) {
            move(spot + Vec2{stroke % 2 == 0 ? -3.0F : 3.0F, 0});
        }
    };

    rubUntil([&] {
        return std::ranges::any_of(foam(), [](const TreeNode& blob) { return blob.opacity >= 195; });
    });
    std::vector<Rect> middles;
    std::vector<int> rubbed;
    for (std::size_t index = 0; const TreeNode& blob : foam()) {
        if (blob.opacity == 195) {
            middles.push_back(Rect::around(blob.centre(), {blob.box.width / 3, blob.box.height / 3}));
            rubbed.push_back(static_cast<int>(index));
        }
        ++index;
    }
    ASSERT_FALSE(middles.empty());
    const double nearlyFull = thickFoamIn(*this, middles);

    rubUntil([&] {
        const std::vector<TreeNode> blobs = foam();
        return std::ranges::all_of(rubbed, [&](int index) { return blobs[index].opacity == 255; });
    });
    const double full = thickFoamIn(*this, middles);
    EXPECT_GT(full, 0.3);
    EXPECT_LT(nearlyFull, full / 2);
}

} // namespace
} // namespace pasture::test
