/*
 * Reads from the object tree, the input hit test and a traced frame how an open popup can be left.
 * Of lists the buttons first and then at most one backdrop point, while Answers and Closes judge a
 * single control without tracing. Showing writes the popup's tree as a string, so that a caller
 * can compare it before and after a tap. Nothing is kept between calls, so an answer holds for the
 * moment it was taken.
 */
#include "tools/drive/Closers.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "tools/drive/Finger.h"
#include "tools/finding/Painted.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UIButton.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UIReactor.h"

#include <fmt/format.h>

using engine::Object;
using engine::TracedShape;
using engine::Vec2;

namespace {

/// Fainter than this, a shape paints nothing to see.
constexpr float Faint = 0.1f;

/// Whether the object is the popup's own, not one of a popup inside it.
bool IsOwn(const Object& object, const UIBasePopup& popup) {
    return object.GetInParents<UIBasePopup>() == &popup;
}

// Half a pixel of slack on each side absorbs rounding: a rect that starts at 0.4 still covers, one
// that starts at 0.6 does not.
bool CoversScreen(const engine::Rect& rect) {
    const Vec2 screen = engine::screen::Size();
    return rect.x <= 0.5f && rect.y <= 0.5f && rect.Max().x >= screen.x - 0.5f && rect.Max().y >= screen.y - 0.5f;
}

void GatherButtons(const Object& object, const UIBasePopup& popup, std::vector<closers::Way>& found) {
    // Returning here drops the whole subtree, so buttons under an inactive object or inside a
    // nested popup are not reached.
    if (!object.IsActive() || (!IsOwn(object, popup) && object.Get<UIBasePopup>()))
        return;
    if (object.Get<UIButton>() && finger::CanPress(object))
        found.push_back({&object, finger::ScreenRect(object).Center()});
    for (const Object* child : object.Children())
        GatherButtons(*child, popup, found);
}

/// A point where a tap lands on the popup's own part that spans the screen behind its box, and where nothing else of
/// the popup is painted: the dimmed backdrop that a player taps beside the box.
std::optional<closers::Way> Backdrop(const UIBasePopup& popup, const std::vector<TracedShape>& frame) {
    // Samples the middles of a 9 by 16 grid: on a 900 by 1600 screen the first point is (50, 50)
    // and the next (150, 50).
    constexpr int Columns = 9, Rows = 16;
    const Vec2 screen = engine::screen::Size();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vec2 point{screen.x * (column + 0.5f) / Columns, screen.y * (row + 0.5f) / Rows};
            const Object* hit = engine::input::HitTest(point);
            if (!hit || !IsOwn(*hit, popup) || !CoversScreen(finger::ScreenRect(*hit)))
                continue;
            // The hit test tells what takes the tap, not what is painted there. A picture that
            // lets taps through would otherwise pass for bare backdrop, so the traced shapes are
            // checked too, leaving out the backdrop's own.
            const bool isUnderBox = std::ranges::any_of(frame, [&](const TracedShape& shape) {
                return shape.owner && shape.owner != hit && shape.owner->IsInside(popup.GetObject()) &&
                       shape.box.Contains(point) && finger::AlphaAt(shape, point) > Faint;
            });
            if (!isUnderBox)
                return closers::Way{hit, point, true};
        }
    }
    return std::nullopt;
}

// Writes depth first, with brackets to keep the nesting: a box with a title and a usable button
// gives box(title"Hi"()ok+()). Position and colour are left out, so a change in those alone does
// not show.
void AddShown(const Object& object, std::string& shown) {
    if (!object.IsActive())
        return;
    shown += object.Name();
    if (const auto* text = object.Get<engine::Text>())
        shown += "\"" + text->GetText() + "\"";
    if (const auto* image = object.Get<engine::Image>(); image && image->GetSprite())
        shown += "[" + image->GetSprite().Name() + "]";
    if (const auto* reactor = object.Get<UIReactor>())
        shown += reactor->IsEnabled() && reactor->interactable() ? "+" : "-";
    shown += '(';
    for (const Object* child : object.Children())
        AddShown(*child, shown);
    shown += ')';
}

} // namespace

std::vector<closers::Way> closers::Of(const UIBasePopup& popup) {
    std::vector<Way> found;
    GatherButtons(popup.GetObject(), popup, found);
    if (auto backdrop = Backdrop(popup, engine::Renderer::Trace()))
        found.push_back(*backdrop);
    return found;
}

const UIBasePopup* closers::Answers(const Object& control) {
    const auto* popup = control.GetInParents<UIBasePopup>();
    if (!popup)
        return nullptr;
    if (control.Get<UIButton>())
        return popup;
    // Past this point the control is no button, so it counts only if its click is heard and it
    // spans the screen.
    const auto* backdrop = control.Get<UIClickablePanel>();
    const bool isHeard = backdrop && backdrop->onClick.IsHeard(finger::ClickListener());
    return isHeard && control.HasRect() && CoversScreen(finger::ScreenRect(control)) ? popup : nullptr;
}

const UIBasePopup* closers::Closes(const Object& control) {
    constexpr std::string_view Names[] = {"btnClose", "btnOk", "btnCancel"};
    const UIBasePopup* popup = Answers(control);
    // A control that is no button got through Answers as a backdrop, so the names are asked of
    // buttons alone: btnBuy gives null.
    return popup && (!control.Get<UIButton>() || std::ranges::find(Names, control.Name()) != std::end(Names)) ? popup
                                                                                                              : nullptr;
}

std::string closers::Showing(const UIBasePopup& popup) {
    std::string shown;
    AddShown(popup.GetObject(), shown);
    return shown;
}

std::set<const UIBasePopup*> closers::OpenPopups() {
    std::set<const UIBasePopup*> open;
    for (const Object* scene : engine::scenes::All()) {
        for (const UIBasePopup* popup : scene->GetAllInChildren<UIBasePopup>(true)) {
            if (popup->GetObject().IsActiveInHierarchy())
                open.insert(popup);
        }
    }
    return open;
}

bool closers::IsClosing(const UIBasePopup& popup) {
    // Fading in counts too, so ask this only of a popup that has finished opening; one still on
    // its first way in would read as closing.
    return !popup.GetObject().IsActiveInHierarchy() || popup.IsFadeOutNow() || popup.IsFadeInNow();
}
