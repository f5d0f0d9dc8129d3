/*
 * Routes a reward by its kind to the model that keeps it: roster or storage, gold and gems, items,
 * or materials. Names and descriptions follow a similar switch, with fixed names for gold and gems
 * and text keys from the master for the rest.
 */
#include "rules/player/InventoryModel.h"

#include "app/AppRes.h"
#include "app/AppText.h"
#include "rules/NoticeInfo.h"
#include "rules/NoticeManager.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/ItemModel.h"
#include "rules/player/MaterialModel.h"
#include "rules/player/UserModel.h"

#include <optional>

namespace {

using Kind = RewardInfo::Kind;

struct TextKeys {
    std::string name, info;
};

// Serves any master that has both key fields; without a master both keys are empty.
template <typename Master>
TextKeys KeysOf(const std::optional<Master>& master) {
    return master ? TextKeys{master->name_key, master->info_key} : TextKeys{};
}

TextKeys FindTextKeys(const RewardInfo& reward) {
    switch (reward.kind()) {
    case Kind::Chara: return KeysOf(CharacterModel::Instance().GetMasterCharacter(reward.character_id));
    case Kind::Item: return KeysOf(ItemModel::Instance().GetMasterItem(reward.item_id));
    case Kind::Material: return KeysOf(MaterialModel::Instance().GetMasterMaterial(reward.material_id));
    // Gold and gems end up here too, as they have no master to take keys from.
    default: return {};
    }
}

void ObtainCharacter(int characterId, int rarity) {
    CharacterModel& characters = CharacterModel::Instance();
    // `JoinCharacter` throws for an unknown master, and the storage branch does not look for one,
    // so the test covers both.
    if (!characters.GetMasterCharacter(characterId))
        return;
    // `JoinCharacter` leaves the limit to its caller. With 50 guards in 50 places the free space
    // is 0, so the guard is stored and the player gets a notice.
    if (characters.IsValidJoin(1)) {
        characters.JoinCharacter(characterId, rarity);
    } else {
        characters.AddStorageCharacter(characterId, rarity);
        NoticeManager::Instance().Push(AppRes::ToText(AppRes::Str::msg_chara_limit),
                                       NoticeInfo::NoticeType::MostImpotant);
    }
}

} // namespace

void InventoryModel::ObtainReward(const RewardInfo& reward) {
    switch (reward.kind()) {
    case Kind::None: break;
    case Kind::Chara: ObtainCharacter(reward.character_id, reward.rarity); break;
    case Kind::Coin: UserModel::Instance().AddGold(reward.coin); break;
    case Kind::Vmoney: UserModel::Instance().AddFreeGem(reward.vmoney); break;
    case Kind::Item:
        // `AddItem` throws for an unknown id; testing first turns that into a skipped reward.
        if (ItemModel& items = ItemModel::Instance(); items.GetMasterItem(reward.item_id))
            items.AddItem(reward.item_id, reward.item_count);
        break;
    case Kind::Material:
        if (MaterialModel& materials = MaterialModel::Instance(); materials.GetMasterMaterial(reward.material_id))
            materials.AddMaterial(reward.material_id, reward.material_count);
        break;
    }
}

std::string InventoryModel::GetRewardName(const RewardInfo& reward) {
    switch (reward.kind()) {
    case Kind::Coin: return AppRes::ToText(AppRes::Str::name_gold);
    case Kind::Vmoney: return AppRes::ToText(AppRes::Str::name_gem);
    // A character, item or material is named by its master's `name_key`.
    default: return AppText::GetStr(FindTextKeys(reward).name);
    }
}

std::string InventoryModel::GetRewardInfo(const RewardInfo& reward) {
    return AppText::GetStr(FindTextKeys(reward).info);
}
