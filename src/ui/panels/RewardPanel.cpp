/*
 * Turns each kind of reward into a sprite, a count and, for characters, a rarity, and hands them
 * to the icon panel. Items, characters and materials need their master data first, for the icon
 * key; without an entry nothing is called and the last picture stays.
 */
#include "ui/panels/RewardPanel.h"

#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/ItemModel.h"
#include "rules/player/MaterialModel.h"

REGISTER_COMPONENT(RewardPanel);
REGISTER_COMPONENT(ClickableRewardPanel);

void RewardPanel::SetReward(const RewardInfo& reward, bool isNativeSize) {
    // The sprite is set before the native size is taken, because that size comes from the sprite.
    const auto show = [&](const engine::Sprite& sprite, int count, int rarity = NoRarity) {
        SetIconInfo(sprite, count, rarity);
        if (isNativeSize && icon())
            icon()->SetNativeSize();
    };

    switch (reward.kind()) {
    case RewardInfo::Kind::Vmoney: show(ResManager::GetGemIcon(), reward.vmoney); break;
    case RewardInfo::Kind::Item:
        if (const auto item = ItemModel::Instance().GetMasterItem(reward.item_id))
            show(ResManager::GetItemIcon(item->icon_key), reward.item_count);
        break;
    case RewardInfo::Kind::Chara:
        // A character counts as one; the other kinds leave the rarity at `NoRarity`.
        if (const auto character = CharacterModel::Instance().GetMasterCharacter(reward.character_id))
            show(ResManager::GetCharacterIcon(character->icon_key), 1, reward.rarity);
        break;
    case RewardInfo::Kind::Coin: show(ResManager::GetCoinIcon(), reward.coin); break;
    case RewardInfo::Kind::Material:
        if (const auto material = MaterialModel::Instance().GetMasterMaterial(reward.material_id))
            show(ResManager::GetMatIcon(material->icon_key), reward.material_count);
        break;
    case RewardInfo::Kind::None: Hide(); break;
    }
}
