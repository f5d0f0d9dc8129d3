#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
struct Pixels;
struct TracedShape;

/// Draws all cameras. It alone touches GL: an OpenGL ES 3 context must be current for as long as it exists, and a
/// program that does not draw simply makes none.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws the picture at the screen's render size and fits it into the window, whose buffers the caller swaps.
    void DrawFrame(Vec2 windowPixelSize);
    /// Draws the picture without showing it.
    void DrawOffscreen();

    /// The last picture drawn.
    Pixels ReadPixels() const;
    /// Writes it as a PNG. Throws if the file cannot be written.
    void SaveScreenshot(const std::string& path) const;
    /// Of the last picture drawn.
    int DrawCalls() const;

    /// What the next frame would paint, shape by shape in painting order, without a GL context: of all cameras, or of
    /// `from` and those that draw after it. For checks of what covers what.
    static std::vector<TracedShape> Trace(const Camera* from = nullptr);

    /// Hands over the next frame that is drawn, at its end, as the bytes of a PNG file.
    static void RequestScreenshot(Callback<const std::string&> onPng);
    /// For a program that draws only when it must.
    static bool IsScreenshotRequested();

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace engine
