/*
 * Fills the offer with the character and reports what the player chose. The clicks wired at the
 * first activation store an answer in `doneAction` and hide the popup, and the callback given to
 * `ShowModal` hands that answer to the caller. Which of the two accepting buttons is on offer
 * depends on `isFreePlay`.
 */
#include "screens/character/CharaDropEventPopup.h"

#include "app/AppText.h"
#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"
#include "rules/progress/DropCharaInfo.h"
#include "screens/character/CharaDisplay.h"
#include "ui/base/UIText.h"
#include "ui/panels/HintPanel.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(CharaDropEventPopup);

void CharaDropEventPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblDoneHint, lblCharaName, lblKind, btnClose, btnAdPlay, btnDecide, pnlChara, pnlCharaInfo);
    BIND(imgKindBar, imgKindIcon);
}

void CharaDropEventPopup::OnFirstActive() {
    HideOnClick(btnClose, doneAction, DoneAction::None);
    HideOnClick(btnAdPlay, doneAction, DoneAction::AdPlay);
    HideOnClick(btnDecide, doneAction, DoneAction::Decide);
}

void CharaDropEventPopup::ShowCharaDrop(UIView* parent, const DropCharaInfo& drop, bool isFreePlay,
                                        engine::Callback<DoneAction> onClose) {
    // The field keeps its value from one showing to the next, so it has to be cleared before the
    // popup opens again.
    doneAction = DoneAction::None;
    SetCharaInfo(drop.m_character, int(drop.rarity));
    // Exactly one of the two is visible: `btnDecide` when `isFreePlay` is true, `btnAdPlay` when
    // it is false. The hint below follows the same flag.
    btnDecide->SetIsVisible(isFreePlay);
    btnAdPlay->SetIsVisible(!isFreePlay);
    lblDoneHint->SetKey(isFreePlay ? "msg_ad_free_chara_drop" : "msg_ad_use_chara_drop");
    AppRes::Play(AppRes::Sound::HappyEvent);
    // `doneAction` is read through `this` when the callback runs, so it gives the answer of the
    // click and not the `None` set above.
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}

void CharaDropEventPopup::SetCharaInfo(const DBMCharacter& master, int rarity) {
    CharaDisplay::ShowIcon(*pnlChara, master, rarity);
    lblCharaName->SetText(AppText::GetStrNoBreak(master.name_key));
    pnlCharaInfo->SetHintMessage(AppText::GetStr(master.info_key));
    CharaDisplay::ShowKind(*lblKind, *imgKindIcon, *imgKindBar, master);
}
