// How nodes and scenes reach the running engine's services, without including all of them.
#pragma once

namespace engine {

class Assets;
class Audio;
class Director;
class Engine;
class Random;
class Settings;
class TextureCache;

[[nodiscard]] Engine& runningEngine();
[[nodiscard]] Assets& assets();
[[nodiscard]] Audio& audio();
[[nodiscard]] Director& director();
[[nodiscard]] Random& dice();
[[nodiscard]] Settings& settings();
[[nodiscard]] TextureCache& textures();

} // namespace engine
