// The engine as a host sees it: every service, and the frame that drives them. One lives at a time.
#pragma once

#include "engine/audio/audio.h"
#include "engine/base/frame_clock.h"
#include "engine/base/notifications.h"
#include "engine/base/random.h"
#include "engine/io/assets.h"
#include "engine/io/settings.h"
#include "engine/net/http_client.h"
#include "engine/particles/definition.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/skeleton_cache.h"
#include "engine/services.h"
#include "engine/text/fonts.h"

namespace engine {

struct EngineOptions {
    std::string assetFolder;
    // Where settings and pictures are written. It must exist.
    std::string dataFolder;
    std::uint32_t seed = 1;
    Audio::Output audioOutput = Audio::Output::Simulated;
    HttpClient::Mode network = HttpClient::Mode::Offline;
    // Runs before any GL call; false means that there is no context.
    std::function<bool()> needGlContext = [] { return false; };
    std::function<void(std::string_view text, std::string_view title)> showMessageBox;
    std::string packFont = "comicbd01.ttf";
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One step of 1/60 s. Nothing happens while the director's animation is stopped.
    void tick();
    // Runs the ticks that are owed at `now`, in seconds on a steady clock, and returns their number.
    int catchUp(double now);

    void draw(PixelSize frame);
    [[nodiscard]] bool saveFrame(const std::string& path, PixelSize picture);
    // Saves one node and its children, on a clear ground, as a file of the data folder.
    [[nodiscard]] bool savePicture(const Node& node, std::string_view fileName, PixelSize picture);
    void glContextRebuilt();

    void messageBox(std::string_view text, std::string_view title) const;
    [[nodiscard]] std::string writablePath(std::string_view fileName) const;

    const EngineOptions options;
    Assets assets;
    Settings settings;
    Random random;
    NotificationCentre notifications;
    Renderer renderer;
    TextureCache textures;
    SkeletonCache skeletons;
    ParticleLibrary particles{assets};
    Fonts fonts;
    Audio audio;
    HttpClient http;
    Director director;

private:
    FrameClock clock;
};

} // namespace engine
