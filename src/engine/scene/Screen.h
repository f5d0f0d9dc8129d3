#pragma once

#include "engine/core/Math.h"

/// The picture the game draws, in pixels with y up. It is always portrait, 16:9 or taller, whatever the window's shape.
namespace engine::screen {

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}

/// The game's choice of resolution; the height follows from the display's shape.
void SetRenderWidth(int pixels);
/// From the window: its size in any unit.
void SetDisplaySize(Vec2 size);
/// Where the picture lies in a display of that size: centred, and as large as fits.
Rect FitInto(Vec2 displaySize);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Back to 720 x 1280 at 60 frames a second.
void Reset();

} // namespace engine::screen
