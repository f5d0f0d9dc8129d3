/*
 * Extends the reward list popup to take a whole set of log-in bonuses, with a close callback
 * passed at each showing.
 */
#pragma once

#include "rules/progress/LoginBonusInfo.h"
#include "screens/loginbonus/LoginBonusDetailPanel.h"
#include "screens/reward/RewardListPopup.h"

/// Sums up what all log-in bonuses have paid today.
class LoginBonusRewardPopup : public RewardListPopup {
public:
    void Bind(engine::Fields& fields) override;
    void ShowLoginBonusReward(UIView* parent, const std::vector<LoginBonusInfo>& bonusInfos, OnViewEvent onClose);

    // Shares the detail panel's event type, so one handler can serve both.
    LoginBonusDetailPanel::OnInfoEvent onShowInfo;

private:
    engine::Handle<engine::Text> txtReward;
};
