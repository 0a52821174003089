// Sound output with OpenAL: short sounds from a bounded cache, long ones decoded as they play.
#include "engine/audio/speaker.h"

#include "engine/audio/mp3_decoder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <list>
#include <mutex>
#include <string>
#include <type_traits>

namespace engine {
namespace {

constexpr double longestCachedSeconds = 5;
constexpr std::size_t cacheBytes = 2 << 20;
// Together the chunks of a stream outlast the stall of a scene being built.
constexpr std::size_t chunksPerStream = 8;
constexpr int chunksPerSecond = 5;

// The sound library tears itself down as the process exits, after the exit hooks, while threads of the game
// may still be running: the one that opens the device, or one in the middle of a frame. Whoever calls it
// then finds its locks destroyed or its devices dropped. So every call into it passes this gate, which
// closes as exit begins: it waits for a call under way, the device's opening included, and from then on a
// call does nothing and gives nothing.
class LibraryGate {
public:
    template <typename Call>
    static auto pass(Call call) -> decltype(call()) {
        Gate& gate = shared();
        const std::lock_guard inside(gate.mutex);
        if constexpr (std::is_void_v<decltype(call())>) {
            if (!gate.closed) {
                call();
            }
        } else {
            return gate.closed ? decltype(call()){} : call();
        }
    }

    static void close() {
        Gate& gate = shared();
        const std::lock_guard inside(gate.mutex);
        gate.closed = true;
    }

private:
    struct Gate {
        std::mutex mutex;
        bool closed = false;
    };

    // Never destroyed: threads may still come to the gate while the process ends.
    static Gate& shared() {
        static Gate* const gate = new Gate;
        return *gate;
    }
};

// As the program loads, before any device can open and so before exit can find one opening.
const struct ClosedAtExit {
    ClosedAtExit() { std::atexit(LibraryGate::close); }
} closedAtExit;

class Buffer {
public:
    Buffer() {
        LibraryGate::pass([this] { alGenBuffers(1, &name); });
    }
    ~Buffer() {
        LibraryGate::pass([this] { alDeleteBuffers(1, &name); });
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    void fill(std::span<const std::int16_t> samples, const SoundFormat& format) {
        bytes = samples.size_bytes();
        seconds = static_cast<double>(samples.size()) / format.channels / format.rate;
        LibraryGate::pass([&] {
            alBufferData(name, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(bytes), format.rate);
        });
    }

    ALuint name = 0;
    std::size_t bytes = 0;
    double seconds = 0;
};

class Source {
public:
    Source() {
        LibraryGate::pass([this] { alGenSources(1, &name); });
    }
    ~Source() {
        LibraryGate::pass([this] { alDeleteSources(1, &name); });
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    [[nodiscard]] ALint get(ALenum property) const {
        return LibraryGate::pass([&] {
            ALint value = 0;
            alGetSourcei(name, property, &value);
            return value;
        });
    }
    void set(ALenum property, ALint value) const {
        LibraryGate::pass([&] { alSourcei(name, property, value); });
    }
    // Also true when the device had no source left to give.
    [[nodiscard]] bool stopped() const { return name == 0 || get(AL_SOURCE_STATE) == AL_STOPPED; }
    [[nodiscard]] double offset() const {
        return LibraryGate::pass([this] {
            ALfloat seconds = 0;
            alGetSourcef(name, AL_SEC_OFFSET, &seconds);
            return seconds;
        });
    }
    void setVolume(float volume) const {
        LibraryGate::pass([&] { alSourcef(name, AL_GAIN, volume); });
    }
    void play() const {
        LibraryGate::pass([this] { alSourcePlay(name); });
    }
    void setPaused(bool paused) const {
        if (paused) {
            LibraryGate::pass([this] { alSourcePause(name); });
        } else if (!stopped()) {
            play();
        }
    }
    void queue(const Buffer& chunk) const {
        LibraryGate::pass([&] { alSourceQueueBuffers(name, 1, &chunk.name); });
    }
    // Takes back the chunk that has played longest.
    void unqueue() const {
        LibraryGate::pass([this] {
            ALuint chunk = 0;
            alSourceUnqueueBuffers(name, 1, &chunk);
        });
    }

    ALuint name = 0;
};

class WholeVoice final : public Voice {
public:
    WholeVoice(std::shared_ptr<Buffer> sound, Loop loop) : buffer(std::move(sound)) {
        source.set(AL_BUFFER, static_cast<ALint>(buffer->name));
        source.set(AL_LOOPING, loop == Loop::Yes ? AL_TRUE : AL_FALSE);
    }

    void setVolume(float volume) override { source.setVolume(volume); }
    void setPaused(bool paused) override { source.setPaused(paused); }
    void update() override {}
    [[nodiscard]] bool finished() const override { return source.stopped(); }
    [[nodiscard]] double secondsPlayed() const override { return source.offset(); }

private:
    // Before the source, which has to let go of it first.
    std::shared_ptr<Buffer> buffer;
    Source source;
};

class StreamedVoice final : public Voice {
public:
    StreamedVoice(std::unique_ptr<Mp3Decoder> decoder, Loop loop) : sound(std::move(decoder)), loop(loop) {
        for (Buffer& chunk : chunks) {
            queue(chunk);
        }
    }

    void setVolume(float volume) override { source.setVolume(volume); }
    void setPaused(bool paused) override { source.setPaused(paused); }

    void update() override {
        const bool ranDry = source.stopped();
        for (ALint done = source.get(AL_BUFFERS_PROCESSED); done > 0; --done) {
            Buffer& chunk = chunks[oldest];
            oldest = (oldest + 1) % chunks.size();
            source.unqueue();
            secondsUnqueued += chunk.seconds;
            queue(chunk);
        }
        if (ranDry && !finished()) {
            source.play();
        }
    }

    [[nodiscard]] bool finished() const override { return source.get(AL_BUFFERS_QUEUED) == 0; }
    [[nodiscard]] double secondsPlayed() const override { return secondsUnqueued + source.offset(); }

private:
    void queue(Buffer& chunk) {
        const SoundFormat& format = sound->format();
        std::vector<std::int16_t> samples(format.rate / chunksPerSecond * format.channels);
        std::size_t count = sound->read(samples);
        if (count < samples.size() && loop == Loop::Yes) {
            sound->rewind();
            count += sound->read(std::span(samples).subspan(count));
        }
        if (count > 0) {
            chunk.fill(std::span(samples).first(count), format);
            source.queue(chunk);
        }
    }

    std::unique_ptr<Mp3Decoder> sound;
    Loop loop;
    std::array<Buffer, chunksPerStream> chunks;
    Source source;
    std::size_t oldest = 0;
    double secondsUnqueued = 0;
};

struct CachedSound {
    std::string name;
    std::shared_ptr<Buffer> buffer;
};

} // namespace

struct Speaker::State {
    // The device and its context open in one pass of the gate, so that an exit waits for the whole of it.
    // False when any of it failed, or when exit has begun.
    template <typename OpenDevice>
    bool open(OpenDevice openDevice, const ALCint* attributes) {
        return LibraryGate::pass([&] {
            device = openDevice();
            context = device != nullptr ? alcCreateContext(device, attributes) : nullptr;
            return context != nullptr && alcMakeContextCurrent(context) == ALC_TRUE;
        });
    }

    void trimCache() {
        std::size_t total = 0;
        cache.remove_if([&](const CachedSound& sound) {
            total += sound.buffer->bytes;
            return total > cacheBytes;
        });
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // The most recently played first.
    std::list<CachedSound> cache;
};

Speaker::Speaker() : state(std::make_unique<State>()) {}

Speaker::~Speaker() {
    state->cache.clear();
    LibraryGate::pass([this] {
        if (state->context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(state->context);
        }
        if (state->device != nullptr) {
            alcCloseDevice(state->device);
        }
    });
}

std::unique_ptr<Speaker> Speaker::openDevice() {
    // Each voice would otherwise carry the filters for reverb and the like.
    constexpr std::array<ALCint, 3> noEffects{ALC_MAX_AUXILIARY_SENDS, 0, 0};
    auto speaker = std::make_unique<Speaker>();
    const bool opened = speaker->state->open([] { return alcOpenDevice(nullptr); }, noEffects.data());
    return opened ? std::move(speaker) : nullptr;
}

std::unique_ptr<Speaker> Speaker::openRecorder() {
    constexpr std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_MONO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_SHORT_SOFT,
                                           ALC_FREQUENCY,
                                           recordingRate,
                                           0};
    auto speaker = std::make_unique<Speaker>();
    const bool opened =
        speaker->state->open([] { return alcLoopbackOpenDeviceSOFT(nullptr); }, format.data());
    return opened ? std::move(speaker) : nullptr;
}

std::unique_ptr<Voice> Speaker::replay(std::string_view name, Loop loop) {
    auto& cache = state->cache;
    const auto found = std::ranges::find(cache, name, &CachedSound::name);
    if (found == cache.end()) {
        return nullptr;
    }
    cache.splice(cache.begin(), cache, found);
    return std::make_unique<WholeVoice>(found->buffer, loop);
}

std::unique_ptr<Voice> Speaker::play(std::string_view name, std::unique_ptr<Mp3Decoder> sound, Loop loop) {
    const SoundFormat format = sound->format();
    if (format.seconds() > longestCachedSeconds) {
        return std::make_unique<StreamedVoice>(std::move(sound), loop);
    }
    std::vector<std::int16_t> samples(format.frames * format.channels);
    samples.resize(sound->read(samples));
    auto buffer = std::make_shared<Buffer>();
    buffer->fill(samples, format);
    state->cache.push_front({std::string(name), buffer});
    state->trimCache();
    return std::make_unique<WholeVoice>(std::move(buffer), loop);
}

std::vector<std::int16_t> Speaker::record(float seconds) {
    std::vector<std::int16_t> samples(std::lround(seconds * recordingRate));
    LibraryGate::pass(
        [&] { alcRenderSamplesSOFT(state->device, samples.data(), static_cast<ALCsizei>(samples.size())); });
    return samples;
}

} // namespace engine
