/*
 * Joins one reward panel and a close button into a modal popup, which ShowTimeBonus fills and
 * opens with a callback for the close.
 */
#pragma once

#include "data/master/DBMTimeBonus.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/RewardPanel.h"

/// Shows the reward of a time bonus.
class TimeBonusPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void ShowTimeBonus(UIView* parent, const DBMTimeBonus& timeBonus, OnViewEvent onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UISoundButton> btnClose;
    engine::Handle<RewardPanel> pnlReward;
};
