// Decodes and uploads textures when, and as large as, they are needed.
#include "engine/render/uploads.h"

#include "engine/render/texture_source.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <mutex>
#include <semaphore>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Linear filtering starts to skip pixels as the shrink nears 2.
constexpr float worstShrink = 1.7F;
// Beyond this, the copies that were drawn longest ago make way for new ones. Those in view never do.
constexpr std::size_t budgetBytes = 12 << 20;
// Nor does any for less than this, or the pictures of an animation would keep pushing each other out.
constexpr std::size_t bytesWorthMakingRoomFor = 1 << 20;
// Each takes a thread, and memory until it is on the card.
constexpr std::ptrdiff_t picturesDecodedAtOnce = 6;

// What can be done for a copy without the GL context, and so on another thread.
struct PreparedCopy {
    int level = 0;
    // Without its name.
    Upload upload;
    Bitmap stored;
};

// Halves further if the card cannot take the size.
PreparedCopy prepareCopy(Bitmap bitmap, int level, int longestSide) {
    auto step = static_cast<float>(1 << level);
    for (; std::max(bitmap.size.width, bitmap.size.height) > longestSide; step *= 2) {
        bitmap = bitmap.halved();
    }
    Upload upload{.size = bitmap.size, .step = step, .coverage = surveyCoverage(bitmap)};
    const Rect& ink = upload.coverage.bounds;
    bitmap.crop(static_cast<int>(ink.x), static_cast<int>(ink.y),
                {static_cast<int>(ink.width), static_cast<int>(ink.height)});
    return {.level = level, .upload = std::move(upload), .stored = std::move(bitmap)};
}

// None if the texture is broken.
std::vector<PreparedCopy> prepareCopies(const TextureRef& texture, Uploads::Levels levels, int longestSide) {
    std::vector<PreparedCopy> copies;
    int level = std::countr_zero(levels.to_ulong());
    std::optional<Bitmap> bitmap = texture->load(level);
    if (!bitmap) {
        return copies;
    }
    for (; (levels >> (level + 1)).any(); ++level) {
        Bitmap finer = std::exchange(*bitmap, bitmap->halved());
        if (levels[level]) {
            copies.push_back(prepareCopy(std::move(finer), level, longestSide));
        }
    }
    copies.push_back(prepareCopy(std::move(*bitmap), level, longestSide));
    return copies;
}

struct Decoded {
    std::size_t index = 0;
    // None if the texture is broken.
    std::vector<PreparedCopy> copies;
};

// Decodes pictures on a few threads, which take them in turn, and hands each back as soon as it is done, so
// that a small one need not wait behind a large one. A picture holds memory from the start of its decoding
// until it is handed over, so only so many are between the two at once.
class Decoder {
public:
    Decoder(std::vector<std::pair<TextureRef, Uploads::Levels>> pictures, int longestSide)
        : pictures(std::move(pictures)), longestSide(longestSide) {
        const auto threads = std::min<std::ptrdiff_t>(picturesDecodedAtOnce, std::ssize(this->pictures));
        for (std::ptrdiff_t count = 0; count < threads; ++count) {
            workers.emplace_back([this] { work(); });
        }
    }

    // Waits for the next that is done.
    Decoded take() {
        std::unique_lock lock(mutex);
        ready.wait(lock, [&] { return !done.empty(); });
        Decoded next = std::move(done.back());
        done.pop_back();
        return next;
    }

    // When the one taken last is on the card, and its memory free.
    void handedOver() { room.release(); }

private:
    void work() {
        for (;;) {
            room.acquire();
            const std::size_t index = nextPicture++;
            if (index >= pictures.size()) {
                room.release();
                return;
            }
            const auto& [texture, levels] = pictures[index];
            Decoded decoded{.index = index, .copies = prepareCopies(texture, levels, longestSide)};
            const std::scoped_lock lock(mutex);
            done.push_back(std::move(decoded));
            ready.notify_one();
        }
    }

    const std::vector<std::pair<TextureRef, Uploads::Levels>> pictures;
    const int longestSide;
    std::atomic<std::size_t> nextPicture = 0;
    std::counting_semaphore<picturesDecodedAtOnce> room{picturesDecodedAtOnce};
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<Decoded> done;
    // Last, so that they are joined before the rest goes.
    std::vector<std::jthread> workers;
};

GLuint sendToCard(const Bitmap& bitmap) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.size.width, bitmap.size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return name;
}

int longestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return std::max(side, 1);
}

} // namespace

std::size_t Uploads::Entry::bytes() const {
    const TextureRef texture = owner.lock();
    std::size_t total = 0;
    for (int level = 0; texture && level < levelCount; ++level) {
        if (present[level]) {
            const Rect& stored = levels[level].coverage.bounds;
            total += sizeof(Pixel) * static_cast<std::size_t>(stored.width * stored.height);
        } else if (missed[level]) {
            total += sizeof(Pixel) * (texture->size.width >> level) * (texture->size.height >> level);
        }
    }
    return total;
}

void Uploads::Entry::deleteCopies() {
    for (const Upload& level : levels) {
        glDeleteTextures(1, &level.glName);
    }
    levels = {};
    present.reset();
}

void Uploads::beginFrame() {
    ++frame;
    for (auto& [texture, entry] : entries) {
        if (entry.owner.expired()) {
            entry.deleteCopies();
        }
    }
    std::erase_if(entries, [](const auto& keyed) { return keyed.second.owner.expired(); });
}

const Upload* Uploads::find(Texture& texture, float shrink) {
    int level = 0;
    for (; shrink > worstShrink && level < levelCount - 1; shrink /= 2) {
        ++level;
    }
    const auto [place, isNew] = entries.try_emplace(&texture);
    Entry& entry = place->second;
    if (isNew) {
        entry.owner = texture.weak_from_this();
    }
    entry.lastDrawn = frame;
    if (entry.present[level]) {
        return &entry.levels[level];
    }
    if (!entry.broken) {
        // Wanted at a second size, it is probably growing or shrinking: spare it a decode at every step.
        const Levels wanted =
            entry.present.none() ? Levels().set(level) : Levels().set() << std::max(level - 1, 0);
        entry.missed |= wanted & ~entry.present;
    }
    return nullptr;
}

bool Uploads::fetchMissed() {
    std::vector<Entry*> waiting;
    std::size_t incoming = 0;
    for (auto& [texture, entry] : entries) {
        if (entry.missed.any()) {
            waiting.push_back(&entry);
            incoming += entry.bytes();
        }
    }
    if (waiting.empty()) {
        return false;
    }
    if (incoming >= bytesWorthMakingRoomFor) {
        makeRoom();
    }
    // The largest first, so that none is left to be decoded alone at the end. Decoding reads the whole of a
    // picture, however small the copy, unless it carries a half.
    const auto fullSize = [](const Entry* entry) {
        const TextureRef texture = entry->owner.lock();
        return texture ? static_cast<std::size_t>(texture->size.width) * texture->size.height : 0;
    };
    std::ranges::sort(waiting, std::greater(), fullSize);
    std::vector<std::pair<TextureRef, Levels>> pictures;
    for (const Entry* entry : waiting) {
        pictures.emplace_back(entry->owner.lock(), entry->missed);
    }
    Decoder decoder(std::move(pictures), longestTextureSide());
    for (std::size_t count = 0; count < waiting.size(); ++count) {
        const Decoded decoded = decoder.take();
        Entry& entry = *waiting[decoded.index];
        entry.broken = decoded.copies.empty();
        entry.missed.reset();
        for (const PreparedCopy& copy : decoded.copies) {
            entry.levels[copy.level] = copy.upload;
            entry.levels[copy.level].glName = sendToCard(copy.stored);
            entry.present.set(copy.level);
        }
        decoder.handedOver();
    }
    return true;
}

void Uploads::makeRoom() {
    std::size_t total = 0;
    std::vector<Entry*> outOfView;
    for (auto& [texture, entry] : entries) {
        total += entry.bytes();
        if (entry.lastDrawn < frame) {
            outOfView.push_back(&entry);
        }
    }
    std::ranges::sort(outOfView, {}, &Entry::lastDrawn);
    for (auto oldest = outOfView.begin(); oldest != outOfView.end() && total > budgetBytes; ++oldest) {
        total -= (*oldest)->bytes();
        (*oldest)->deleteCopies();
    }
}

} // namespace engine
