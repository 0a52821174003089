// Turns gestures into commands, and events into answers.
#include "tests/support/play.h"

#include "engine/base/frame_clock.h"
#include "engine/io/files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pasture::test {
namespace {

// Drives one game session with text commands and keeps what it reports. Gestures, waits and
// openings all end in command(), which starts the session on first use, adds the line to the
// script and runs it. The events that come back pass through record(), which sorts them into the
// log, the current scene, the missing names and the tree. Questions about sounds and calls are
// answered from the log, those about pictures from a tree fetched on demand. The finger's last
// place is remembered, so that up() and slide() can go on from it.
constexpr float tickSeconds = 1.0F / engine::ticksPerSecond;

// A zigzag that works its way over the box without ever resting on a point.
Vec2 scrubPoint(const Rect& area, int step) {
    // Both factors stay between 0.05 and 0.95, so the point keeps inside the box. Across, a full
    // swing takes about 7 steps (6.28 / 0.9); along, about 37 (6.28 / 0.17).
    const float across = 0.5F + 0.45F * std::sin(static_cast<float>(step) * 0.9F);
    const float along = 0.5F + 0.45F * std::sin(static_cast<float>(step) * 0.17F);
    return {area.x + area.width * across, area.y + area.height * along};
}

} // namespace

Play::Play() : options{.assets = PASTURE_ASSETS} {}

void Play::quit() {
    // The session ends first, so that anything it might still report is cleared with the rest. The
    // options stay and serve the next session.
    session.reset();
    log.clear();
    missing.clear();
    currentTree.reset();
    finger.reset();
    script = {};
}

void Play::command(const std::string& line) {
    if (!session) {
        session.emplace(options, [this](drive::Event event) { record(std::move(event)); });
    }
    // Cleared before the line runs, so that the log then holds what the opening itself caused.
    if (line.starts_with("open ")) {
        forgetEvents();
        finger.reset();
        trembling.reset();
    }
    // The command may change the scene, so the old tree no longer counts. For the "tree" command
    // this has to come before run(), during which record() stores the new one.
    currentTree.reset();
    script.add(line);
    session->run(line);
}

void Play::record(drive::Event event) {
    // Taken from every event, even from those not logged below, because trembling is timed by it.
    seconds = event.seconds;
    if (auto* root = std::get_if<TreeNode>(&event.what)) {
        currentTree = std::move(*root);
        return;
    }
    if (const auto* started = std::get_if<drive::SceneStarted>(&event.what)) {
        sceneClass = started->className;
    } else if (const auto* absent = std::get_if<drive::Missing>(&event.what)) {
        missing.insert(absent->name);
    } else if (const auto* error = std::get_if<drive::Error>(&event.what)) {
        ADD_FAILURE() << error->text;
    }
    if (!std::holds_alternative<drive::Done>(event.what)) {
        log.push_back(std::move(event));
    }
}

void Play::open(const std::string& scene) {
    command("open " + scene);
}

void Play::back() {
    command("back");
}

void Play::shot(const std::string& file) {
    command("shot " + file);
}

void Play::look(const std::string& name) {
    const char* folder = std::getenv("PASTURE_SHOTS");
    if (folder != nullptr && *folder != '\0') {
        std::filesystem::create_directories(folder);
        shot(std::string(folder) + "/" + name + ".png");
    }
}

void Play::wait(float duration) {
    if (!trembling) {
        command("wait " + exactly(duration));
        return;
    }
    // Each move of the trembling finger takes a tick of the time waited.
    long ticksLeft = std::lround(duration / tickSeconds);
    while (ticksLeft > 0) {
        // An overdue move gives 0 and is made at once. Waiting 1 second with a move due in 0.3
        // becomes a wait of 0.3, the move, a wait up to the next move half a second after the
        // first was due, that move, and the rest.
        const long ticksToMove = std::max(0L, std::lround((trembling->nextMoveAt - seconds) / tickSeconds));
        // A move due just as the wait ends, or later, is left to the next wait().
        if (ticksToMove >= ticksLeft) {
            command("wait " + exactly(static_cast<float>(ticksLeft) * tickSeconds));
            return;
        }
        if (ticksToMove > 0) {
            command("wait " + exactly(static_cast<float>(ticksToMove) * tickSeconds));
        }
        // The side starts at -1 and flips first, so the finger goes one unit to the right of its
        // place, then one to the left, and so on.
        trembling->side = -trembling->side;
        const Vec2 to = trembling->at + Vec2{trembling->side, 0};
        command("move " + exactly(to.x) + " " + exactly(to.y) + " " + std::to_string(trembling->finger));
        // Counted from when the move was due and not from now, so that rounding to ticks does not
        // add up.
        trembling->nextMoveAt += 0.5;
        ticksLeft -= ticksToMove + 1;
    }
}

void Play::tick() {
    wait(tickSeconds);
}

void Play::trembleAt(Vec2 at, int otherFinger) {
    // Goes past touch(), so that the remembered finger stays free for the gestures made meanwhile.
    command("down " + exactly(at.x) + " " + exactly(at.y) + " " + std::to_string(otherFinger));
    trembling = Trembling{.at = at, .finger = otherFinger, .nextMoveAt = seconds + 0.5, .side = -1};
}

bool Play::waitUntil(const std::function<bool()>& happened, float limit) {
    // Asks before the first tick and again after each one, so a limit of 0 still asks once, and
    // something that happens on the last tick still counts.
    for (long ticksLeft = std::lround(limit / tickSeconds); !happened(); --ticksLeft) {
        if (ticksLeft <= 0) {
            return false;
        }
        tick();
    }
    return true;
}

bool Play::expectWithin(float limit, const std::string& what, const std::function<bool()>& happened) {
    const bool inTime = waitUntil(happened, limit);
    EXPECT_TRUE(inTime) << "Waited in vain for " << what << " until " << now() << " s in " << scene();
    return inTime;
}

bool Play::waitToSee(const Query& query, float limit) {
    return expectWithin(limit, query.description, [&] { return sees(query); });
}

bool Play::waitToHear(const std::string& file, float limit) {
    return expectWithin(limit, file, [&] { return heard(file); });
}

bool Play::waitForScene(const std::string& className, float limit) {
    return expectWithin(limit, className, [&] { return scene() == className; });
}

void Play::touch(const char* verb, Vec2 point) {
    command(std::string(verb) + " " + exactly(point.x) + " " + exactly(point.y));
    finger = point;
}

void Play::down(Vec2 point) {
    touch("down", point);
}

void Play::move(Vec2 point) {
    touch("move", point);
}

void Play::up(Vec2 point) {
    touch("up", point);
    finger.reset();
}

void Play::up() {
    ASSERT_TRUE(finger) << "No finger is down";
    up(*finger);
}

void Play::tap(Vec2 point) {
    down(point);
    up();
}

void Play::tap(const Query& query) {
    tap(find(query).centre());
}

void Play::slide(Vec2 to, int steps) {
    ASSERT_TRUE(finger) << "No finger is down";
    const Vec2 from = *finger;
    for (int left = steps - 1; left >= 0; --left) {
        // Works back from the target, so that the last move, with left at 0, hits it exactly. From
        // 0 to 90 in 3 steps the moves go to 30, 60 and 90.
        move(to + (from - to) * (static_cast<float>(left) / static_cast<float>(steps)));
    }
}

void Play::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    slide(to, steps);
    up();
}

void Play::scrub(const Rect& area, int moves) {
    // Noted before down() sets the finger: a touch begun by the caller is left down at the end,
    // one begun here is lifted.
    const bool alreadyDown = finger.has_value();
    if (!alreadyDown) {
        down(area.centre());
    }
    for (int step = 1; step <= moves; ++step) {
        move(scrubPoint(area, step));
    }
    if (!alreadyDown) {
        up();
    }
}

void Play::scrub(Vec2 point, int moves) {
    scrub(Rect::around(point, {4, 4}), moves);
}

// The reference holds only until the next command drops the tree; findAll() and find() hand out
// copies that outlast it.
const TreeNode& Play::tree() {
    if (!currentTree) {
        command("tree");
    }
    return *currentTree;
}

std::vector<TreeNode> Play::findAll(const Query& query) {
    return findAllIn(tree(), query);
}

TreeNode Play::find(const Query& query) {
    std::vector<TreeNode> found = findAll(query);
    if (found.empty()) {
        ADD_FAILURE() << "Cannot find " << query.description << " at " << now() << " s in " << scene();
        return {};
    }
    // Prefers the first match on screen and falls back to the first of all, so a result may lie
    // out of sight.
    const auto seen = std::ranges::find_if(found, &TreeNode::onScreen);
    return std::move(seen != found.end() ? *seen : found.front());
}

bool Play::has(const Query& query) {
    return !findAll(query).empty();
}

bool Play::sees(const Query& query) {
    return has(onScreen(query));
}

bool Play::nextButtonPulses(float limit) {
    // The scale at the time of the call counts as resting, and any other scale within the limit as
    // a pulse. has() is asked before find(), which would fail the test if the button were gone for
    // a moment.
    const float restingScale = find(nextButton).scaleX;
    return waitUntil([&] { return has(nextButton) && find(nextButton).scaleX != restingScale; }, limit);
}

int Play::countHeard(const std::string& file) const {
    return static_cast<int>(std::ranges::count_if(log, [&](const drive::Event& event) {
        const auto* sound = std::get_if<drive::SoundStarted>(&event.what);
        const auto* music = std::get_if<drive::MusicStarted>(&event.what);
        return (sound != nullptr && sound->file == file) || (music != nullptr && music->file == file);
    }));
}

std::optional<double> Play::whenStopped(const std::string& file) const {
    // Returns the first stop in the log, even if the sound was started and stopped again later.
    for (const drive::Event& event : log) {
        const auto* stopped = std::get_if<drive::SoundStopped>(&event.what);
        if (stopped != nullptr && stopped->file == file) {
            return event.seconds;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Play::scenesStarted() const {
    std::vector<std::string> classes;
    for (const drive::SceneStarted& started : all<drive::SceneStarted>()) {
        classes.push_back(started.className);
    }
    return classes;
}

std::vector<std::string> Play::hostCalls() const {
    std::vector<std::string> methods;
    for (const drive::HostCalled& call : all<drive::HostCalled>()) {
        methods.push_back(call.method);
    }
    return methods;
}

std::vector<std::string> Play::httpUrls() const {
    std::vector<std::string> urls;
    for (const drive::HttpRequested& request : all<drive::HttpRequested>()) {
        urls.push_back(request.url);
    }
    return urls;
}

void Play::expectNothingMissing() const {
    for (const std::string& name : missing) {
        ADD_FAILURE() << "The pack lacks \"" << name << "\"";
    }
}

void Play::saveScript() const {
    // Has no value when the commands do not make up a play-through, and then nothing is written.
    const std::optional<std::string> name = script.fileName();
    ASSERT_TRUE(name) << "A play-through is one open, and then only wait, down, move and up";
    ASSERT_EQ(options.seed, drive::Options{}.seed) << "A play-through is replayed with the default seed";
    std::filesystem::create_directories(PASTURE_PLAYS);
    EXPECT_TRUE(engine::replaceFile(PASTURE_PLAYS "/" + *name, script.text()));
}

} // namespace pasture::test
