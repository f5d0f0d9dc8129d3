#pragma once

#include "engine/scene/Scenes.h"
#include "tests/support/Gestures.h"

/// The gallery scene, whose objects are made of the game's own styles.
class GalleryTest : public GestureTest {
protected:
    GalleryTest() {
        engine::scenes::Load("Gallery");
        runtime.Run(0.1f);
    }

    static engine::Object& At(std::string_view path) {
        return *engine::Handle<engine::Object>(engine::scenes::Find("Gallery")->Find(path));
    }

    template <class T>
    static T& The(std::string_view path) {
        return *engine::Handle<T>(At(path).Get<T>());
    }

    /// Shows a page without a transition.
    void Open(std::string_view page) {
        At(page).SetActive(true);
        runtime.Step();
    }

    /// Lets blinks and transitions end.
    void Settle() { runtime.Run(0.6f); }

    /// Counts the raisings of an event.
    template <class Event>
    const int& CountOf(Event& event) {
        const auto count = std::make_shared<int>(0);
        event.Add(&At("canvas"), [count] { ++*count; });
        return *count;
    }
};
