/*
 * Fills the question about a piece of equipment and opens it. The caller's `onOk` is held in
 * `decision` until the OK click, and `doneAction` brings the answer to `onClose`.
 */
#include "screens/equipment/EquipmentConfirmPopup.h"

#include "app/AppText.h"
#include "app/ResManager.h"
#include "data/master/DBMMaterial.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "screens/character/CharaDisplay.h"
#include "ui/base/UIClickablePanel.h"

REGISTER_COMPONENT(EquipmentConfirmPopup);

void EquipmentConfirmPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblNameCaption, lblTalent, lblMesasge, imgIcon, btnCancel, btnOk, pnlPopupArea);
}

void EquipmentConfirmPopup::OnFirstActive() {
    HideOnClick(btnCancel, doneAction, DoneAction::Cancel);
    // The panel acts as a second cancel button and gives the same answer.
    HideOnClick(pnlPopupArea, doneAction, DoneAction::Cancel);
    // The only wiring that is given `decision`, so neither way of cancelling raises `onOk`.
    HideOnClick(btnOk, doneAction, DoneAction::Ok, decision);
}

void EquipmentConfirmPopup::ShowConfirm(UIView* parent, const DBMMaterial& material, const TalentInfo& talent,
                                        engine::Callback<> onOk, engine::Callback<DoneAction> onClose) {
    // Starts as `Cancel`, so an `Ok` from an earlier showing cannot be reported again; only the OK
    // click changes it.
    doneAction = DoneAction::Cancel;
    decision.Hold(std::move(onOk));
    lblMesasge->SetText(AppRes::ToTextNoBreak(AppRes::Str::msg_do_equip));
    lblNameCaption->SetText(AppText::GetStr(material.name_key));
    imgIcon->SetSprite(ResManager::GetMatIcon(material.icon_key));
    lblTalent->SetText(CharaDisplay::TalentText(talent));
    // The answer is read when the callback runs, after the click has stored it.
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}
