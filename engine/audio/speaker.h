// The sound device and the voices that sound on it.
#pragma once

#include "engine/base/loop.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Mp3Decoder;

// One sound on the device. It starts paused, falls silent when destroyed, and must not outlive its speaker.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setVolume(float volume) = 0;
    virtual void setPaused(bool paused) = 0;
    // Once a tick while it is not paused.
    virtual void update() = 0;
    [[nodiscard]] virtual bool finished() const = 0;
    [[nodiscard]] virtual double secondsPlayed() const = 0;
};

class Speaker {
public:
    static constexpr int recordingRate = 44100;

    // Both give null when there is no such device. A recorder sounds only into `record`.
    [[nodiscard]] static std::unique_ptr<Speaker> openDevice();
    [[nodiscard]] static std::unique_ptr<Speaker> openRecorder();

    Speaker();
    ~Speaker();

    // Null unless `name` is a short sound that was played lately.
    [[nodiscard]] std::unique_ptr<Voice> replay(std::string_view name, Loop loop);
    // Decodes a short sound whole and keeps it for `replay`; streams a long one.
    [[nodiscard]] std::unique_ptr<Voice> play(std::string_view name, std::unique_ptr<Mp3Decoder> sound,
                                              Loop loop);
    // Mixes the next `seconds` in mono.
    [[nodiscard]] std::vector<std::int16_t> record(float seconds);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
