#pragma once

#include "data/master/DBMTimeBonus.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/RewardPanel.h"

/// Shows a time bonus just granted and offers it once more: for an advert, or for free to a player who has removed
/// adverts. Reports once, after the popup has closed.
class TimeBonusAdConfirmPopup : public UIBasePopup {
public:
    enum class DoneAction { None, AdPlay, Decide };

    void Bind(engine::Fields& fields) override;
    void ShowAdReward(UIView* parent, const DBMTimeBonus& timeBonus, bool isFreePlay,
                      engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UISoundButton> btnAdPlay;
    engine::Handle<UISoundButton> btnDecide;
    engine::Handle<RewardPanel> pnlReward;
    engine::Handle<RewardPanel> pnlRewardPlus;
    engine::Handle<UIText> lblMsgAdUse;

    DoneAction doneAction = DoneAction::None;
};
