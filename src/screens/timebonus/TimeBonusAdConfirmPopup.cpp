/*
 * Offers one of two buttons, chosen by isFreePlay, and keeps in doneAction which button closed the
 * popup. ShowAdReward fills the panels before opening, and the closing callback passes the answer
 * on.
 */
#include "screens/timebonus/TimeBonusAdConfirmPopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TimeBonusAdConfirmPopup);

void TimeBonusAdConfirmPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, btnAdPlay, btnDecide, pnlReward, pnlRewardPlus, lblMsgAdUse);
}

void TimeBonusAdConfirmPopup::OnFirstActive() {
    HideOnClick(btnClose, doneAction, DoneAction::None);
    HideOnClick(btnAdPlay, doneAction, DoneAction::AdPlay);
    HideOnClick(btnDecide, doneAction, DoneAction::Decide);
}

void TimeBonusAdConfirmPopup::ShowAdReward(UIView* parent, const DBMTimeBonus& timeBonus, bool isFreePlay,
                                           engine::Callback<DoneAction> onClose) {
    // The popup can be shown again, so the answer of the last showing is cleared; otherwise a
    // close without a button could report it once more.
    doneAction = DoneAction::None;
    pnlReward->SetReward(timeBonus.ToRewardInfo(), false);
    pnlRewardPlus->SetReward(timeBonus.ToRewardInfo(), false);
    btnDecide->SetIsVisible(isFreePlay);
    btnAdPlay->SetIsVisible(!isFreePlay);
    lblMsgAdUse->SetKey(isFreePlay ? "msg_ad_free_time_bonus" : "msg_ad_use_time_bonus");
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}
