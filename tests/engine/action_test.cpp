// Actions and timers: exact ends, carried time, and callbacks that pull the rug from under themselves.
#include "tests/engine/stage.h"

namespace engine {
namespace {

using Actions = Stage;

// Notes its start and its stop, as a sound step would hear them.
class Witness : public Cloned<Witness> {
public:
    // Keeps the address of the caller's string, which must therefore outlive the action.
    Witness(float seconds, std::string& notes) : Cloned(seconds), notes(&notes) {}

private:
    void begin(Node& /*node*/) override { *notes += "("; }
    // One bracket for each call makes both a missing and a doubled stop visible: exactly one start
    // and one stop read as ().
    void stop(Node& /*node*/) override { *notes += ")"; }

    std::string* notes;
};

TEST_F(Actions, EndExactlyOnTheirValueWhateverTheEasing) {
    // 0.37 s is 22.2 ticks, so the end falls inside a tick, while the rotation has finished
    // earlier. The values are compared exactly below, so a last step that merely comes close would
    // fail, even with easings that overshoot on the way.
    const Action there =
        together(moveTo(0.37F, {0.1F, 77.7F}), scaleTo(0.37F, 0.442708F), rotateTo(0.2F, 33.3F));
    for (const Action& eased :
         {there, elasticIn(there), elasticOut(there, 5), backIn(there), backOut(there), bounceInOut(there)}) {
        Node& node = actor();
        node.setPosition({1234.5F, -3});
        node.run(eased);
        wait(0.4);
        EXPECT_EQ(node.position(), (Vec2{0.1F, 77.7F}));
        EXPECT_EQ(node.scale().x, 0.442708F);
        EXPECT_EQ(node.rotation(), 33.3F);
        EXPECT_EQ(node.actionCount(), 0);
    }
}

TEST_F(Actions, AFadeOfOneStepArrivesOnlyAtItsEnd) {
    Node& node = actor();
    node.setOpacity(254);
    node.run(fadeTo(0.2F, 255));
    // After 11 of 12 ticks the exact value is 254.92, which must not be rounded up to 255 before
    // the end.
    tick(11);
    EXPECT_EQ(node.opacity(), 254);
    tick();
    EXPECT_EQ(node.opacity(), 255);
}

TEST_F(Actions, InstantStepsActInTheTickInWhichTheStepBeforeEnds) {
    Node& node = actor();
    node.run(delay(0.5F), moveTo(0, {5, 5}), hide(), note("done"));
    // Half a second is 30 ticks. Nothing may show after 29, and the next tick must run the end of
    // the delay and all three steps after it.
    tick(29);
    EXPECT_EQ(notes, "");
    tick();
    EXPECT_EQ(notes, "done");
    EXPECT_EQ(node.position(), (Vec2{5, 5}));
}

TEST_F(Actions, RepeatsCarryLeftOverTimeAndNeverHang) {
    Node& runner = actor();
    // Each move lasts 1.5 ticks, so 10 seconds hold 10 / 0.025 = 400 of them. If the time left
    // over in a tick were dropped, a move would take two ticks and only 300 would fit.
    runner.run(repeat(0xFFFFFFFF, moveBy(0.025F, {1, 0})));
    // A loop of a step without duration never uses up the tick's time, so it must be cut short for
    // the tick to end.
    actor().run(forever(show()));
    wait(10);
    EXPECT_NEAR(runner.position().x, 400, 0.1);
}

TEST_F(Actions, RelativeOnesAddUpAndTheLaterAbsoluteOneWins) {
    Node& diver = actor();
    // The jump adds its height to what the move sets, so halfway the diver is at the top, 40 up,
    // and it still ends at 100, 0.
    diver.run(together(jumpBy(1, {}, 40), moveTo(1, {100, 0})));
    Node& contested = actor();
    contested.run(moveTo(1, {100, 0}));
    contested.run(moveTo(1, {0, 100}));
    Node& wheel = actor();
    wheel.run(rotateBy(1, 90));
    wheel.run(rotateBy(1, 30));
    Node& hand = actor();
    hand.setRotation(355);
    // The short way from 355 to 5 leads over 360, so halfway the hand points to 0. The long way
    // back would pass 180.
    hand.run(rotateTo(1, 5));

    wait(0.5);
    EXPECT_NEAR(diver.position().y, 40, 0.1);
    EXPECT_NEAR(std::remainder(hand.rotation(), 360), 0, 0.01);
    wait(0.5);
    EXPECT_NEAR(distance(diver.position(), {100, 0}), 0, 0.1);
    EXPECT_EQ(contested.position(), (Vec2{0, 100}));
    EXPECT_NEAR(wheel.rotation(), 120, 0.01);
}

TEST_F(Actions, AStepIsStoppedOnceHoweverItEnds) {
    // The step runs out, is stopped, loses its node, or loses the whole scene.
    const std::array<std::function<void(Node&)>, 4> endings{
        [this](Node&) { wait(1); },
        [](Node& node) { node.stopAllActions(); },
        [](Node& node) { node.removeFromParent(); },
        [](Node&) { director().replaceScene(make<Scene>()); },
    };
    for (const auto& end : endings) {
        notes.clear();
        Node& node = actor();
        // The long delay keeps the sequence alive after the witness has ended, so a second stop at
        // a later point would be noticed.
        node.run(repeat(1, together(makeAction<Witness>(0.5F, notes), delay(0.1F)), delay(5)));
        tick(2);
        end(node);
        // Gives a late or repeated stop the chance to show itself.
        tick();
        EXPECT_EQ(notes, "()");
    }
}

TEST_F(Actions, ACallbackMayStopItselfStartAnotherOrRemoveItsParent) {
    Node& restarting = actor();
    // The callback stops the very sequence it is called from, so the note after it must not run,
    // while the action it starts must survive.
    restarting.run(call([&] {
                       restarting.stopAllActions();
                       restarting.run(note("new"));
                   }),
                   note("never"));
    // Counted before the parent exists, so the same number later proves that parent and child are
    // both gone, although the child's callback was running when they were removed.
    const int before = Node::liveCount();
    Node& parent = actor();
    Node& child = parent.add(make<Node>());
    child.run(call([&] { parent.removeFromParent(); }), note("never"));
    child.run(note("never"));
    tick();
    EXPECT_EQ(notes, "");
    EXPECT_EQ(Node::liveCount(), before);
    // An action started inside a callback has its first turn in the next tick.
    tick();
    EXPECT_EQ(notes, "new");
}

struct Clockwork : Node {
    void a() { notes += "a"; }
    void b() { notes += "b"; }
    void again() {
        notes += "r";
        // Renews the timer from inside its own call.
        rescheduleOnce(&Clockwork::again, 1);
    }
    void cancelB() { unschedule(&Clockwork::b); }

    std::string notes;
};

using NodeTimers = Stage;

TEST_F(NodeTimers, RunRepeatPlusOneTimesAndKeepAPendingDeadline) {
    Clockwork& clock = layer->add(make<Clockwork>());
    // A repeat of 2 means three runs, at 0.5, 1.5 and 2.5 seconds. The second request for b does
    // not move the pending deadline, so b runs once, at 1 second.
    clock.schedule(&Clockwork::a, {.interval = 1, .repeat = 2, .delay = 0.5F});
    clock.scheduleOnce(&Clockwork::b, 1);
    clock.scheduleOnce(&Clockwork::b, 4);
    wait(2);
    EXPECT_EQ(clock.notes, "aba");
    wait(8);
    EXPECT_EQ(clock.notes, "abaa");
}

TEST_F(NodeTimers, FireInSchedulingOrderAndMayCancelOrRenewInsideARun) {
    Clockwork& clock = layer->add(make<Clockwork>());
    // At 1 second again notes r, cancelB removes b before its turn, and the layer notes L. The
    // renewed timer adds an r at 2 and at 3 seconds.
    clock.scheduleOnce(&Clockwork::again, 1);
    clock.scheduleOnce(&Clockwork::cancelB, 1);
    clock.scheduleOnce(&Clockwork::b, 1);
    layer->after(1, [&] { clock.notes += "L"; });
    wait(3);
    EXPECT_EQ(clock.notes, "rLrr");
}

TEST_F(NodeTimers, PausingHoldsOneNodeAndNotItsChildren) {
    layer->after(0.5F, [this] { notes += "layer"; });
    layer->run(note("action"));
    actor().after(0.5F, [this] { notes += "child"; });
    layer->pause();
    wait(1);
    EXPECT_EQ(notes, "child");
    // The paused second does not count: the layer's timer still needs its full half second, while
    // the instant action runs before it.
    layer->resume();
    wait(0.5);
    EXPECT_EQ(notes, "childactionlayer");
}

} // namespace
} // namespace engine
