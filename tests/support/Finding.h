#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/widget/Canvas.h"

/// The object of that name or path in whichever scene; using the handle throws when there is none.
inline engine::Handle<engine::Object> Find(std::string_view path) {
    for (const engine::Object* scene : engine::scenes::All()) {
        if (engine::Object* found = scene->Find(path))
            return found;
    }
    return nullptr;
}

inline bool IsShown(std::string_view path) {
    return Find(path) && Find(path)->IsActiveInHierarchy();
}

/// Taps the middle of an object, whatever is in the way, and lets blinks and transitions end.
inline void Press(engine::Runtime& runtime, std::string_view path) {
    using Type = engine::PointerInput::Type;
    if (!IsShown(path))
        throw std::runtime_error(std::string(path) + " is not on screen");
    const engine::Vec2 point = engine::Canvas::LocalToScreen(*Find(path), Find(path)->LocalRect().Center());
    for (const Type type : {Type::Down, Type::Up}) {
        engine::input::Post({type, point, 0});
        runtime.Step();
    }
    runtime.Run(0.7f);
}
