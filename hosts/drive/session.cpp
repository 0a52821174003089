// Carries commands out on the game, and turns what the game does into events.
#include "hosts/drive/session.h"

#include "game/app/demo_class.h"
#include "hosts/common/folders.h"
#include "hosts/common/local_java_part.h"
#include "hosts/common/running_game.h"
#include "hosts/drive/command.h"
#include "hosts/drive/words.h"
#include "hosts/headless/gl_context.h"

#include <utility>

namespace pasture::drive {

// Plays the game by command: a line is parsed, carried out by the perform overload for its kind,
// and closed with Done, which marks where its events end. In between, the engine's hooks and the
// Java callback report through the same listener. Events are stamped from ticks, not from a real
// clock, so game time stands still between commands. Members are built in declaration order and
// destroyed in reverse: options, the temporary folder, gl and javaPart must stay above game, which
// relies on them.
class Session::State {
public:
    // The initialisers after the first read the member options, because chosen has been moved
    // from. A temporary folder is made only when no data folder was given.
    State(Options chosen, Listener listener)
        : options(std::move(chosen)), listener(std::move(listener)),
          javaPart(options.language,
                   [this](const JavaCall& call) {
                       report(HostCalled{std::string(call.method), call.arguments});
                   }),
          game({.assetFolder = options.assets,
                .dataFolder = options.data.empty() ? temporaryData.emplace().path() : options.data,
                .seed = options.seed,
                .needGlContext = [this] { return needGlContext(); }},
               javaPart) {
        // The hooks come before the launch, so that what the launch itself sets off is reported
        // too.
        listenToEngine();
        game.launch();
    }

    // What the scene does as it goes is no longer part of the run.
    ~State() { listener = nullptr; }

    bool run(std::string_view line) {
        // Holds for one command: fail sets it while the command runs, and the return value reads
        // it.
        failed = false;
        if (const std::optional<Command> command = parseCommand(line)) {
            std::visit([this](const auto& what) { this->perform(what); }, *command);
        } else {
            fail("Bad command: " + std::string(line));
        }
        report(Done{});
        return !failed;
    }

private:
    void listenToEngine() {
        engine::Engine& engine = game.engine;
        engine.director.onSceneStart = [this](engine::Scene& scene) {
            report(SceneStarted{sceneClassOf(scene)});
        };
        engine.assets.onMissing = [this](std::string_view name) { report(Missing{std::string(name)}); };
        engine.http.onRequest = [this](const std::string& url) { report(HttpRequested{url}); };
        engine.audio.onStart = [this](engine::Audio::Kind kind, std::string_view file, engine::Loop loop) {
            if (kind == engine::Audio::Kind::Music) {
                report(MusicStarted{std::string(file), loop == engine::Loop::Yes});
            } else {
                report(SoundStarted{std::string(file), loop == engine::Loop::Yes});
            }
        };
        engine.audio.onStop = [this](engine::Audio::Kind /*kind*/, std::string_view file) {
            report(SoundStopped{std::string(file)});
        };
    }

    void perform(const Open& open) {
        // Zeroed before the jump, so that whatever the jump reports is already timed from the new
        // start. If it is refused after 90 ticks, the count goes back to 90 before the error is
        // reported.
        const long before = std::exchange(ticks, 0);
        // A finger still down in the old scene must not carry over into the next.
        game.engine.director.input = {};
        if (!routes::jumpTo(open.destination)) {
            ticks = before;
            fail("There is no such scene");
        }
    }

    void perform(const Wait& wait) {
        // One tick at a time, so that each event gets the time of its own tick.
        for (long left = wait.ticks; left > 0; --left) {
            tick();
        }
    }

    void perform(const Touch& touch) {
        engine::Input& input = game.input();
        switch (touch.phase) {
        case Touch::Phase::Down:
            input.touchDown(touch.point, touch.finger);
            break;
        case Touch::Phase::Move:
            input.touchMove(touch.point, touch.finger);
            break;
        case Touch::Phase::Up:
            input.touchUp(touch.point, touch.finger);
            break;
        }
        // Every touch costs a tick, so a down and an up never fall into the same one.
        tick();
    }

    static void perform(const Banner& banner) { ScaleMyView(banner.text); }

    void perform(const Shot& shot) {
        if (!game.engine.saveFrame(shot.file, options.size)) {
            fail("Cannot save " + shot.file);
        }
    }

    void perform(Signal signal) {
        engine::Director& director = game.engine.director;
        switch (signal) {
        case Signal::Cancel:
            game.input().touchCancel();
            tick();
            break;
        case Signal::Back:
            game.input().backKey();
            tick();
            break;
        case Signal::Background:
            game.enterBackground();
            break;
        case Signal::Foreground:
            game.enterForeground();
            break;
        case Signal::ContextLost:
            // With gl empty, the next needGlContext makes a new context instead of keeping the old
            // one.
            gl.reset();
            game.engine.glContextRebuilt();
            break;
        case Signal::Shared:
            saveShareCallback();
            break;
        case Signal::Tree:
            // Without a running scene the answer is an empty node, not an error.
            report(director.runningScene() != nullptr ? copyTree(*director.runningScene()) : TreeNode{});
            break;
        }
    }

    void tick() {
        // Counted first, so events from the first tick are stamped one tick after the start, not
        // zero.
        ++ticks;
        game.engine.tick();
    }

    // Most runs never draw, and a context takes longer to make than they take to play.
    bool needGlContext() {
        if (!gl) {
            gl = GlContext::create(options.size);
        }
        // After a failure gl stays null, so the next call tries again.
        return gl != nullptr;
    }

    void fail(std::string text) {
        failed = true;
        report(Error{std::move(text)});
    }

    void report(Event::What what) const {
        if (listener) {
            // The cast keeps the fraction: at 60 ticks a second, 90 ticks are 1.5 seconds.
            listener({static_cast<double>(ticks) / engine::ticksPerSecond, std::move(what)});
        }
    }

    Options options;
    Listener listener;
    long ticks = 0;
    bool failed = false;
    std::optional<TemporaryFolder> temporaryData;
    std::unique_ptr<GlContext> gl;
    LocalJavaPart javaPart;
    RunningGame game;
};

Session::Session(Options options, Listener listener)
    : state(std::make_unique<State>(std::move(options), std::move(listener))) {}

// Defaulted here, where State is complete, as deleting it through the unique_ptr requires.
Session::~Session() = default;

bool Session::run(std::string_view line) {
    const std::string_view command = Words(line).rest();
    // Blank lines and comments succeed without an event, not even Done, so a reader must not wait
    // for one.
    return command.empty() || command.starts_with('#') || state->run(command);
}

} // namespace pasture::drive
