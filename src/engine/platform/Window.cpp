/*
 * Owns the SDL library, one window and its OpenGL context, and turns SDL events into engine input.
 * The constructor sets hints, starts SDL, then creates the window and the context, an order that
 * SDL requires. Each frame `PollEvents` updates the display size and hands the waiting events to
 * `Handle`, which maps positions into the game's picture; `Present` shows what was drawn.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Screen.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {
namespace {

using Pointer = PointerInput::Type;

constexpr int LargestHeight = 1280;

// Takes nine tenths of the usable height, in whole units of a sixteenth so that 9:16 is exact. A
// height of 1080 gives 972, a unit of 60 and a window of 540 by 960. If the query fails, the
// square set beforehand stands in for the desktop.
glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop{0, 0, LargestHeight, LargestHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = std::min(desktop.h * 9 / 10, LargestHeight) / 16;
    return {9 * unit, 16 * unit};
}

// The message is put together first, since shutting SDL down may change its error. A constructor
// that throws gets no destructor call, so SDL has to be shut down here.
[[noreturn]] void Fail(const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    SDL_Quit();
    throw std::runtime_error(message);
}

} // namespace

Window::Window(Kind kind, const std::string& title, std::optional<glm::ivec2> size) {
    if (kind == Kind::Offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("no display: the game needs a desktop to open its window on");
    }
    // Touches come as finger events already; mouse events made from them would count each tap
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("no display");
    // Left to itself, the library falls back on a window that nobody can see.
    if (kind == Kind::Desktop && !SDL_getenv("SDL_VIDEODRIVER") &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
        // `Fail` appends SDL's current error, so the reason is placed there.
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("no display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const glm::ivec2 chosen = size ? *size : SizeForDesktop();
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, chosen.x, chosen.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window also leaves the context null, so one check covers both.
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context)
        Fail("no OpenGL ES 3");
    SDL_SetWindowMinimumSize(m_Window, 180, 320);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void Window::SetIcon(std::string_view resource) {
    const auto bytes = resources::Read(resource);
    if (!bytes)
        return;
    std::string_view unread = *bytes;
    Pixels icon = Pixels::Decode(unread);
    // The surface borrows the pixels of `icon`, which must outlive it. SDL keeps its own copy for
    // the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

void Window::PollEvents(const std::function<void(Notice)>& onNotice) {
    // A null event leaves what arrives in the queue for the loop below. The limit of 250 ms lets
    // the caller's loop go on about four times a second.
    if (m_IsHidden)
        SDL_WaitEventTimeout(nullptr, 250);
    screen::SetDisplaySize(PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event, onNotice);
}

// Flips y, then measures from the corner of the picture within the window. If the picture spans x
// 200 to 800 of 1000 pixels, fraction 0.5 becomes (500 - 200) / 600, half the screen width. Points
// beside the picture are not clamped: 0.1 gives a negative x.
Vec2 Window::ToScreen(Vec2 fraction) const {
    const Rect picture = screen::FitInto(PixelSize());
    return (Vec2(fraction.x, 1 - fraction.y) * PixelSize() - picture.Min()) / picture.Size() * screen::Size();
}

// Mouse positions are in window units, which differ from drawable pixels on high-density displays,
// so they are divided by the window's size.
Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return ToScreen(Vec2(x, y) / Vec2(size));
}

void Window::Handle(const SDL_Event& event, const std::function<void(Notice)>& onNotice) {
    const auto finger = [&](Pointer type) {
        // Finger ids have 64 bits; the mask keeps the low 31, so the result fits an `int` and is
        // not negative.
        input::Post({type, ToScreen({event.tfinger.x, event.tfinger.y}),
                     static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32)});
    };
    switch (event.type) {
    case SDL_QUIT: onNotice(Notice::Quit); break;
    case SDL_FINGERDOWN: finger(Pointer::Down); break;
    case SDL_FINGERMOTION: finger(Pointer::Move); break;
    case SDL_FINGERUP: finger(Pointer::Up); break;
    case SDL_MOUSEMOTION: input::Post({Pointer::Move, MouseToScreen(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input::Post({event.button.state == SDL_PRESSED ? Pointer::Down : Pointer::Up,
                         MouseToScreen(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEWHEEL:
        input::Post({Pointer::Wheel,
                     input::MousePosition(),
                     PointerInput::Mouse,
                     {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_TEXTINPUT: input::PostText(event.text.text); break;
    case SDL_KEYDOWN:
        // SDL's text events do not carry these two keys, so they are passed on as control
        // characters.
        if (const SDL_Keycode key = event.key.keysym.sym; key == SDLK_BACKSPACE || key == SDLK_RETURN)
            input::PostText(key == SDLK_BACKSPACE ? "\b" : "\n");
        break;
    case SDL_WINDOWEVENT: {
        const bool hidden = (SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        // A press must not stay held when its release may go elsewhere. Leaving the window with
        // the mouse does not cancel while `input::Touches()` has entries.
        if (hidden || (event.window.event == SDL_WINDOWEVENT_LEAVE && input::Touches().empty()))
            input::Post({Pointer::Cancel, input::MousePosition()});
        // Window events of many kinds come here; the exchange lets a notice out only when the
        // state flips.
        if (std::exchange(m_IsHidden, hidden) != hidden)
            onNotice(hidden ? Notice::Hidden : Notice::Restored);
        break;
    }
    default: break;
    }
}

} // namespace engine

#ifdef COINMARCH_SANITIZE
// Unloading the graphics driver would turn all that it still holds into leaks of a library without a name.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
