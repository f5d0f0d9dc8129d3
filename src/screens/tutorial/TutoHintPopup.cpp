/*
 * Shows a hint balloon at an interface element and keeps it inside the popup's width. Both ways to
 * show a hint end in the same steps: the element's world position becomes a canvas position, the
 * balloon and its arrow are laid out, and the popup opens as a modal.
 */
#include "screens/tutorial/TutoHintPopup.h"

#include "engine/scene/Fields.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/panels/HintPanel.h"

namespace {

constexpr float ArrowMarginX = 10;

} // namespace

REGISTER_COMPONENT(TutoHintPopup);

void TutoHintPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(pnlPopupArea, uiCanvas, rtActionBottom, pnlHintBottom, imgArrowTop);
}

void TutoHintPopup::OnFirstActive() {
    HideOnClick(pnlPopupArea);
}

void TutoHintPopup::ShowBottomHint(UIView* parent, engine::Vec3 posWorldUI, engine::Vec3 offsetUI, std::string hintText,
                                   engine::Callback<> onClose) {
    LayoutBalloon(uiCanvas->WorldToLocal(posWorldUI), offsetUI);
    ShowModal(parent, {this, [onClose] { onClose(); }});
    pnlHintBottom->SetHintMessage(std::move(hintText));
}

void TutoHintPopup::ShowBottomHint(UIView* parent, engine::Vec3 posWorldUI, std::string hintText,
                                   engine::Callback<> onClose) {
    ShowBottomHint(parent, posWorldUI, engine::Vec3(0), std::move(hintText), std::move(onClose));
}

void TutoHintPopup::LayoutBalloon(engine::Vec2 posUI, engine::Vec3 offsetUI) {
    const float halfBalloon = rtActionBottom->Size().x / 2;
    const float room = GetObject().Size().x / 2 - halfBalloon;
    // With a popup 1000 wide and a balloon 300 wide, room is 350, so an element at 450 gets a
    // balloon centred on 350. Where the balloon is wider than the popup, room is negative; min and
    // max still give a defined result, while std::clamp needs ordered bounds.
    const float x = std::max(std::min(posUI.x + offsetUI.x, room), -room);
    rtActionBottom->SetLocalPosition({x, posUI.y + offsetUI.y, rtActionBottom->LocalPosition().z + offsetUI.z});

    engine::Vec3 arrow = imgArrowTop->LocalPosition();
    // The arrow makes up for the shift: 450 - 350 puts it at 100, within -140 to 140. It follows
    // the element itself, without the offset.
    arrow.x = std::clamp(posUI.x - x, ArrowMarginX - halfBalloon, halfBalloon - ArrowMarginX);
    imgArrowTop->SetLocalPosition(arrow);
    imgArrowTop->SetActive(true);
}
