// Decodes and uploads textures when, and as large as, they are needed.
#include "engine/render/uploads.h"

#include "engine/render/texture_source.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {
namespace {

// Linear filtering starts to skip pixels as the shrink nears 2.
constexpr float worstShrink = 1.7F;

// Halves further if the card cannot take the size.
Upload upload(const Bitmap& bitmap, float step) {
    GLint longestSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longestSide);
    if (std::max(bitmap.size.width, bitmap.size.height) > std::max(longestSide, 1)) {
        return upload(bitmap.halved(), step * 2);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.size.width, bitmap.size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return {.glName = name, .size = bitmap.size, .step = step, .coverage = surveyCoverage(bitmap)};
}

} // namespace

const Upload* Uploads::find(Texture& texture, float shrink) {
    int level = 0;
    for (; shrink > worstShrink && level < levelCount - 1; shrink /= 2) {
        ++level;
    }
    const auto [place, isNew] = entries.try_emplace(&texture);
    Entry& entry = place->second;
    if (isNew) {
        entry.owner = texture.weak_from_this();
        load(texture, entry, level, level);
    } else if (!entry.broken && entry.levels[level].glName == 0) {
        // Wanted at a second size, it is probably growing or shrinking: spare it a decode at every step.
        load(texture, entry, std::max(level - 1, 0), levelCount - 1);
    }
    return entry.broken ? nullptr : &entry.levels[level];
}

void Uploads::load(const Texture& texture, Entry& entry, int finest, int coarsest) {
    std::optional<Bitmap> bitmap = texture.load();
    entry.broken = !bitmap;
    for (int level = 0; bitmap && level <= coarsest; ++level) {
        if (level > 0) {
            bitmap = bitmap->halved();
        }
        if (level >= finest && entry.levels[level].glName == 0) {
            entry.levels[level] = upload(*bitmap, static_cast<float>(1 << level));
        }
    }
}

void Uploads::sweep() {
    std::erase_if(entries, [](const auto& keyed) {
        const Entry& entry = keyed.second;
        if (!entry.owner.expired()) {
            return false;
        }
        for (const Upload& level : entry.levels) {
            glDeleteTextures(1, &level.glName);
        }
        return true;
    });
}

} // namespace engine
