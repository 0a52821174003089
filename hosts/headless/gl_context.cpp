// Makes contexts on EGL's surfaceless platform.
#include "hosts/headless/gl_context.h"

#include "engine/base/log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <array>

namespace pasture {
namespace {

// Never terminated: that would unload the driver, whose own allocations would then look like leaks.
EGLDisplay display() {
    // The display is opened once, on first use. A failure is remembered as EGL_NO_DISPLAY and is
    // not tried again.
    static EGLDisplay opened = [] {
        EGLDisplay found = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        return eglInitialize(found, nullptr, nullptr) == EGL_TRUE ? found : EGL_NO_DISPLAY;
    }();
    return opened;
}

// Both objects go with the context.
void bindNewFramebuffer(engine::PixelSize size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer reserves storage without filling it, so the pixels are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace

std::unique_ptr<GlContext> GlContext::create(engine::PixelSize frame) {
    // Attributes come in pairs of name and value, and EGL_NONE must end the list.
    constexpr std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    // The bound API is what eglCreateContext makes a context for, so this has to come first.
    eglBindAPI(EGL_OPENGL_ES_API);
    EGLContext context = eglCreateContext(display(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version.data());
    if (context == EGL_NO_CONTEXT) {
        engine::logWarning("no OpenGL ES context can be made (EGL error 0x%x)", eglGetError());
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not get past.
    return std::unique_ptr<GlContext>(new GlContext(context, frame));
}

// GL calls act on the current context, so it must be made current before the framebuffer is made.
GlContext::GlContext(void* context, engine::PixelSize frame) : context(context), frame(frame) {
    makeCurrent();
    bindNewFramebuffer(frame);
}

GlContext::~GlContext() {
    // EGL puts off destroying a context while it is current, so it is let go first. The comparison
    // leaves another context current if that one has taken over in the meantime.
    if (eglGetCurrentContext() == context) {
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display(), context);
}

// No surface is attached, so drawing needs a framebuffer object. Its binding is part of the
// context's state and comes back along with it.
void GlContext::makeCurrent() const {
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

// Reads from whichever framebuffer is bound in the current context, so this context must be
// current. GL counts rows from the bottom, hence one read per row in reverse: with a height of
// 640, row 0 comes from y = 639. Four bytes a pixel also fit GL's default row alignment, so no
// padding creeps in.
std::vector<std::uint8_t> GlContext::readPixels() const {
    const std::size_t rowBytes = frame.width * 4;
    std::vector<std::uint8_t> pixels(rowBytes * frame.height);
    for (int row = 0; row < frame.height; ++row) {
        glReadPixels(0, frame.height - 1 - row, frame.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &pixels[row * rowBytes]);
    }
    return pixels;
}

} // namespace pasture

#ifdef __SANITIZE_ADDRESS__
// LeakSanitizer guesses where a loaded driver keeps its thread-local storage, and now and then crashes on a
// wrong guess.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
