/*
 * Holds the picture's width, shape and target frame rate in one static state. Height is derived
 * from width and shape, so a change of either shows at once.
 */
#include "engine/scene/Screen.h"

namespace engine::screen {
namespace {

// Height over width: a display beyond these gets bars.
constexpr float ShortestShape = 16.0f / 9.0f;
constexpr float TallestShape = 22.0f / 9.0f;

struct State {
    int width = 720;
    float shape = ShortestShape;
    int frameRate = 60;
} s_Screen;

} // namespace

int Width() {
    return s_Screen.width;
}
int Height() {
    return static_cast<int>(std::lround(static_cast<float>(s_Screen.width) * s_Screen.shape));
}
void SetRenderWidth(int pixels) {
    s_Screen.width = std::max(pixels, 1);
}

void SetDisplaySize(Vec2 size) {
    // A landscape window of 1920 x 1080 has shape 0.56 and is raised to 16:9; an empty size leaves
    // the shape alone.
    if (size.x > 0 && size.y > 0)
        s_Screen.shape = std::clamp(size.y / size.x, ShortestShape, TallestShape);
}

Rect FitInto(Vec2 displaySize) {
    const Vec2 scales = displaySize / Size();
    // A 720 x 1280 picture in 1000 x 1280 keeps scale 1 and starts at x = 140.
    const Vec2 size = glm::round(Size() * std::min(scales.x, scales.y));
    const Vec2 corner = glm::floor((displaySize - size) / 2.0f);
    return Rect::FromCorners(corner, corner + size);
}

int TargetFrameRate() {
    return s_Screen.frameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    s_Screen.frameRate = std::max(framesPerSecond, 1);
}
void Reset() {
    s_Screen = {};
}

} // namespace engine::screen
