#pragma once

#include "engine/core/Math.h"

#include <vector>

/// What the scene draws over the stage's picture, which hides what the stage shows beneath it.
class IStageCover {
public:
    /// The rectangles of the screen, in pixels up from its lower left corner, that the opaque controls drawn over the
    /// stage cover now.
    virtual std::vector<engine::Rect> CoveredRects() const = 0;

protected:
    ~IStageCover() = default;
};
