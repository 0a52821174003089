// Two windows of the same kind: one that SDL's renderer draws in, and one for ours.
#pragma once

#include "bench/race.h"
#include "bench/reference_frame.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

// Both last until the program ends. Their `draw` returns when the pixels are there.

class YardstickWindow {
public:
    explicit YardstickWindow(const ReferenceFrame& frame);

    [[nodiscard]] bool isOpen() const { return renderer != nullptr; }
    void draw() const;

private:
    [[nodiscard]] SDL_Texture* upload(const engine::Bitmap& bitmap) const;

    const ReferenceFrame& frame;
    SDL_Renderer* renderer;
    std::vector<SDL_Texture*> layers;
    SDL_Texture* sprite;
};

class EngineWindow {
public:
    EngineWindow();

    [[nodiscard]] bool isOpen() const { return context != nullptr; }
    // Runs `drawing` with this window's context current.
    void draw(const Work& drawing) const;

private:
    SDL_Window* window;
    void* context;
};

} // namespace bench
