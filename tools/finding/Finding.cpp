#include "tools/finding/Finding.h"

#include "engine/scene/Scenes.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/Text.h"

#include <fmt/format.h>

using engine::Object;
using engine::Vec2;

namespace {

bool IsCalled(const Object& object, std::string_view name) {
    if (!name.starts_with('='))
        return object.Name() == name;
    const auto* text = object.Get<engine::Text>();
    return text && std::ranges::equal(text->GetText(), name.substr(1),
                                      [](char a, char b) { return a == b || (a == ' ' && b == '_'); });
}

void Collect(Object& object, std::string_view name, std::vector<Object*>& found) {
    if (!object.IsActive() || object.IsBeingDestroyed())
        return;
    if (IsCalled(object, name) && std::ranges::count(found, &object) == 0)
        found.push_back(&object);
    for (Object* child : object.Children())
        Collect(*child, name, found);
}

} // namespace

std::vector<Object*> finger::FindAll(std::string_view name) {
    std::vector<Object*> found = engine::scenes::All();
    for (const auto part : std::views::split(name, '/')) {
        const std::string_view step(part.begin(), part.end());
        const size_t bracket = step.find('[');
        for (Object* scope : std::exchange(found, {}))
            Collect(*scope, step.substr(0, bracket), found);
        if (bracket == step.npos)
            continue;
        const auto count = static_cast<int>(found.size());
        const int given = std::stoi(std::string(step.substr(bracket + 1)));
        const int index = given < 0 ? count + given : given;
        found = index >= 0 && index < count ? std::vector{found[index]} : std::vector<Object*>();
    }
    return found;
}

Object* finger::Find(std::string_view name) {
    const std::vector<Object*> found = FindAll(name);
    return found.empty() ? nullptr : found.back();
}

Object& finger::Require(std::string_view name) {
    Object* object = Find(name);
    if (!object)
        throw std::runtime_error(fmt::format("nothing called {} is on screen", name));
    return *object;
}

engine::Rect finger::ScreenRect(const Object& element) {
    return ScreenRect(element, element.LocalRect());
}

engine::Rect finger::ScreenRect(const Object& element, const engine::Rect& local) {
    if (!element.GetInParents<engine::Canvas>())
        throw std::runtime_error(element.Path() + " is not on a canvas");
    const Vec2 a = engine::Canvas::LocalToScreen(element, local.Min());
    const Vec2 b = engine::Canvas::LocalToScreen(element, local.Max());
    return engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

std::string finger::TextOf(const Object& object) {
    std::string joined;
    for (const engine::Text* text : object.GetAllInChildren<engine::Text>())
        joined += (joined.empty() ? "" : " ") + text->GetText();
    std::ranges::replace(joined, '\n', ' ');
    return joined;
}

std::optional<finger::Pointing> finger::TutorialHand() {
    const Object* pointer = Find("tutorialPopup/rtAction");
    if (!pointer)
        return {};
    const auto hand = std::ranges::find_if(pointer->Children(), [](const Object* child) {
        return child->IsActive() && child->Name().starts_with("hand");
    });
    if (hand == pointer->Children().end())
        return {};
    return Pointing{engine::Canvas::LocalToScreen(*pointer, {0, 0}), engine::Canvas::LocalToScreen(**hand, {0, 0}),
                    *hand};
}
