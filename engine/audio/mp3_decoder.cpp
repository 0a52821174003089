// MP3 decoding from memory with libmpg123.
#include "engine/audio/mp3_decoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mpg123.h>

namespace engine {
namespace {

// Decodes an MP3 held in memory by letting libmpg123 read a string as if it were a file, through
// the two callbacks below. open fixes the output format, scans the stream for its true length and
// gives null on failure. After that, read hands out samples from where the last call ended and
// rewind goes back to the start.
struct MemoryFile {
    std::string bytes;
    // Stays between 0 and size: readMemory stops at the end and seekMemory refuses to leave that
    // range.
    off_t position = 0;

    [[nodiscard]] off_t size() const { return static_cast<off_t>(bytes.size()); }
};

ssize_t readMemory(void* handle, void* target, std::size_t wanted) {
    auto& file = *static_cast<MemoryFile*>(handle);
    // With 10 bytes left and 16 wanted it copies 10. At the end it returns 0, which the library
    // takes as the end of the file.
    const off_t count = std::min(static_cast<off_t>(wanted), file.size() - file.position);
    std::memcpy(target, file.bytes.data() + file.position, static_cast<std::size_t>(count));
    file.position += count;
    return count;
}

off_t seekMemory(void* handle, off_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(handle);
    if (whence == SEEK_CUR) {
        offset += file.position;
    } else if (whence == SEEK_END) {
        offset += file.size();
    }
    // A refused seek leaves the position as it was. The very end is allowed.
    if (offset < 0 || offset > file.size()) {
        return -1;
    }
    file.position = offset;
    return offset;
}

} // namespace

struct Mp3Decoder::State {
    MemoryFile file;
    // Declared after the file, so the handle is deleted before the bytes that it reads from.
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete};
    SoundFormat format;
    bool cutShort = false;
};

Mp3Decoder::Mp3Decoder() : state(std::make_unique<State>()) {}

Mp3Decoder::~Mp3Decoder() = default;

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(std::string bytes) {
    auto decoder = std::make_unique<Mp3Decoder>();
    State& state = *decoder->state;
    mpg123_handle* handle = state.handle.get();
    if (handle == nullptr) {
        return nullptr;
    }
    state.file.bytes = std::move(bytes);
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_NO_FRANKENSTEIN, 0);
    // Clears the list of formats, so that the next call leaves 16-bit samples as the only
    // encoding, at any rate, mono or stereo. read counts on that when it turns bytes into samples.
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // Must come before the handle is opened, which already reads through these callbacks.
    mpg123_replace_reader_handle(handle, readMemory, seekMemory, nullptr);

    long rate = 0;
    // The library keeps this address. State lives on the heap, so handing the decoder on does not
    // move it.
    if (mpg123_open_handle(handle, &state.file) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &state.format.channels, nullptr) != MPG123_OK) {
        return nullptr;
    }
    // Without a header that gives the length, the first answer is a guess from the file's size.
    long encoderDelay = 0;
    mpg123_getstate(handle, MPG123_ENC_DELAY, &encoderDelay, nullptr);
    // Has to be asked before the scan, which replaces the announced length with the counted one.
    const off_t announced = mpg123_length(handle);
    mpg123_scan(handle);
    state.format.rate = static_cast<int>(rate);
    state.format.frames = mpg123_length(handle);
    // A negative delay means that no encoder header was found, and then the announced length
    // proves nothing. With a header, 1000 frames announced and 600 found count as cut short.
    state.cutShort = encoderDelay >= 0 && state.format.frames < announced;
    // An error code from the length is negative, so it gives null just as an empty sound does.
    return state.format.frames > 0 ? std::move(decoder) : nullptr;
}

const SoundFormat& Mp3Decoder::format() const {
    return state->format;
}

bool Mp3Decoder::isCutShort() const {
    return state->cutShort;
}

std::size_t Mp3Decoder::read(std::span<std::int16_t> samples) {
    std::size_t bytes = 0;
    mpg123_read(state->handle.get(), samples.data(), samples.size_bytes(), &bytes);
    // Counts the samples of all channels together: 4096 bytes are 2048 samples, or 1024 stereo
    // frames.
    return bytes / sizeof(std::int16_t);
}

void Mp3Decoder::rewind() {
    mpg123_seek(state->handle.get(), 0, SEEK_SET);
}

} // namespace engine
