// Turns an MP3 file into 16-bit samples, without the encoder's padding, so that loops join.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct SoundFormat {
    int rate = 0;
    int channels = 0;
    // Samples in each channel.
    long frames = 0;

    [[nodiscard]] double seconds() const { return static_cast<double>(frames) / rate; }
};

class Mp3Decoder {
public:
    // Null when the bytes hold no sound.
    [[nodiscard]] static std::unique_ptr<Mp3Decoder> open(std::string bytes);

    Mp3Decoder();
    ~Mp3Decoder();

    [[nodiscard]] const SoundFormat& format() const;
    // Whether the file holds less than its header announces.
    [[nodiscard]] bool isCutShort() const;
    // Fills `samples` with interleaved channels and tells how many it wrote: fewer only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
