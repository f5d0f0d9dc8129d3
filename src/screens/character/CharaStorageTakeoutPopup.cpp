/*
 * Fills the question about a stored character and opens it. The caller's `onTakeOut` waits in
 * `decision` for the click on `btnDecide`, while `doneAction` carries the answer to `onClose`.
 */
#include "screens/character/CharaStorageTakeoutPopup.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"
#include "rules/player/CharaStorageInfo.h"
#include "screens/character/CharaDisplay.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(CharaStorageTakeoutPopup);

void CharaStorageTakeoutPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblName, lblInfo, pnlChara, btnDecide, btnClose);
}

void CharaStorageTakeoutPopup::OnFirstActive() {
    // Wired once for all showings, so the action that differs each time is reached through the
    // `decision` member. The close button is not given it and cannot raise `onTakeOut`.
    HideOnClick(btnDecide, doneAction, DoneAction::TakeOut, decision);
    HideOnClick(btnClose, doneAction, DoneAction::None);
}

void CharaStorageTakeoutPopup::ShowTakeout(UIView* parent, const CharaStorageInfo& info, engine::Callback<> onTakeOut,
                                           engine::Callback<DoneAction> onClose) {
    doneAction = DoneAction::None;
    decision.Hold(std::move(onTakeOut));
    lblName->SetText(AppText::GetStr(info.m_character.name_key));
    lblInfo->SetText(AppText::GetStr(info.m_character.info_key));
    // The rarity comes from the storage record, not from the master.
    CharaDisplay::ShowIcon(*pnlChara, info.m_character, info.t_character_storage.rarity);
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}
