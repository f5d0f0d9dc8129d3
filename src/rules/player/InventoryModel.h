#pragma once

#include "app/SingletonBase.h"
#include "data/RewardInfo.h"

#include <string>

/// The one way in which a reward reaches the player.
class InventoryModel : public SingletonBase<InventoryModel> {
public:
    /// Grants the reward's one kind. A guard who finds the roster full goes to the storage. A reward without a master
    /// is skipped, so that one bad row never stops a list of rewards halfway.
    void ObtainReward(const RewardInfo& reward);

    /// The reward's name and description in the current language; empty when it has none.
    static std::string GetRewardName(const RewardInfo& reward);
    static std::string GetRewardInfo(const RewardInfo& reward);
};
