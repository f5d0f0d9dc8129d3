/*
 * Places a message box near a given point, then fills it and fits it to its text. ShowTutorial
 * stores the info and positions the box before it calls Show; OnPrepare then reads the stored
 * info, since it takes no arguments. Position and size depend on each other, so the vertical place
 * is settled last, once the box has grown.
 */
#include "ui/panels/ConfirmMessagePopup.h"

#include "engine/scene/Fields.h"
#include "ui/text/TextExtentions.h"

namespace {

constexpr float OffsetY_WithTitle = -16;
constexpr float OffsetY_NonTitle = -8;
constexpr float YMargin_Popup = 24;

} // namespace

REGISTER_COMPONENT(ConfirmMessagePopup);

void ConfirmMessagePopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(rtAction, btnDecide, lblTitle, lblMesasge, imgHintTop, uiCanvas);
}

void ConfirmMessagePopup::ShowTutorial(const TutorialInfo& tutoInfo, engine::Callback<> onClose) {
    m_TutorialInfo = tutoInfo;
    LayoutConfirm(tutoInfo, {GetUIPos(tutoInfo.pos), 0});
    // The size from before the show is put back ahead of onClose, so a new message shown from
    // within onClose starts with the restored box.
    Show({this, [this, onClose, size = imgHintTop->GetObject().SizeDelta()] {
              imgHintTop->GetObject().SetSizeDelta(size);
              onClose();
          }});
}

engine::Vec2 ConfirmMessagePopup::GetUIPos(engine::Vec3 posWorldUI) const {
    return uiCanvas->GetObject().WorldToLocal(posWorldUI);
}

void ConfirmMessagePopup::LayoutConfirm(const TutorialInfo& tutoInfo, engine::Vec3 posUI) {
    const engine::Vec2 half = GetObject().Size() / 2.0f, size = rtAction->Size();
    const engine::Vec3 wanted = posUI + tutoInfo.offsetUI;
    // The box's x may go this far either side of the centre: a half width of 400 and a box 300
    // wide give 250, so a wanted x of 320 becomes 250. For a box wider than the popup the room is
    // negative; the nested min and max still give a defined result there, which std::clamp would
    // not.
    const float room = half.x - size.x / 2;
    rtAction->SetLocalPosition({std::max(std::min(wanted.x, room), -room), std::min(wanted.y, half.y - size.y),
                                rtAction->LocalPosition().z + tutoInfo.offsetUI.z});
}

void ConfirmMessagePopup::OnPrepare() {
    // Nothing is stored before the first ShowTutorial; a plain Show until then leaves texts and
    // layout as they are.
    if (!m_TutorialInfo)
        return;
    lblMesasge->SetText(m_TutorialInfo->GetMessage());
    lblTitle->SetText(m_TutorialInfo->GetTitle());

    engine::Object& message = lblMesasge->GetObject();
    // The message's upper offset is -16 below a title and -8 without one. It is set before
    // GrowToFit, so that the growth takes it into account.
    const float top = lblTitle->GetText().empty() ? OffsetY_NonTitle : OffsetY_WithTitle;
    message.SetOffsets(message.OffsetMin(), {message.OffsetMax().x, top});
    engine::Object& box = imgHintTop->GetObject();
    TextExtentions::GrowToFit(box, *lblMesasge);

    engine::Vec3 position = rtAction->LocalPosition();
    // Bottom puts y 24 above the lower edge: a height of 800 gives -376. Center uses half of the
    // grown height, so a box 200 high goes to -100; this must stay after GrowToFit. Any other
    // alignment keeps the y from LayoutConfirm.
    if (m_TutorialInfo->valign == TutorialInfo::VAlign::Bottom)
        position.y = -GetObject().Size().y / 2 + YMargin_Popup;
    else if (m_TutorialInfo->valign == TutorialInfo::VAlign::Center)
        position.y = -box.Size().y / 2;
    rtAction->SetLocalPosition(position);
}
