/*
 * Fills the inherited reward list from the quests, then opens as a modal popup over the parent.
 */
#include "screens/quest/QuestRewardPopup.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(QuestRewardPopup);

void QuestRewardPopup::ShowQuestReward(UIView* parent, const std::vector<DBMQuest>& quests, OnViewEvent onClose) {
    SetRewards(quests);
    ShowModal(parent, std::move(onClose));
}
