#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/widget/Canvas.h"

#include <gtest/gtest.h>

/// A running engine, and fingers to play on its canvases. Each gesture takes one frame.
class GestureTest : public testing::Test {
protected:
    using Type = engine::PointerInput::Type;

    /// `offset` is from the middle of the object, in its own units.
    void Send(Type type, const engine::Object& object, engine::Vec2 offset = {}, int finger = 0) {
        engine::input::Post(
            {type, engine::Canvas::LocalToScreen(object, object.LocalRect().Center() + offset), finger});
        runtime.Step();
    }

    void Tap(const engine::Object& object, engine::Vec2 offset = {}) {
        Send(Type::Down, object, offset);
        Send(Type::Up, object, offset);
    }

    engine::Runtime runtime;
};
