#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A window with a current OpenGL ES 3 context. Throws when there can be none.
class Window {
public:
    /// `Offscreen` needs no display and is never seen.
    enum class Kind { Desktop, Offscreen };
    /// Closing the window, SIGINT and SIGTERM all ask to `Quit`.
    enum class Notice { Hidden, Restored, Quit };

    /// Without a size it is 9:16 and fits the desktop.
    Window(Kind kind, const std::string& title, std::optional<glm::ivec2> size);
    Window(const Window&) = delete;
    ~Window();

    /// From a resource that holds encoded `Pixels`, if there is one.
    void SetIcon(std::string_view resource);
    Vec2 PixelSize() const;
    /// Posts pointer input to the engine and reports the rest. While the window is hidden it sleeps until there is
    /// some.
    void PollEvents(const std::function<void(Notice)>& onNotice);
    void Present();

private:
    void Handle(const SDL_Event& event, const std::function<void(Notice)>& onNotice);
    /// From fractions of the window, y down, to the pixels of the game's picture.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_IsHidden = false;
};

} // namespace engine
