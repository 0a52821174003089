// The fixture for playing the real game as a child would, through the headless host's commands alone.
// Points are in the window: 568 x 320, from the bottom left.
#pragma once

#include "hosts/drive/session.h"
#include "tests/support/names.h"
#include "tests/support/query.h"
#include "tests/support/script.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace pasture::test {

using engine::Rect;
using engine::Vec2;

// Where a point of the 1024 x 768 layout lies in the window, in a scene shifted to the middle.
[[nodiscard]] constexpr Vec2 design(float x, float y) {
    return {44 + x * 480 / 1024, y * 320 / 768};
}

class Play : public ::testing::Test {
public:
    Play();

    // The first command launches the game with these.
    drive::Options options;
    // Ends the run; the next command launches afresh. Settings last only in a folder given as `options.data`.
    void quit();

    // Any command of the driver. One that it refuses fails the test.
    void command(const std::string& line);
    // "title", "hub 2", "rhyme", "activity 5" or "activity 13 1".
    void open(const std::string& scene);
    void back();
    void shot(const std::string& file);
    // Saves `name`.png in the folder that PASTURE_SHOTS names, if it is set.
    void look(const std::string& name);

    void wait(float seconds);
    void tick();
    // Puts another finger down at `at` that trembles while the play waits: every half second it moves a point
    // to one side and then to the other, as a palm laid on a touch screen is reported. Until the next `open`.
    void trembleAt(Vec2 at, int otherFinger);
    // Asks before every tick. False when `limit` seconds pass first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& happened, float limit = 30);
    // These three fail the test, and give false, when `limit` seconds pass first.
    bool waitToSee(const Query& query, float limit = 30);
    bool waitToHear(const std::string& file, float limit = 30);
    bool waitForScene(const std::string& className, float limit = 30);
    // Seconds since the launch or the last `open`.
    [[nodiscard]] double now() const { return seconds; }

    // Each touch event takes one tick.
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    // Lifts the finger where it is.
    void up();
    void tap(Vec2 point);
    void tap(const Query& query);
    // Moves the finger that is down along a straight line.
    void slide(Vec2 to, int steps = 10);
    // Down, slide and up.
    void drag(Vec2 from, Vec2 to, int steps = 10);
    // Rubs to and fro with `moves` moves, all over a box or closely round a point. A finger that is already
    // down (holding a tool, say) stays down; otherwise one is put down and lifted.
    void scrub(const Rect& area, int moves);
    void scrub(Vec2 point, int moves);

    // The reference lasts until the next command. The nodes that `find` gives are copies and do not change.
    [[nodiscard]] const TreeNode& tree();
    [[nodiscard]] std::vector<TreeNode> findAll(const Query& query);
    // The first match on the screen, or else the first. With none the test fails.
    [[nodiscard]] TreeNode find(const Query& query);
    [[nodiscard]] bool has(const Query& query);
    [[nodiscard]] bool sees(const Query& query);
    // Watches for up to `limit` seconds.
    [[nodiscard]] bool nextButtonPulses(float limit = 2);

    // All since the launch or the last `open` or `forgetEvents`. Effects and music both count as heard.
    [[nodiscard]] const std::vector<drive::Event>& events() const { return log; }
    template <class What>
    [[nodiscard]] std::vector<What> all() const;
    [[nodiscard]] bool heard(const std::string& file) const { return countHeard(file) > 0; }
    [[nodiscard]] int countHeard(const std::string& file) const;
    // When the game first cut it off; one that ran out by itself is never stopped.
    [[nodiscard]] std::optional<double> whenStopped(const std::string& file) const;
    // Their classes, in order.
    [[nodiscard]] std::vector<std::string> scenesStarted() const;
    // The names of the Java methods, in order. `all<drive::HostCalled>()` has their arguments.
    [[nodiscard]] std::vector<std::string> hostCalls() const;
    [[nodiscard]] std::vector<std::string> httpUrls() const;
    void forgetEvents() { log.clear(); }

    // The class of the scene that is running or fading in.
    [[nodiscard]] const std::string& scene() const { return sceneClass; }
    // Since the launch, whatever was forgotten.
    void expectNothingMissing() const;
    // Writes build/plays/activity-N.txt. The run must be one `open` and then only waits and touches.
    void saveScript() const;

private:
    void record(drive::Event event);
    void touch(const char* verb, Vec2 point);
    bool expectWithin(float limit, const std::string& what, const std::function<bool()>& happened);

    std::vector<drive::Event> log;
    std::set<std::string> missing;
    std::optional<TreeNode> currentTree;
    std::string sceneClass;
    double seconds = 0;
    std::optional<Vec2> finger;
    struct Trembling {
        Vec2 at;
        int finger;
        double nextMoveAt;
        float side;
    };
    std::optional<Trembling> trembling;
    Script script;
    // Last, so that it ends while there is still somewhere to record its events.
    std::optional<drive::Session> session;
};

template <class What>
std::vector<What> Play::all() const {
    std::vector<What> found;
    for (const drive::Event& event : log) {
        if (const auto* what = std::get_if<What>(&event.what)) {
            found.push_back(*what);
        }
    }
    return found;
}

} // namespace pasture::test
