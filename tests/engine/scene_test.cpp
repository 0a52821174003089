// The scene graph: spaces and boxes, order, the road of a touch, and changes of scene.
#include "engine/scene/menu.h"
#include "tests/engine/stage.h"
#include "tests/support/input_recorder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using SceneGraph = Stage;

auto isBox(const Rect& box) {
    using testing::FloatNear;
    return testing::FieldsAre(FloatNear(box.x, 0.01F), FloatNear(box.y, 0.01F), FloatNear(box.width, 0.01F),
                              FloatNear(box.height, 0.01F));
}

TEST_F(SceneGraph, BoxesFollowAnchorRotationAndMirroring) {
    Node& plank = actor();
    plank.setSize({40, 10});
    plank.setPosition({100, 100});
    plank.setAnchor(Anchor::Left);
    plank.setVisible(false);
    EXPECT_THAT(plank.box(), isBox({100, 95, 40, 10}));
    plank.setScaleX(-2);
    EXPECT_THAT(plank.box(), isBox({20, 95, 80, 10}));
    plank.setRotation(90);
    EXPECT_THAT(plank.box(), isBox({95, 100, 10, 80}));
}

TEST_F(SceneGraph, ALayerScalesAboutItsMiddleAndAtScaleZeroHoldsNothing) {
    layer->setX(44);
    layer->setScale(0.5F);
    EXPECT_THAT(layer->box(), isBox({44 + 142, 80, 284, 160}));
    layer->setScale(0);
    EXPECT_FALSE(layer->localBox().holds(layer->toLocal({44 + 284, 160})));
}

TEST_F(SceneGraph, AChangeOfZCountsAsANewArrival) {
    Node& first = actor();
    Node& second = actor();
    Node& behind = layer->add(make<Node>(), -1);
    first.setZ(0);
    EXPECT_THAT(layer->children(), testing::ElementsAre(behind.shared_from_this(), second.shared_from_this(),
                                                        first.shared_from_this()));
}

class Touches : public Stage {
protected:
    struct Listener : Layer {
        explicit Listener(std::string& notes) : notes(notes) {
            setTouchEnabled(true);
            setKeypadEnabled(true);
        }
        void touchBegan(Vec2 /*point*/) override { notes += "v"; }
        void touchMoved(Vec2 /*point*/) override { notes += "-"; }
        void touchEnded(Vec2 /*point*/) override { notes += "^"; }
        void touchCancelled(Vec2 /*point*/) override { notes += "x"; }
        void keyBackClicked() override { notes += "<"; }

        std::string& notes;
    };

    MenuItem& button(const char* word, int z) {
        MenuItem& item =
            layer->add(make<Menu>(), z).add(make<MenuItem>("button.png", [this, word](MenuItem&) {
                notes += word;
            }));
        item.setSize({20, 20});
        return item;
    }
    void tap(Vec2 down, Vec2 up) {
        input.touchDown(down);
        input.touchUp(up);
        tick();
    }

    Listener& listener = layer->add(make<Listener>(notes));
    Input& input = director().input;
};

TEST_F(Touches, OneFingerIsFollowedAndGivesOneMoveATickAtMost) {
    input.touchDown({1, 1}, 7);
    input.touchDown({9, 9}, 8);
    input.touchMove({2, 2}, 7);
    input.touchMove({3, 3}, 7);
    tick();
    input.touchMove({3, 3}, 7);
    input.touchMove({5, 5}, 8);
    input.touchUp({5, 5}, 8);
    tick();
    EXPECT_EQ(notes, "v-");
    input.touchCancel();
    tick();
    EXPECT_EQ(notes, "v-x");
}

// A resting hand: finger 7 comes down and perhaps moves, or another finger takes over from it; later finger 9
// comes down, every finger moves and all lift. Either the finger followed last is cancelled and finger 9
// takes over, or 9 is ignored as any second finger is. Each case starts on a fresh `Input`.
TEST_F(Touches, ANewFingerTakesOverFromOneThatHasBeenStillForASecond) {
    struct Motion {
        // Ticks after the motion before.
        long after;
        int finger;
        Vec2 to;
        bool down = false;
    };
    struct Case {
        const char* what;
        std::vector<Motion> hand;
        // Ticks from the last motion of the hand to finger 9's down.
        long ninthAfter;
        const char* notes;
    };
    const Motion sevenDown{0, 7, {1, 1}, true};
    const std::vector<Case> cases{
        {"still for a second", {sevenDown}, 60, "vxv-^"},
        {"still for a tick less", {sevenDown}, 59, "v-^"},
        {"moved half a second before", {sevenDown, {40, 7, {9, 1}}}, 30, "v--^"},
        {"moved a second before", {sevenDown, {40, 7, {9, 1}}}, 60, "v-xv-^"},
        {"moved to where it was, which is no move", {sevenDown, {40, 7, {1, 1}}}, 20, "vxv-^"},
        {"trembled within the distance", {sevenDown, {40, 7, {4, 3}}}, 20, "v-xv-^"},
        {"trembled to its edge", {sevenDown, {40, 7, {1, 1 + Input::stillRadius}}}, 20, "v-xv-^"},
        {"moved just beyond it", {sevenDown, {40, 7, {1, 1.5F + Input::stillRadius}}}, 20, "v--^"},
        // It comes to rest where it moved to, not where it came down.
        {"moved 8 points, then trembled there",
         {sevenDown, {40, 7, {9, 1}}, {30, 7, {11, 2}}},
         30,
         "v--xv-^"},
        // A finger is still from when it came down, not from the start of the game.
        {"came down late, still for a tick less", {{100, 7, {1, 1}, true}}, 59, "v-^"},
        // The finger that took over rests in its turn, from where and when it came down.
        {"took over, then trembled", {sevenDown, {60, 8, {30, 30}, true}, {30, 8, {32, 31}}}, 30, "vxv-xv-^"},
        {"took over half a second before", {sevenDown, {60, 8, {30, 30}, true}}, 30, "vxv-^"},
    };
    for (const Case& touch : cases) {
        SCOPED_TRACE(touch.what);
        notes.clear();
        input = Input{};
        for (const Motion& motion : touch.hand) {
            tick(motion.after);
            if (motion.down) {
                input.touchDown(motion.to, motion.finger);
            } else {
                input.touchMove(motion.to, motion.finger);
            }
        }
        tick(touch.ninthAfter);
        input.touchDown({9, 9}, 9);
        tick();
        input.touchMove({8, 8}, 9);
        tick();
        for (const Motion& motion : touch.hand) {
            input.touchMove({3, 3}, motion.finger);
        }
        tick();
        input.touchUp({8, 8}, 9);
        for (const Motion& motion : touch.hand) {
            input.touchUp({3, 3}, motion.finger);
        }
        tick();
        EXPECT_EQ(notes, touch.notes);
    }
}

// A hand resting on a button, a touch that the system takes, and a finger that comes down again before its
// lift arrived, all let the button go without pressing it. The touch that follows is heard as any other, and
// a lift that comes late ends nothing.
TEST_F(Touches, ACancelledOrHandedOverTouchPressesNoButton) {
    button("pressed ", 1);
    struct Case {
        const char* what;
        std::function<void()> endTheTouch;
        int nextFinger;
    };
    const std::vector<Case> cases{
        {"taken by the system", [&] { input.touchCancel(); }, 7},
        {"handed over", [&] { wait(1); }, 8},
        {"its lift lost", [&] { tick(); }, 7},
    };
    for (const Case& touch : cases) {
        SCOPED_TRACE(touch.what);
        notes.clear();
        input.touchDown({}, 7);
        touch.endTheTouch();
        input.touchDown({50, 50}, touch.nextFinger);
        input.touchUp({50, 50}, touch.nextFinger);
        tick();
        input.touchUp({}, 7);
        tick();
        EXPECT_EQ(notes, "v^");
    }
}

// A layer hears the touch whose lift was lost end as a cancel where the finger last was, so that a tool in
// the hand goes back, and then the new touch from where the finger came down again.
TEST_F(Touches, AFingerThatComesDownAgainEndsItsOldTouchFirst) {
    auto& recorder = layer->add(make<pasture::test::InputRecorder>());
    recorder.setTouchEnabled(true);
    input.touchDown({50, 50}, 7);
    input.touchMove({60, 50}, 7);
    tick();
    input.touchDown({100, 100}, 7);
    input.touchUp({100, 100}, 7);
    tick();
    EXPECT_EQ(notes, "v-xv^");
    EXPECT_EQ(recorder.notes, "down 50 50;move 60 50;cancel 60 50;down 100 100;up 100 100;");
}

TEST_F(Touches, ALayerThatWakesInMidDragGetsTheRestOfIt) {
    listener.setTouchEnabled(false);
    input.touchDown({1, 1});
    tick();
    listener.setTouchEnabled(true);
    input.touchMove({2, 2});
    input.backKey();
    tick();
    EXPECT_EQ(notes, "-<");
}

TEST_F(Touches, TheFrontMostUsableButtonSwallowsATouch) {
    MenuItem& front = button("front ", 2);
    MenuItem& back = button("back ", 1);
    tap({}, {});
    tap({}, {50, 50});
    front.setEnabled(false);
    tap({}, {});
    back.setVisible(false);
    tap({}, {});
    EXPECT_EQ(notes, "front back v^");
}

class Wipe : public Transition {
public:
    using Transition::Transition;

private:
    void onEnter() override {
        run(delay(duration()), call([this] { finish(); }));
    }
};

TEST_F(Touches, BothScenesRunThroughATransitionAndNeitherTakesInput) {
    const auto next = make<Scene>();
    next->add(make<Listener>(notes)).after(0.75F, [this] { notes += "in "; });
    layer->after(1.25F, [this] { notes += "out "; });
    layer->after(2.25F, [this] { notes += "too late "; });
    wait(1);
    director().replaceScene(make<Wipe>(1.0F, next));
    wait(0.5);
    tap({}, {});
    wait(1.5);
    tap({}, {});
    EXPECT_EQ(notes, "out in v^");
}

TEST_F(SceneGraph, FurtherRequestsLeaveOneSceneAndNoNodesBehind) {
    director().replaceScene(make<Scene>());
    director().replaceScene(make<Wipe>(1.0F, make<Scene>()));
    wait(0.5);
    const auto last = make<Scene>();
    director().replaceScene(make<Wipe>(1.0F, last));
    wait(1.5);
    EXPECT_THAT(director().roots(), testing::ElementsAre(last.get()));
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST(FrameClock, KeepsPaceAtAnyFrameRateAndBoundsAStall) {
    for (const double rate : {30.0, 59.94, 144.0}) {
        FrameClock clock;
        int ticks = 0;
        for (int frame = 0; frame < rate * 10; ++frame) {
            ticks += clock.ticksDue(frame / rate);
        }
        EXPECT_NEAR(ticks, 600, 2) << rate;
        EXPECT_LE(clock.ticksDue(100), FrameClock::mostCatchUpTicks);
    }
}

} // namespace
} // namespace engine
