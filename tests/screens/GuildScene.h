#pragma once

#include "engine/scene/Scenes.h"
#include "tests/support/Gestures.h"

/// A scene with the guild's and the tutorial's screens.
class GuildScene : public GestureTest, public engine::Tracked {
protected:
    GuildScene() {
        engine::scenes::Load("TestGuild");
        runtime.Run(0.1f);
    }

    static engine::Object& At(std::string_view path) {
        return *engine::Handle<engine::Object>(engine::scenes::Find("TestGuild")->Find(path));
    }

    template <class T>
    static T& The() {
        return *At("canvas").GetInChildren<T>(true);
    }

    /// Lets blinks and transitions end.
    void Settle() { runtime.Run(0.6f); }
};
