/*
 * Posts pointer events for taps, holds and drags, and steps the session between them so that the
 * game plays on under the finger. Touches all end up in Drag: Press waits for a target and taps
 * it, a tap is a hold of no length, and a hold is a drag that stays in place. Whether something
 * can be pressed rests on a hit test, so whatever covers a control counts against it. One
 * listener, kept between touches, tells the session when the touched control clicks.
 */
#include "tools/drive/Finger.h"

#include "app/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Canvas.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "tools/drive/Session.h"
#include "ui/base/UIClickable.h"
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

/// The control that an element is, or is part of.
const Object& ControlOf(const Object& element) {
    const auto* reactor = element.GetInParents<UIReactor>();
    return reactor ? reactor->GetObject() : element;
}

/// Notes the click of the control under the point as the answer to the touch that ends there, until the next touch
/// ends: a button answers after its blink.
void ListenForClick(Session& session, Vec2 point) {
    const engine::Tracked& listener = *finger::ClickListener();
    // Outlives the call because the click may come after the touch has returned. When the handle
    // yields null, both casts yield null too and nothing is removed.
    static engine::Handle<engine::Component> listened;
    if (auto* clickable = dynamic_cast<UIClickable*>(listened.Get()))
        clickable->onClick.Remove(&listener);
    else if (auto* panel = dynamic_cast<UIClickablePanel*>(listened.Get()))
        panel->onClick.Remove(&listener);
    listened = nullptr;
    const Object* hit = engine::input::HitTest(point);
    if (!hit)
        return;
    const Object& control = ControlOf(*hit);
    if (auto* clickable = control.Get<UIClickable>()) {
        clickable->onClick.Add(&listener, [&session] { session.NoteAnswer(); });
        listened = clickable;
    } else if (auto* panel = control.Get<UIClickablePanel>()) {
        panel->onClick.Add(&listener, [&session] { session.NoteAnswer(); });
        listened = panel;
    }
}

} // namespace

const engine::Tracked* finger::ClickListener() {
    struct Listener : engine::Tracked {};
    // Its address is the key for both adding and removing, so each call must give the same object.
    static const Listener listener;
    return &listener;
}

bool finger::CanPress(const Object& element) {
    return CanPressAt(element, ScreenRect(element).Center());
}

bool finger::CanPressAt(const Object& element, Vec2 point) {
    const Object& control = ControlOf(element);
    const Object* hit = engine::input::HitTest(point);
    // Another part of the same control will do: for a label in a button, a hit on the button's
    // icon passes.
    if (!hit || !hit->IsInside(control))
        return false;
    // Such a panel is judged by its controller alone; the reactor's own state is not asked.
    if (const auto* panel = control.Get<UIClickablePanel>(); panel && panel->reactionController())
        return panel->reactionController()->CanReaction();
    const auto* reactor = control.Get<UIReactor>();
    return !reactor || (reactor->IsEnabled() && reactor->CanReaction());
}

bool finger::IsUsable(const Object& element) {
    const auto* reactor = ControlOf(element).Get<UIReactor>();
    return !reactor || (reactor->IsEnabled() && reactor->interactable());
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
    // An object that is left out still has its children visited, at its own depth, so the
    // indentation counts listed ancestors only.
    const bool listed =
        root.HasRect() && root.GetInParents<engine::Canvas>() && (text || lockable || !root.Children().empty());
    if (listed) {
        // The list gives y from the top of the screen down: on a screen 1000 high, a rectangle at
        // y 700 and 200 high is printed with 100.
        const engine::Rect rect = ScreenRect(root);
        out << fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", "", depth, root.Name(), rect.x,
                           engine::screen::Size().y - rect.Max().y, rect.width, rect.height)
            << (lockable && lockable->IsLocked() ? " locked" : "") << (text ? " \"" + TextOf(root) + "\"" : "") << '\n';
    }
    for (const Object* child : root.Children())
        PrintTree(*child, out, depth + (listed ? 1 : 0));
}

void finger::Hold(Session& session, Vec2 point, float seconds) {
    // With no time to move, Drag skips its loop and so never divides by zero.
    Drag(session, point, point, 0, seconds);
}

void finger::Drag(Session& session, Vec2 from, Vec2 to, float seconds, float holdSeconds) {
    constexpr int FingerId = 0;
    session.Runtime();
    engine::input::Post({Pointer::Down, from, FingerId});
    session.Step();
    for (float time = 0; time < seconds; session.Step()) {
        // Advanced before the move is posted, so that the last move lands on `to` itself: in 0.1 s
        // with frames of 0.04 s, the finger is 0.4, 0.8 and then, clamped, 1 of the way.
        time += Session::FrameTime;
        engine::input::Post({Pointer::Move, engine::Lerp(from, to, engine::Clamp01(time / seconds)), FingerId});
    }
    session.Wait(holdSeconds);
    // Comes after the hold, to find the control under the finger as it lifts, and before the lift,
    // which may bring the click.
    ListenForClick(session, to);
    engine::input::Post({Pointer::Up, to, FingerId});
    session.Step();
    session.NoteAnswer();
}

void finger::Press(Session& session, const std::string& name) {
    const Object* target = nullptr;
    session.WaitUntil(name + " to take a tap", [&] {
        // Tries the last match first and stops at one that can be tapped. `target` is set only
        // here, so the tap below relies on the wait returning only once this has held.
        for (const Object* candidate : std::views::reverse(FindAll(name))) {
            if (Reach(*candidate))
                return (target = candidate) != nullptr;
        }
        return false;
    });
    Tap(session, ScreenRect(*target).Center());
    session.Wait(ReactionTime);
}

std::optional<double> finger::NumberShown(const engine::Object& object) {
    const std::string text = finger::TextOf(object);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t at = std::ranges::find_if(text, isDigit) - text.begin();
    if (at == text.size())
        return std::nullopt;
    std::string digits;
    for (; at < text.size(); ++at) {
        // Counts only before another digit and is then dropped: "1.250" gives 1250 as "1,250"
        // does, and "12." gives 12.
        const bool isSeparator = (text[at] == ',' || text[at] == '.') && at + 1 < text.size() && isDigit(text[at + 1]);
        if (!isDigit(text[at]) && !isSeparator)
            break;
        if (isDigit(text[at]))
            digits += text[at];
    }
    return std::stod(digits);
}
