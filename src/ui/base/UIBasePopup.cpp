/*
 * Applies the shared popup transition to the popup's own object, and clamps action boxes to the
 * popup's area.
 */
#include "ui/base/UIBasePopup.h"

#include "engine/scene/ComponentType.h"
#include "ui/base/PopupTransition.h"

REGISTER_COMPONENT(UIBasePopup);
REGISTER_COMPONENT(UIBaseLayoutPopup);

void UIBasePopup::OnShowTransition(float t) {
    PopupTransition::ApplyShow(GetObject(), scaleBackup, t);
    if (t <= 0)
        OnEndShowTransition();
}

void UIBasePopup::OnHideTransition(float t) {
    PopupTransition::ApplyHide(GetObject(), scaleBackup, t);
}

void UIBaseLayoutPopup::LayoutBoth(engine::Object& layout, engine::Vec3 position) {
    // For a popup 1000 wide and a box of 400, x is held within -300 to 300. A box of 1200 gives
    // -100, and x becomes 100, which lines up the left edges.
    const engine::Vec2 room = (GetObject().Size() - layout.Size()) / 2.0f;
    layout.SetLocalPosition(
        {std::max(std::min(position.x, room.x), -room.x), std::max(position.y, -room.y), layout.LocalPosition().z});
}

void UIBaseLayoutPopup::LayoutVertical(engine::Object& layout, engine::Vec3 position) {
    const engine::Vec3 now = layout.LocalPosition();
    layout.SetLocalPosition({now.x, std::max(position.y, (layout.Size().y - GetObject().Size().y) / 2), now.z});
}
