// The only code that calls SDL.
#include "hosts/desktop/window.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <string_view>
#include <utility>

namespace pasture::desktop {
namespace {

using Kind = WindowEvent::Kind;

constexpr const char* title = "Quorvel Bright Pasture Play";
constexpr engine::PixelSize firstSize{1136, 640};
constexpr engine::PixelSize smallestSize{284, 160};

// Without a display SDL falls back on a driver that nobody can see.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

engine::Vec2 fractionOf(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width),
            1 - static_cast<float>(y) / static_cast<float>(height)};
}

bool isLeftButton(const SDL_MouseButtonEvent& button) {
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

// What SDL has heard of the button.
bool sdlHoldsLeftButton() {
    return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

// What the system says of it now, wherever the pointer is.
bool leftButtonIsDown() {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

std::optional<WindowEvent> translateChange(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return WindowEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return WindowEvent{Kind::Restored};
    default:
        return std::nullopt;
    }
}

// Each finger keeps its own number while it is down, so that the game can tell a resting hand from a new
// touch. The numbers wrap after millions of touches, long after the finger that had one has lifted. A touch
// pad moves the pointer instead, which arrives as the mouse.
std::optional<WindowEvent> translateFinger(const SDL_TouchFingerEvent& touch) {
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;
    }
    constexpr SDL_FingerID numbers = 0xFFFFFF;
    const int finger = 1 + static_cast<int>(touch.fingerId & numbers);
    const engine::Vec2 point{touch.x, 1 - touch.y};
    switch (touch.type) {
    case SDL_FINGERDOWN:
        return WindowEvent{Kind::Press, point, finger};
    case SDL_FINGERMOTION:
        return WindowEvent{Kind::Drag, point, finger};
    default:
        return WindowEvent{Kind::Release, point, finger};
    }
}

} // namespace

std::optional<WindowEvent> Window::translate(const SDL_Event& event) {
    const bool mouse =
        event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (mouse && left != LeftButton::Agreed) {
        return overruleLeftButton(event);
    }
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return translateFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (!isLeftButton(event.button)) {
            return std::nullopt;
        }
        return WindowEvent{event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                           fractionOf(window, event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        return WindowEvent{Kind::Drag, fractionOf(window, event.motion.x, event.motion.y)};
    case SDL_KEYDOWN:
        if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat != 0) {
            return std::nullopt;
        }
        return WindowEvent{Kind::Escape};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && sdlHoldsLeftButton()) {
            left = LeftButton::HeldAway;
            return WindowEvent{Kind::Cancel};
        }
        return translateChange(event.window);
    case SDL_QUIT:
        return WindowEvent{Kind::Closed};
    default:
        return std::nullopt;
    }
}

// A button held while the focus goes may be released over another window. SDL never hears of that lift: it
// takes the button for held until the next lift, and swallows the press before it. So the touch was
// cancelled when the focus went, the mouse drags nothing meanwhile, and the system's word on the button
// stands in for SDL's until the two agree again. A lift that does arrive after all only ends the hold.
std::optional<WindowEvent> Window::overruleLeftButton(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (left == LeftButton::LiftLost && event.motion.which != SDL_TOUCH_MOUSEID && leftButtonIsDown()) {
            left = LeftButton::Agreed;
            return WindowEvent{Kind::Press, fractionOf(window, event.motion.x, event.motion.y)};
        }
        return std::nullopt;
    case SDL_MOUSEBUTTONUP:
        if (!isLeftButton(event.button)) {
            return std::nullopt;
        }
        if (std::exchange(left, LeftButton::Agreed) == LeftButton::LiftLost) {
            const engine::Vec2 point = fractionOf(window, event.button.x, event.button.y);
            pending = WindowEvent{Kind::Release, point};
            return WindowEvent{Kind::Press, point};
        }
        return std::nullopt;
    default:
        // SDL passes on a press only once it has heard a lift.
        if (!isLeftButton(event.button)) {
            return std::nullopt;
        }
        left = LeftButton::Agreed;
        return translate(event);
    }
}

// The system answers after every event that it sent before, but SDL may read those only in its next round.
// So the held button's lift counts as lost only once a round has passed since the system said it was up.
void Window::settleLeftButton() {
    if (left == LeftButton::ReleasedAway) {
        left = LeftButton::LiftLost;
    } else if (left == LeftButton::HeldAway && !leftButtonIsDown()) {
        left = LeftButton::ReleasedAway;
    }
}

std::unique_ptr<Window> Window::open() {
    std::unique_ptr<Window> opened(new Window);
    // A touch screen's fingers arrive as themselves, not as the left button, which stands for only the first.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The engine calls the system's GLES library, which takes its context from EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        engine::logWarning(
            "There is no display to open a window on. pasture-drive runs the game without one.");
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    opened->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstSize.width,
                                      firstSize.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    opened->context = opened->window != nullptr ? SDL_GL_CreateContext(opened->window) : nullptr;
    if (opened->context == nullptr) {
        engine::logWarning("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(opened->window, smallestSize.width, smallestSize.height);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return opened;
}

Window::~Window() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    SDL_Quit();
}

std::optional<WindowEvent> Window::nextEvent() {
    if (pending) {
        return std::exchange(pending, std::nullopt);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (const auto translated = translate(event)) {
            return translated;
        }
    }
    settleLeftButton();
    return std::nullopt;
}

engine::PixelSize Window::frameSize() const {
    engine::PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

void Window::showFrame() {
    SDL_GL_SwapWindow(window);
}

} // namespace pasture::desktop
