/*
 * Puts the bonus's reward into the panel before opening, and closes by its one button. The
 * caller's callback is handed on to ShowModal.
 */
#include "screens/timebonus/TimeBonusPopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TimeBonusPopup);

void TimeBonusPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, pnlReward);
}

void TimeBonusPopup::OnFirstActive() {
    HideOnClick(btnClose);
}

void TimeBonusPopup::ShowTimeBonus(UIView* parent, const DBMTimeBonus& timeBonus, OnViewEvent onClose) {
    pnlReward->SetReward(timeBonus.ToRewardInfo(), false);
    ShowModal(parent, std::move(onClose));
}
