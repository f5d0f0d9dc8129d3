#pragma once

#include "data/RewardInfo.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/panels/IconPanel.h"

/// Shows a reward of any kind.
class RewardPanel : public IconPanel {
public:
    /// Shows the first that the reward holds of gems, an item, a character, coins and a material. An unknown id leaves
    /// the panel as it was. An empty reward hides it, and a later one does not show it again.
    void SetReward(const RewardInfo& reward, bool isNativeSize = true);
};

class ClickableRewardPanel : public WithClick<ClickableRewardPanel, RewardPanel> {};
