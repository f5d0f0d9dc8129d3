#include "tools/drive/Closers.h"

#include "app/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIButton.h"
#include "ui/base/UIClickablePanel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <iostream>
#include <set>
#include <string_view>

using engine::Object;

namespace {

/// What the popup templates name their ✕, OK and Cancel.
constexpr std::array<std::string_view, 3> CloserNames = {"btnClose", "btnOk", "btnCancel"};
/// The backdrop that covers the screen below a popup; it closes those that listen to it.
constexpr std::string_view BackdropName = "pnlPopupArea";

bool IsCloser(const Object& control) {
    if (std::ranges::find(CloserNames, control.Name()) != CloserNames.end())
        return true;
    const auto* backdrop = control.Get<UIClickablePanel>();
    return control.Name() == BackdropName && backdrop && backdrop->onClick.IsHeard(finger::ClickListener());
}

std::vector<UIBasePopup*> AllPopups() {
    std::vector<UIBasePopup*> popups;
    for (const Object* scene : engine::scenes::All())
        std::ranges::copy(scene->GetAllInChildren<UIBasePopup>(true), std::back_inserter(popups));
    return popups;
}

/// Shows the popup as `show CLASS` does, and waits until it takes taps.
void Open(Session& session, UIBasePopup& popup) {
    popup.Show();
    session.WaitUntil(popup.GetObject().Name() + " to open", [&] { return finger::IsReady(popup.GetObject()); }, 2);
}

/// Hides at once every popup that has opened since, this one among them, and lets the screen settle.
void CloseAllBut(Session& session, const std::set<const UIBasePopup*>& before) {
    session.WaitUntil("the scene loader", [] { return !SceneLoader::IsLoading(); });
    for (UIBasePopup* popup : AllPopups()) {
        if (!before.contains(popup) && popup->IsVisible())
            popup->SetIsVisible(false);
    }
    session.Wait(0.1f);
}

} // namespace

namespace {

/// Below the object, up to the popups inside it.
void GatherClosers(const Object& object, const UIBasePopup& popup, std::vector<const Object*>& found) {
    if (!object.IsActive() || (&object != &popup.GetObject() && object.Get<UIBasePopup>()))
        return;
    if (IsCloser(object) && closers::TapPoint(object))
        found.push_back(&object);
    for (const Object* child : object.Children())
        GatherClosers(*child, popup, found);
}

/// The popup's own buttons that a tap would reach now.
void GatherButtons(const Object& object, const UIBasePopup& popup, std::vector<const Object*>& found) {
    if (!object.IsActive() || (&object != &popup.GetObject() && object.Get<UIBasePopup>()))
        return;
    if (object.Get<UIButton>() && finger::CanPress(object))
        found.push_back(&object);
    for (const Object* child : object.Children())
        GatherButtons(*child, popup, found);
}

} // namespace

std::vector<const Object*> closers::Of(const UIBasePopup& popup) {
    std::vector<const Object*> found;
    GatherClosers(popup.GetObject(), popup, found);
    // A message's one button, whatever it reads, is its OK.
    if (std::vector<const Object*> buttons; found.empty()) {
        GatherButtons(popup.GetObject(), popup, buttons);
        if (buttons.size() == 1)
            found = buttons;
    }
    return found;
}

const UIBasePopup* closers::Closes(const Object& control) {
    const auto* popup = control.GetInParents<UIBasePopup>();
    return popup && IsCloser(control) ? popup : nullptr;
}

std::optional<engine::Vec2> closers::TapPoint(const Object& control) {
    const engine::Rect rect = finger::ScreenRect(control);
    if (control.Name() != BackdropName)
        return finger::CanPressAt(control, rect.Center()) ? std::optional(rect.Center()) : std::nullopt;
    // A backdrop lies below the popup's box, which may let taps through to it where it shows nothing to tap, and yet
    // not take them as a tap outside: a point outside all that lies beside the backdrop is tapped.
    const auto isBeside = [&](engine::Vec2 point) {
        return std::ranges::any_of(control.Parent()->Children(), [&](const Object* other) {
            return other != &control && other->IsActive() && other->HasRect() &&
                   finger::ScreenRect(*other).Contains(point);
        });
    };
    constexpr int Columns = 9, Rows = 16;
    const engine::Rect screen = engine::Rect::FromCorners({0, 0}, engine::screen::Size());
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const engine::Vec2 point{rect.x + rect.width * (column + 0.5f) / Columns,
                                     rect.y + rect.height * (row + 0.5f) / Rows};
            if (screen.Contains(point) && !isBeside(point) && finger::CanPressAt(control, point))
                return point;
        }
    }
    return std::nullopt;
}

std::set<const UIBasePopup*> closers::OpenPopups() {
    std::set<const UIBasePopup*> open;
    for (const UIBasePopup* popup : AllPopups()) {
        if (popup->GetObject().IsActiveInHierarchy())
            open.insert(popup);
    }
    return open;
}

bool closers::IsClosing(const UIBasePopup& popup) {
    return !popup.GetObject().IsActiveInHierarchy() || popup.IsFadeOutNow() || popup.IsFadeInNow();
}

namespace {

/// Opens the popup once for each way that it offers to close it, and taps that way. Answers what stayed open.
std::vector<std::string> TryClosers(Session& session, UIBasePopup& popup, const std::set<const UIBasePopup*>& before,
                                    int& tapped) {
    const std::string name = popup.GetObject().Name();
    Open(session, popup);
    std::vector<engine::Handle<const Object>> ways;
    std::vector<std::string> wayNames;
    for (const Object* closer : closers::Of(popup)) {
        ways.emplace_back(closer);
        wayNames.push_back(closer->Name());
    }
    CloseAllBut(session, before);
    std::vector<std::string> faults;
    for (const engine::Handle<const Object>& closer : ways) {
        Open(session, popup);
        const auto point = closer ? closers::TapPoint(*closer) : std::nullopt;
        if (!point)
            throw std::runtime_error(fmt::format("a way to close {} can no longer be tapped", name));
        finger::Tap(session, *point);
        try {
            session.WaitUntil(name + " to close", [&] { return closers::IsClosing(popup); }, 1);
        } catch (const std::runtime_error&) {
            faults.push_back(fmt::format("a tap on {} leaves {} open", closer->Path(), name));
        }
        ++tapped;
        CloseAllBut(session, before);
    }
    std::cout << name << ": " << (ways.empty() ? "no way to close" : fmt::format("{}", fmt::join(wayNames, " ")))
              << '\n';
    return faults;
}

} // namespace

void AddCloserCommands(Script& script) {
    Session& session = script.session;
    script.Add("closes-all",
               "open each popup of the scenes in turn and tap each way it offers to close it; fail on one that a "
               "tap leaves open, or when no popup offered a way",
               [&](const Words&) {
                   session.WaitUntil("the scene loader", [] { return !SceneLoader::IsLoading(); });
                   const std::set<const UIBasePopup*> before = closers::OpenPopups();
                   std::vector<std::string> faults;
                   int tapped = 0;
                   // A way to close one may change the scene, and its popups with it.
                   const std::vector<UIBasePopup*> all = AllPopups();
                   const std::vector<engine::Handle<UIBasePopup>> popups(all.begin(), all.end());
                   for (UIBasePopup* popup : popups) {
                       if (popup && !before.contains(popup))
                           std::ranges::move(TryClosers(session, *popup, before, tapped), std::back_inserter(faults));
                   }
                   if (tapped == 0)
                       throw std::runtime_error("no popup of the scenes offered a way to close it");
                   if (!faults.empty())
                       throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
               });
}
