#include "tools/drive/Finger.h"

#include "app/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "tools/drive/Session.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UIReactionController.h"
#include "ui/base/UIReactor.h"
#include "ui/base/UIView.h"

#include <fmt/format.h>

#include <ostream>

using engine::Object;
using engine::Vec2;
using Pointer = engine::PointerInput::Type;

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

/// The control that an element is, or is part of.
const Object& ControlOf(const Object& element) {
    const auto* reactor = element.GetInParents<UIReactor>();
    return reactor ? reactor->GetObject() : element;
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
    if (!element.GetInParents<engine::Canvas>())
        throw std::runtime_error(element.Path() + " is not on a canvas");
    const Vec2 a = engine::Canvas::LocalToScreen(element, element.LocalRect().Min());
    const Vec2 b = engine::Canvas::LocalToScreen(element, element.LocalRect().Max());
    return engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

std::string finger::TextOf(const Object& object) {
    std::string joined;
    for (const engine::Text* text : object.GetAllInChildren<engine::Text>())
        joined += (joined.empty() ? "" : " ") + text->GetText();
    std::ranges::replace(joined, '\n', ' ');
    return joined;
}

bool finger::CanPress(const Object& element) {
    const Object& control = ControlOf(element);
    const Object* hit = engine::input::HitTest(ScreenRect(element).Center());
    if (!hit || !hit->IsInside(control))
        return false;
    if (const auto* panel = control.Get<UIClickablePanel>(); panel && panel->reactionController())
        return panel->reactionController()->CanReaction();
    const auto* reactor = control.Get<UIReactor>();
    return !reactor || (reactor->IsEnabled() && reactor->CanReaction());
}

bool finger::Reach(const Object& element) {
    if (auto* scroll = element.GetInParents<engine::ScrollView>();
        scroll && !CanPress(element) && element.IsInside(scroll->Content()))
        scroll->Reveal(element);
    return !SceneLoader::IsLoading() && CanPress(element);
}

bool finger::IsReady(const Object& object) {
    const auto* lockable = object.GetInParents<IUILocker>();
    const auto* view = object.GetInParents<UIView>();
    return !SceneLoader::IsLoading() && !(lockable && lockable->IsLocked()) && !(view && view->IsFadeInNow());
}

void finger::PrintTree(const Object& root, std::ostream& out, int depth) {
    if (!root.IsActive())
        return;
    const auto* text = root.Get<engine::Text>();
    const auto* lockable = root.Get<IUILocker>();
    const bool listed =
        root.HasRect() && root.GetInParents<engine::Canvas>() && (text || lockable || !root.Children().empty());
    if (listed) {
        const engine::Rect rect = ScreenRect(root);
        out << fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", "", depth, root.Name(), rect.x,
                           engine::screen::Size().y - rect.Max().y, rect.width, rect.height)
            << (lockable && lockable->IsLocked() ? " locked" : "") << (text ? " \"" + TextOf(root) + "\"" : "") << '\n';
    }
    for (const Object* child : root.Children())
        PrintTree(*child, out, depth + (listed ? 1 : 0));
}

void finger::Hold(Session& session, Vec2 point, float seconds) {
    Drag(session, point, point, 0, seconds);
}

void finger::Drag(Session& session, Vec2 from, Vec2 to, float seconds, float holdSeconds) {
    constexpr int FingerId = 0;
    session.Runtime();
    engine::input::Post({Pointer::Down, from, FingerId});
    session.Step();
    for (float time = 0; time < seconds; session.Step()) {
        time += Session::FrameTime;
        engine::input::Post({Pointer::Move, engine::Lerp(from, to, engine::Clamp01(time / seconds)), FingerId});
    }
    session.Wait(holdSeconds);
    engine::input::Post({Pointer::Up, to, FingerId});
    session.Step();
}

void finger::Press(Session& session, const std::string& name) {
    const Object* target = nullptr;
    session.WaitUntil(name + " to take a tap", [&] {
        for (const Object* candidate : std::views::reverse(FindAll(name))) {
            if (Reach(*candidate))
                return (target = candidate) != nullptr;
        }
        return false;
    });
    Tap(session, ScreenRect(*target).Center());
    session.Wait(ReactionTime);
}
