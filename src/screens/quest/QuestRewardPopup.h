#pragma once

#include "data/master/DBMQuest.h"
#include "screens/reward/RewardListPopup.h"

/// Shows what the quests just collected have paid.
class QuestRewardPopup : public RewardListPopup {
public:
    void ShowQuestReward(UIView* parent, const std::vector<DBMQuest>& quests, OnViewEvent onClose);
};
