#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "tools/finding/Finding.h"

/// The object of that path in whichever scene, shown or not, to reach its components; using the handle throws when
/// there is none.
inline engine::Handle<engine::Object> Find(std::string_view path) {
    for (const engine::Object* scene : engine::scenes::All()) {
        if (engine::Object* found = scene->Find(path))
            return found;
    }
    return nullptr;
}

/// Whether something of that name is on screen, as the driver's scripts name it (see `finger::FindAll`).
inline bool IsShown(std::string_view name) {
    return finger::Find(name) != nullptr;
}

/// Taps the middle of the frontmost object of that name, whatever is in the way, and lets blinks and transitions end.
inline void Press(engine::Runtime& runtime, std::string_view name) {
    using Type = engine::PointerInput::Type;
    const engine::Vec2 point = finger::ScreenRect(finger::Require(name)).Center();
    for (const Type type : {Type::Down, Type::Up}) {
        engine::input::Post({type, point, 0});
        runtime.Step();
    }
    runtime.Run(0.7f);
}
