// Puts the services together and runs the frame.
#include "engine/engine.h"

#include "engine/base/log.h"

namespace engine {
namespace {

// Owns the services and steps them by a fixed 1/60 s, apart from drawing. The host passes its time
// to `catchUp`, which runs the ticks due; each tick lets the HTTP client deliver, then steps the
// director, then the audio. This pointer lets the free functions below reach the services.
Engine* running = nullptr;

} // namespace

// Members are built in the header's order, options first because others read them. The free
// functions work only once the body has run.
Engine::Engine(EngineOptions chosen)
    : options(std::move(chosen)), assets(options.assetFolder), settings(writablePath("settings.txt")),
      random(options.seed), renderer(options.needGlContext), textures(assets), skeletons(assets),
      fonts(assets, options.packFont), audio(assets, options.audioOutput), http(options.network) {
    running = this;
}

Engine::~Engine() {
    // Scenes stop their sounds as they go, so they go while the services still stand.
    director.endScenes();
    // Last, because scenes may still reach services through the free functions as they end.
    running = nullptr;
}

void Engine::tick() {
    if (!director.isAnimating()) {
        return;
    }
    http.deliver();
    director.tick();
    audio.advance(static_cast<float>(tickSeconds));
}

int Engine::catchUp(double now) {
    if (!director.isAnimating()) {
        // Time spent stopped is not owed; the first call afterwards runs one tick.
        clock.forgive();
        return 0;
    }
    const int due = clock.ticksDue(now);
    for (int done = 1; done <= due; ++done) {
        const Scene* before = director.runningScene();
        tick();
        // A change of scene drops the remaining ticks: with 3 due and a change in the second, it
        // returns 2, and the time up to the next call is forgiven.
        if (director.runningScene() != before) {
            clock.forgive();
            return done;
        }
    }
    return due;
}

void Engine::draw(PixelSize frame) {
    renderer.drawFrame(director.designArea(), frame, [this](Canvas& canvas) { director.draw(canvas); });
}

bool Engine::saveFrame(const std::string& path, PixelSize picture) {
    return renderer.savePng(path, director.designArea(), picture, Renderer::Backdrop::Black,
                            [this](Canvas& canvas) { director.draw(canvas); });
}

bool Engine::savePicture(const Node& node, std::string_view fileName, PixelSize picture) {
    return renderer.savePng(writablePath(fileName), director.designArea(), picture, Renderer::Backdrop::Clear,
                            [&node](Canvas& canvas) { node.drawTree(canvas, {}); });
}

void Engine::glContextRebuilt() {
    // The renderer comes first, so that observers find it already told.
    renderer.contextLost();
    notifications.post("event_come_to_foreground");
}

void Engine::messageBox(std::string_view text, std::string_view title) const {
    if (options.showMessageBox) {
        options.showMessageBox(text, title);
    } else {
        logWarning("%s: %s", std::string(title).c_str(), std::string(text).c_str());
    }
}

std::string Engine::writablePath(std::string_view fileName) const {
    return options.dataFolder + "/" + std::string(fileName);
}

Engine& runningEngine() {
    return *running;
}
Assets& assets() {
    return running->assets;
}
Audio& audio() {
    return running->audio;
}
Director& director() {
    return running->director;
}
Random& dice() {
    return running->random;
}
Settings& settings() {
    return running->settings;
}
TextureCache& textures() {
    return running->textures;
}

} // namespace engine
