// A frame: clear, collect what the nodes draw, and submit the batches.
#include "engine/render/renderer.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/render/pipeline.h"
#include "engine/render/png.h"
#include "engine/render/uploads.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {
namespace {

// Takes the place of the host's framebuffer for as long as it lives.
class OffscreenTarget {
public:
    explicit OffscreenTarget(PixelSize size) : size(size) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &hostFramebuffer);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    ~OffscreenTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, hostFramebuffer);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    [[nodiscard]] bool isUsable() const { return usable; }

    [[nodiscard]] Bitmap read() const {
        Bitmap bitmap(size);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        for (int y = 0; y < size.height / 2; ++y) {
            std::swap_ranges(bitmap.row(y), bitmap.row(y + 1), bitmap.row(size.height - 1 - y));
        }
        return bitmap;
    }

private:
    PixelSize size;
    GLint hostFramebuffer = 0;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    bool usable = false;
};

} // namespace

struct Renderer::State {
    std::function<bool()> needContext;
    std::optional<Pipeline> pipeline;
    Uploads uploads;

    void draw(Size designArea, PixelSize frame, Backdrop backdrop, const Paint& paint) {
        if (!pipeline) {
            pipeline.emplace();
        }
        // First, because a driver may hold on to the last frame's textures until the next one has begun.
        glViewport(0, 0, frame.width, frame.height);
        glClearColor(0, 0, 0, backdrop == Backdrop::Black ? 1 : 0);
        glClear(GL_COLOR_BUFFER_BIT);
        uploads.beginFrame();
        DrawList list(uploads, designArea, frame);
        paint(list);
        // The first painting has then only found out which pictures the frame needs.
        if (uploads.fetchMissed()) {
            list.clear();
            paint(list);
        }
        pipeline->draw(list.batches(), frame);
    }

    std::optional<std::string> capture(Size designArea, PixelSize picture, Backdrop backdrop,
                                       const Paint& paint) {
        if (!isSensible(picture) || !needContext()) {
            return std::nullopt;
        }
        const OffscreenTarget target(picture);
        if (!target.isUsable()) {
            return std::nullopt;
        }
        draw(designArea, picture, backdrop, paint);
        return encodePng(target.read());
    }
};

Renderer::Renderer(std::function<bool()> needContext)
    : state(new State{.needContext = std::move(needContext)}) {}

Renderer::~Renderer() = default;

void Renderer::drawFrame(Size designArea, PixelSize frame, const Paint& paint) {
    if (frame.width > 0 && frame.height > 0 && state->needContext()) {
        state->draw(designArea, frame, Backdrop::Black, paint);
    }
}

bool Renderer::savePng(const std::string& path, Size designArea, PixelSize picture, Backdrop backdrop,
                       const Paint& paint) {
    const std::optional<std::string> bytes = state->capture(designArea, picture, backdrop, paint);
    if (!bytes || !writeFile(path, *bytes)) {
        logWarning("the picture \"%s\" cannot be saved", path.c_str());
        return false;
    }
    return true;
}

void Renderer::contextLost() {
    state->pipeline.reset();
    state->uploads.forget();
}

} // namespace engine
