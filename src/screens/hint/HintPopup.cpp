/*
 * Places a speech balloon by a target, fills it with text and opens it as a modal popup. ShowHint
 * converts the target to canvas units, lets LayoutFukidasi set box and arrow, then stretches the
 * body to the message. The close handler undoes the stretching before it calls the caller's
 * callback.
 */
#include "screens/hint/HintPopup.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/text/TextExtentions.h"

namespace {

constexpr float ArrowMarginX = 10;

} // namespace

REGISTER_COMPONENT(HintPopup);

std::string HintPopup::FormatNameAndInfo(std::string_view nameKey, std::string_view infoKey) {
    const std::string name = AppText::GetStr(nameKey), info = AppText::GetStr(infoKey);
    return name.empty() || info.empty() ? "" : FormatText("【{0}】\n{1}", name, info);
}

void HintPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(rtAction, pnlPopupArea, lblMesasge, imgHintTop, imgHintArrow, uiCanvas);
}

void HintPopup::SetupEvent() {
    HideOnClick(pnlPopupArea);
}

void HintPopup::ShowHint(UIView* parent, engine::Vec3 posWorldUI, std::string text, engine::Callback<> onClose) {
    ShowHint(parent, posWorldUI, engine::Vec3(0), std::move(text), std::move(onClose));
}

void HintPopup::ShowHint(UIView* parent, engine::Vec3 posWorldUI, engine::Vec3 offsetUI, std::string text,
                         engine::Callback<> onClose) {
    LayoutFukidasi(GetUIPos(posWorldUI), offsetUI);
    lblMesasge->SetText(std::move(text));
    // Taken before the body grows and restored on closing, so that the next hint starts from the
    // normal size and not from that of the last text.
    const engine::Vec2 restSize = imgHintTop->GetObject().SizeDelta();
    TextExtentions::GrowToFit(imgHintTop->GetObject(), *lblMesasge);
    ShowModal(parent, {this, [this, restSize, onClose] {
                           imgHintTop->GetObject().SetSizeDelta(restSize);
                           onClose();
                       }});
}

// With a canvas 640 wide and a box 200 wide, room is 220. A target at x 300 puts the box at 220
// and the arrow at 80 within it, inside the arrow's limit of 90.
void HintPopup::LayoutFukidasi(engine::Vec2 posUI, engine::Vec3 offsetUI) {
    const engine::Vec2 half = GetObject().Size() / 2.0f, box = rtAction->Size();
    const float room = half.x - box.x / 2;
    // A box wider than the canvas makes room negative. Nested min and max still give a defined
    // result there, while std::clamp requires ordered bounds.
    const float x = std::max(std::min(posUI.x + offsetUI.x, room), -room);
    const float wantedY = posUI.y + offsetUI.y, highestY = half.y - box.y;
    rtAction->SetLocalPosition({x, std::min(wantedY, highestY), rtAction->LocalPosition().z + offsetUI.z});

    engine::Vec3 arrow = imgHintArrow->LocalPosition();
    // The arrow is placed relative to the box and aims at the target itself, without the offset.
    arrow.x = std::clamp(posUI.x - x, ArrowMarginX - box.x / 2, box.x / 2 - ArrowMarginX);
    imgHintArrow->SetLocalPosition(arrow);
    imgHintArrow->SetActive(wantedY <= highestY);
}
