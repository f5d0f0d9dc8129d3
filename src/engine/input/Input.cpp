#include "engine/input/Input.h"

#include "engine/core/Errors.h"
#include "engine/input/Pointer.h"
#include "engine/widget/Canvas.h"

#include <utility>

namespace engine::input {
namespace {

struct State {
    std::vector<PointerInput> posted;
    std::string typed;
    Callback<const std::string&> textListener;
    std::vector<Pointer> pointers;
    Vec2 mousePosition{0};
};

State s_State;

Pointer& PointerFor(const PointerInput& input) {
    auto& pointers = s_State.pointers;
    const auto known = std::ranges::find(pointers, input.id, &Pointer::Id);
    return known != pointers.end() ? *known : pointers.emplace_back(input.id, input.position);
}

} // namespace

void Post(const PointerInput& input) {
    s_State.posted.push_back(input);
}

void PostText(std::string_view text) {
    s_State.typed += text;
}

void SetTextListener(Callback<const std::string&> listener) {
    s_State.textListener = std::move(listener);
}

Object* HitTest(Vec2 screenPoint) {
    return Canvas::HitTestAll(screenPoint);
}

std::vector<Touch> Touches() {
    std::vector<Touch> touches;
    for (const Pointer& pointer : s_State.pointers) {
        if (const auto touch = pointer.AsTouch())
            touches.push_back(*touch);
    }
    return touches;
}

Vec2 MousePosition() {
    return s_State.mousePosition;
}

void Dispatch() {
    for (Pointer& pointer : s_State.pointers)
        pointer.BeginFrame();
    std::erase_if(s_State.pointers,
                  [](const Pointer& pointer) { return pointer.Id() != PointerInput::Mouse && !pointer.AsTouch(); });

    for (const PointerInput& input : std::exchange(s_State.posted, {})) {
        if (input.id == PointerInput::Mouse)
            s_State.mousePosition = input.position;
        PointerFor(input).Apply(input);
    }
    if (!s_State.typed.empty())
        Guarded([] { s_State.textListener(std::exchange(s_State.typed, {})); });
}

void Reset() {
    s_State = {};
}

} // namespace engine::input
