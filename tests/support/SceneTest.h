/*
 * Gives tests of one scene a loaded scene and short ways to reach its objects. The scene's name is
 * static so that the static helpers can use it, and it is that of the fixture made last.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/widget/Text.h"
#include "tests/support/Gestures.h"

/// Loads a scene whose screens lie under a root called "canvas".
class SceneTest : public GestureTest, public engine::Tracked {
protected:
    explicit SceneTest(std::string scene) {
        // Stored first, since `At` looks the scene up by this name.
        s_Scene = std::move(scene);
        engine::scenes::Load(s_Scene);
        runtime.Run(0.1f);
    }

    static engine::Object& At(std::string_view path) {
        // Going through a handle makes an unknown path throw here.
        return *engine::Handle<engine::Object>(engine::scenes::Find(s_Scene)->Find(path));
    }

    template <class T>
    static T& The() {
        return *At("canvas").GetInChildren<T>(true);
    }

    static std::string TextOf(const engine::Component& holder, std::string_view label) {
        return holder.GetObject().Find(label)->Get<engine::Text>()->GetText();
    }

    /// Lets blinks and transitions end.
    void Settle() { runtime.Run(0.6f); }

private:
    static inline std::string s_Scene;
};
