#pragma once

#include "engine/core/Math.h"

/// The way the tutorial's hand points: with `Left` it stands to the right of its target.
enum class ArrowDir { None, Left, Right, Top, Bottom };

/// Where the hand points: the world position of an interface element, and an offset from there in canvas units.
struct TutorialPoint {
    static constexpr int CountDir = 4;

    engine::Vec3 pos{0};
    engine::Vec3 offsetUI{0};
    ArrowDir arrowDir = ArrowDir::None;
};

/// A rectangle to highlight, placed like a point.
struct TutorialArea {
    engine::Vec3 pos{0};
    engine::Vec2 size{0};
    engine::Vec3 offsetUI{0};
};
