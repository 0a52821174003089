// The horse ride, won and lost by touches.
#include "tests/game/players/ride.h"

#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "engine/render/png.h"
#include "engine/services.h"

#include <algorithm>
#include <functional>

namespace pasture::test {
namespace {

// Plays the horse ride by simulated touches and judges it by the sounds heard, the labels and
// pictures found in the scene tree, and how far the landscape has scrolled. The fixture holds the
// shared ways into a ride, which are setting off, losing and winning, and the measurements that
// several tests need. A test enters through one of these or opens the activity itself, then taps,
// waits and compares. Coins are counted as plays of the coin sound, so a count covers what was
// heard since the sounds were last forgotten.
constexpr const char* hint = "horsejumphint.png";
constexpr const char* counter = "phase1_horseriding_count-bar.png";
constexpr const char* failure = "LEVEL FAILED .mp3";
constexpr const char* coin = "coin collect.mp3";

// A stretch of the counter picture, from left to right, as a share of its width.
struct Span {
    float left = 0;
    float right = 0;
};

// The dark windows that the counter's digits are written in, found along the middle of the baked picture.
std::vector<Span> windowsOfTheCounter() {
    constexpr int darkest = 70;
    std::string error;
    const std::optional<std::string> bytes = engine::readFile(std::string(PASTURE_ASSETS) + "/" + counter);
    std::optional<engine::Bitmap> picture = bytes ? engine::decodePng(*bytes, error) : std::nullopt;
    // An ASSERT would not compile here, because it can only leave a function that returns void.
    // The early return below keeps a failed picture from being dereferenced, and the caller's
    // ASSERT_GE then stops on the empty list.
    EXPECT_TRUE(picture) << error;
    std::vector<Span> windows;
    if (!picture) {
        return windows;
    }
    const auto width = static_cast<float>(picture->size.width);
    const engine::Pixel* middle = picture->row(picture->size.height / 2);
    bool inWindow = false;
    // Takes one step beyond the last pixel, so that a window touching the right edge can still be
    // closed. A default Pixel is judged there, as middle[width] lies outside the row.
    for (int x = 0; x <= picture->size.width; ++x) {
        const engine::Pixel pixel = x < picture->size.width ? middle[x] : engine::Pixel{};
        const bool dark = pixel.a > 200 && (pixel.r + pixel.g + pixel.b) / 3 < darkest;
        // Only changes between dark and not dark matter, so `right` is the first column after the
        // window. In a picture 200 wide, dark columns 20 to 59 give a span from 0.1 to 0.3.
        if (dark && !inWindow) {
            windows.push_back({.left = x / width});
        } else if (!dark && inWindow) {
            windows.back().right = x / width;
        }
        inWindow = dark;
    }
    return windows;
}

class Ride : public Play {
protected:
    void setOff() {
        open("activity 1");
        closeRideHint(*this);
    }
    // Without a tap the first barrel ends the ride. The extra 1.4 seconds let the result screen
    // appear, since callers look for its title and tap its buttons straight afterwards.
    void lose() {
        setOff();
        waitToHear(failure, 6);
        wait(1.4F);
    }
    void win() {
        open("activity 1");
        playRide(*this);
    }
    // The landscape moves to the left under the horse, so its negated x starts at 0 and grows with
    // the distance ridden.
    [[nodiscard]] float scrolled() { return -find(byClass("Landscape")).position.x; }
    // A closed hint may still be in the tree, so it is told by its empty box. Where the hint may
    // not exist at all, ask has() first.
    [[nodiscard]] bool hintIsOpen() { return find(hint).box.width > 0; }

    // Where a label on the counter lies, as a share of the counter's width.
    [[nodiscard]] static Span onTheCounter(const TreeNode& label, const TreeNode& counterBar) {
        const Rect bar = counterBar.box;
        // A bar at x 300 with width 200 and a label from 320 to 360 give 0.1 to 0.3, the same
        // scale as the spans found in the picture, whatever size the bar is drawn at.
        return {(label.box.x - bar.x) / bar.width, (label.box.right() - bar.x) / bar.width};
    }

    // How far from the left edge the tiles of one kind cover the window without a gap.
    [[nodiscard]] float coveredBy(const std::string& tiles) {
        std::vector<TreeNode> row = findAll(byPrefix(tiles));
        // The order by left edge makes one pass enough: once a tile begins too far right, the
        // tiles after it do too, and the covered part stops growing.
        std::ranges::sort(row, {}, [](const TreeNode& tile) { return tile.box.x; });
        float covered = 0;
        for (const TreeNode& tile : row) {
            // The 0.1 forgives rounding. Tiles from 0 to 300 and from 310 to 600 give 300, because
            // the second begins beyond 300.1.
            if (tile.box.x <= covered + 0.1F) {
                covered = std::max(covered, tile.box.right());
            }
        }
        return covered;
    }
};

TEST_F(Ride, JumpingEveryBarrelCollectsAHundredCoins) {
    open("activity 1");
    playRide(*this);
    EXPECT_EQ(countHeard(coin), 100);
    // At 100 coins the tens label reads "10" by itself, with the units label beside it.
    EXPECT_TRUE(has(byText("10")));
    EXPECT_TRUE(sees(byText("Level Completed")));
    EXPECT_FALSE(heard(failure));
    EXPECT_FALSE(sees(gearButton));
    look("ride-won");
    // A long wait, so that a loop started late by a timer would still be counted.
    wait(10);
    EXPECT_EQ(engine::audio().loopingEffectCount(), 0);
    expectNothingMissing();
    saveScript();
}

// Every digit of the count stands in a window: the units in the last, the tens, and at the end the hundred's
// "1" with them, in the windows before it.
TEST_F(Ride, TheCounterKeepsEveryDigitInItsWindows) {
    const std::vector<Span> windows = windowsOfTheCounter();
    // Fewer than two windows would make `size() - 2` below wrap round to a huge index.
    ASSERT_GE(windows.size(), 2U);
    const Span forTheUnits = windows.back();
    // The windows before the last are pooled into one room, because the tens label grows to two
    // digits. Windows at 0.1 to 0.3, 0.35 to 0.55 and 0.6 to 0.8 leave it 0.1 to 0.55.
    const Span forTheTens{windows.front().left, windows[windows.size() - 2].right};
    const auto inside = [](Span text, Span room) {
        return text.left >= room.left && text.right <= room.right;
    };

    struct Count {
        int coins;
        std::function<void()> play;
    };
    const std::array counts{Count{0, [this] { setOff(); }}, Count{9, [this] { lose(); }},
                            Count{100, [this] { win(); }}};
    for (const Count& count : counts) {
        SCOPED_TRACE(testing::Message() << count.coins << " coins");
        count.play();
        // The number is exact even for the 100 that follow a ride with 9, so it relies on the
        // heard sounds starting afresh with each opening.
        ASSERT_EQ(countHeard(coin), count.coins);
        const TreeNode bar = find(counter);
        // The labels are taken by index below, so the number of children is checked first.
        ASSERT_EQ(bar.children.size(), 3U);
        const TreeNode& tens = bar.children[0];
        const TreeNode& units = bar.children[1];
        EXPECT_EQ(tens.text + units.text,
                  count.coins < 10 ? "0" + std::to_string(count.coins) : std::to_string(count.coins));
        EXPECT_TRUE(inside(onTheCounter(tens, bar), forTheTens)) << tens.text;
        EXPECT_TRUE(inside(onTheCounter(units, bar), forTheUnits)) << units.text;
    }
}

TEST_F(Ride, TheFirstBarrelStopsAHorseThatDoesNotJump) {
    lose();
    EXPECT_EQ(countHeard(coin), 9);
    EXPECT_TRUE(sees(byText("Level Failed")));
    // The position has to stay exactly the same through a tap and five more seconds, which shows
    // that a lost ride neither scrolls on nor lets the horse jump.
    const float stoppedAt = scrolled();
    tap(riddenHorse);
    wait(5);
    EXPECT_EQ(scrolled(), stoppedAt);
    EXPECT_FALSE(heard("horse tap.mp3"));
    EXPECT_EQ(countHeard(failure), 1);
    EXPECT_EQ(engine::audio().loopingEffectCount(), 0);
}

TEST_F(Ride, MenuReplyAndTheBackKeyWorkAfterEitherEnd) {
    struct Exit {
        const char* button;
        const char* leadsTo;
    };
    // A null button stands for the back key, which has no picture to tap.
    constexpr std::array exits{Exit{"horseriding_menu.png", "Phase01_Mainview"},
                               Exit{"horseriding_reply.png", "phase1_horseriding"},
                               Exit{nullptr, "Phase01_Mainview"}};
    for (const bool won : {false, true}) {
        for (const Exit& exit : exits) {
            SCOPED_TRACE(testing::Message() << "won " << won << ", " << exit.button);
            if (won) {
                open("activity 1");
                playRide(*this);
            } else {
                lose();
            }
            // Drops the scene starts of the way here, so that the count below covers the exit
            // alone.
            forgetEvents();
            if (exit.button != nullptr) {
                tap(exit.button);
            } else {
                back();
            }
            wait(2);
            EXPECT_EQ(scenesStarted().size(), 1);
            EXPECT_EQ(scene(), exit.leadsTo);
            // Reply has to bring the ride back with its hint open, and the farm map must show
            // none. has() comes first because the map need not contain the hint at all.
            EXPECT_EQ(has(hint) && hintIsOpen(), scene() == "phase1_horseriding");
        }
    }
}

TEST_F(Ride, HomeStraightAfterReplyChangesSceneOnce) {
    setOff();
    tap(gearButton);
    waitToHear(failure, 6);
    wait(1.4F);
    forgetEvents();
    tap("horseriding_reply.png");
    // The panel opened before the loss must still be in sight, or the tap on home would prove
    // nothing about two exits in a row.
    ASSERT_TRUE(sees(homeButton));
    tap(homeButton);
    wait(3);
    EXPECT_EQ(scenesStarted().size(), 1);
}

TEST_F(Ride, TheFirstBackKeyOnlyClosesTheHintAndTheHorseJumpsOnceItRuns) {
    open("activity 1");
    wait(1.1F);
    tap(riddenHorse);
    back();
    EXPECT_FALSE(hintIsOpen());
    // The horse is still standing 1.3 seconds after the hint has closed, so this tap has to be
    // ignored. Half a second later, at 1.8, the same tap makes it jump.
    wait(1.3F);
    tap(riddenHorse);
    EXPECT_FALSE(heard("horse tap.mp3"));
    EXPECT_EQ(scrolled(), 0);

    wait(0.5F);
    tap(riddenHorse);
    wait(0.1F);
    EXPECT_TRUE(heard("horse tap.mp3"));
    EXPECT_GT(scrolled(), 0);
}

TEST_F(Ride, GroundAndSkyNeverShowAGap) {
    setOff();
    // Two laps, so that every tile has come round.
    for (int barrel = 0; barrel < 8; ++barrel) {
        approachBarrel(*this, 0.38F);
        tap(riddenHorse);
        // The wait is expected to run out. Looking for the gap all the way along catches one that
        // shows only for a moment, and the smaller of the two coverages lets either ground or sky
        // fail the test.
        EXPECT_FALSE(waitUntil(
            [this] {
                return std::min(coveredBy("phase1horseriding_i5bg"), coveredBy("phase1horseriding_i5skybg")) <
                       drive::window.width;
            },
            2.6F))
            << "at " << scrolled();
    }
    // A ride lost on the way would stand still, and the remaining searches for a gap would then
    // pass without testing anything.
    EXPECT_FALSE(heard(failure));
}

TEST_F(Ride, AJumpBeforeTheLastHasLandedDoesNotSinkTheHorse) {
    setOff();
    wait(1.6F);
    // Measured before the first jump, so that any drift left by overlapping jumps shows at the
    // end.
    const float ground = find(riddenHorse).at.y;
    tap(riddenHorse);
    wait(0.5F);
    tap(riddenHorse);
    wait(0.57F);
    tap(riddenHorse);
    wait(1.4F);
    // The taps come at 0, 0.5 and 1.07 seconds, and one of the three must be ignored because a
    // jump is still under way.
    EXPECT_EQ(countHeard("horse tap.mp3"), 2);
    EXPECT_NEAR(find(riddenHorse).at.y, ground, 0.1);
}

TEST_F(Ride, LandingOnABarrelAfterTheLastCoinIsStillAWin) {
    setOff();
    // Counting from 1 leaves one barrel over, which is jumped below with a distance of its own
    // instead of the default.
    for (int barrel = 1; barrel < barrelsInARide; ++barrel) {
        jumpBarrel(*this);
    }
    jumpBarrel(*this, 0.74F);
    wait(4);
    EXPECT_FALSE(heard(failure));
    EXPECT_TRUE(sees(byText("Level Completed")));
}

TEST_F(Ride, SharingFreezesAJumpAndTheRideGoesOnAfterwards) {
    setOff();
    wait(0.6F);
    tap(gearButton);
    approachBarrel(*this, 0.38F);
    tap(riddenHorse);
    wait(0.3F);
    tap(shareButton);
    const TreeNode frozen = find(riddenHorse);
    const float frozenAt = scrolled();
    wait(5);
    EXPECT_EQ(scrolled(), frozenAt);
    EXPECT_EQ(find(riddenHorse).at, frozen.at);
    EXPECT_EQ(find(riddenHorse).clip, frozen.clip);

    command("shared");
    wait(2);
    // The landscape has to move on while the horse keeps its x, since riding is shown by scrolling
    // alone.
    EXPECT_GT(scrolled(), frozenAt + 300);
    EXPECT_NEAR(find(riddenHorse).at.x, frozen.at.x, 0.1);
    EXPECT_FALSE(heard(failure));
}

TEST_F(Ride, SharingUnderABannerDoesNotSqueezeTheRideTwice) {
    setOff();
    command("banner 79");
    tap(gearButton);
    wait(1.1F);
    const Rect squeezed = find(counter).box;
    tap(shareButton);
    // One call to the host proves that the share tap got through. Otherwise the counter would keep
    // its place simply because nothing had happened.
    ASSERT_EQ(std::ranges::count(hostCalls(), "SaveImageAndroidJNI"), 1);
    command("shared");
    wait(0.5F);
    EXPECT_NEAR(find(counter).box.y, squeezed.y, 0.01);
    EXPECT_NEAR(find(counter).box.height, squeezed.height, 0.01);
}

TEST_F(Ride, HoofbeatsDueOnTheWayHomeNeitherStartNorFollowTheChild) {
    open("hub 1");
    wait(3);
    // The hub has loops of its own, so the number to return to is measured there and not taken to
    // be zero.
    const int loopsOfTheHub = engine::audio().loopingEffectCount();
    setOff();
    tap(gearButton);
    wait(1.1F);
    forgetEvents();
    tap(homeButton);
    waitForScene("Phase01_Mainview");
    wait(3);
    EXPECT_FALSE(heard("horse slow running.mp3"));
    EXPECT_EQ(engine::audio().loopingEffectCount(), loopsOfTheHub);
}

} // namespace
} // namespace pasture::test
