// Decodes and uploads textures when, and as large as, they are needed.
#include "engine/render/uploads.h"

#include "engine/render/texture_source.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <bit>
#include <deque>
#include <future>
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
constexpr std::size_t picturesDecodedAtOnce = 6;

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
    // The largest first, so that none is left to be decoded alone at the end.
    std::ranges::sort(waiting, std::greater(), &Entry::bytes);
    std::deque<std::future<std::vector<PreparedCopy>>> decoding;
    auto next = waiting.begin();
    for (Entry* entry : waiting) {
        for (; next != waiting.end() && decoding.size() < picturesDecodedAtOnce; ++next) {
            decoding.push_back(std::async(std::launch::async, prepareCopies, (*next)->owner.lock(),
                                          (*next)->missed, longestTextureSide()));
        }
        const std::vector<PreparedCopy> copies = decoding.front().get();
        decoding.pop_front();
        entry->broken = copies.empty();
        entry->missed.reset();
        for (const PreparedCopy& copy : copies) {
            entry->levels[copy.level] = copy.upload;
            entry->levels[copy.level].glName = sendToCard(copy.stored);
            entry->present.set(copy.level);
        }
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
