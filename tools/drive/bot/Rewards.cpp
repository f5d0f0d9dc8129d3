/*
 * Collects what the game has to give and spends tickets and gems on draws, with the models
 * deciding which buttons Hands goes for. TakeRewards tries the time bonus and the presents first,
 * then claims achieved quests tab by tab. DrawGuards repeats draws for as long as the party check
 * passes and NextDraw names a button.
 */
#include "rules/player/CharacterModel.h"
#include "rules/player/UserModel.h"
#include "rules/progress/LootBoxModel.h"
#include "rules/progress/QuestModel.h"
#include "tools/drive/bot/Errands.h"
#include "tools/drive/bot/Hands.h"

#include <fmt/format.h>

namespace bot {

namespace {

void TakeQuestRewards(Hands& hands) {
    using enum DBMQuest::QuestKind;
    constexpr std::pair<DBMQuest::QuestKind, const char*> Tabs[] = {
        {Daily, "tabDaily"}, {Weekly, "tabWeekly"}, {World, "tabWorld"}, {Achievement, "tabAchievement"}};
    QuestModel& quests = QuestModel::Instance();
    if (!quests.ExistAchievedQuest())
        return;
    hands.GoTo("tabExplore");
    hands.Press("btnQuest");
    for (const auto& [kind, tab] : Tabs) {
        // Waited for on every round, so that the popup is on show again after the claim on the
        // previous tab.
        hands.WaitFor("questPopup");
        if (quests.GetAchievedCountList()[kind] == 0)
            continue;
        hands.Select(tab);
        hands.Press("questPopup/btnBulkObtain");
    }
}

/// The dearer chests are for a party that has outgrown what the cheaper ones hold.
size_t ChestToBuy() {
    const PartyInfo party = CharacterModel::Instance().GetCurrentParty().value();
    // Epic is the ceiling: rarer members never raise the result. A lowest rarity of 2 or less ends
    // at chest 0.
    int lowestRarity = static_cast<int>(DBMCharacter::Rarity::Epic);
    for (const CharaStatusPtr& member : party.members())
        lowestRarity = std::min(lowestRarity, member->tCharacter().rarity);
    return static_cast<size_t>(std::max(lowestRarity - 2, 0));
}

/// The button of the next draw, if there is one to make.
std::optional<std::string> NextDraw() {
    const std::vector<LootBoxInfo> chests = LootBoxModel::Instance().GetLootBoxInfos();
    for (size_t i = 0; i < chests.size(); ++i) {
        // A ticket for any chest goes before gems, and the first such chest in the list wins.
        if (chests[i].userItem && chests[i].userItem->count > 0)
            return fmt::format("pnlLootBoxBase[{}]/btnDrawTicket", i);
    }
    const size_t wanted = ChestToBuy();
    if (UserModel::Instance().CanConsumeGem(chests[wanted].lootBox.need_vmoney))
        return fmt::format("pnlLootBoxBase[{}]/btnDrawGem", wanted);
    return {};
}

} // namespace

void TakeRewards(Hands& hands) {
    hands.GoTo("tabExplore");
    hands.TryPress("btnTimeBonus");
    hands.GoTo("tabExplore");
    if (hands.TryPress("btnPresent")) {
        hands.WaitFor("presentPopup");
        hands.TryPress("presentPopup/btnBulkObtain");
    }
    TakeQuestRewards(hands);
}

void DrawGuards(Hands& hands) {
    // NextDraw is worked out anew on each round, since a draw uses up the ticket or gems it was
    // based on.
    while (CharacterModel::Instance().IsValidJoin(1) && NextDraw()) {
        hands.GoTo("tabShop");
        hands.Press({*NextDraw(), "lootBoxPopup/btnClose"});
    }
}

} // namespace bot
