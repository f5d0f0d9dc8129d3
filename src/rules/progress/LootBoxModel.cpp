/*
 * Lists the shop's boxes with their means of payment, draws entries by weight and decides whether
 * a guard offers to join. Boxes fall into two groups by `UseDrop`: the shop shows those without
 * it, and `PickupDropChara` uses the first one with it. Drawing and the payment check change
 * nothing, so charging the player and calling `UpsertAdTime` are left to the caller. That stored
 * time drives both the wait between adverts and the pause between drops.
 */
#include "rules/progress/LootBoxModel.h"

#include "app/AppTime.h"
#include "app/Saturate.h"
#include "app/TimeUtil.h"
#include "app/XORandom.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/master/DBMCharacter.h"
#include "data/master/DBMItem.h"
#include "rules/Lookup.h"
#include "rules/player/CharacterModel.h"
#include "rules/player/ItemModel.h"
#include "rules/player/UserModel.h"

#include <cstdint>

namespace {

DBTLootBoxCache& Rows() {
    return DBModel::Instance().dbTLootBoxCache();
}

std::vector<DBMLootBox> GetBoxes(bool useDrop) {
    const auto matches = [&](const DBMLootBox& box) { return box.UseDrop() == useDrop; };
    return OrderBy(Where(DBModel::Instance().dbMLootBoxCache().Records(), matches), &DBMLootBox::loot_box_id);
}

int GetAdInterval(int boxId) {
    const AppModel& app = AppModel::Instance();
    const auto setting = FindValue(app.LootBoxAds(), boxId);
    // A box's own setting is in minutes and is converted. Boxes without one share the general
    // interval.
    return setting ? TimeUtil::MinToSec(setting->ad) : app.LootBoxInterval();
}

} // namespace

std::optional<DBMLootBox> LootBoxModel::GetMasterLootBox(int boxId) const {
    return DBModel::Instance().dbMLootBoxCache().Find(boxId);
}

std::vector<DBMLootBox> LootBoxModel::GetMasterLootBoxes() const {
    return GetBoxes(false);
}

std::optional<DBMLootBox> LootBoxModel::GetMasterLootBoxDropType() const {
    const std::vector<DBMLootBox> boxes = GetBoxes(true);
    return boxes.empty() ? std::nullopt : std::optional(boxes.front());
}

std::map<int, DBTLootBox> LootBoxModel::GetLootBoxKeyValue() const {
    return ToKeyValue(Rows().Records(), &DBTLootBox::loot_box_id);
}

std::vector<LootBoxInfo> LootBoxModel::GetLootBoxInfos() const {
    const ItemModel& items = ItemModel::Instance();
    // A ticket's `value` holds the id of the box it opens, so the map finds the ticket by box.
    const auto ticketOfBox = ToKeyValue(items.GetMasterItems(DBMItem::ItemKind::LootBoxTicket), &DBMItem::value);
    std::vector<LootBoxInfo> infos;
    for (const DBMLootBox& box : GetMasterLootBoxes()) {
        const auto ticket = FindValue(ticketOfBox, box.loot_box_id);
        // A box without a ticket gets neither a key item nor stock. If the player has no row for
        // the ticket, only the stock is empty.
        infos.push_back({box, ticket, ticket ? items.GetItem(ticket->item_id) : std::nullopt,
                         Rows().Find(box.loot_box_id), GetAdInterval(box.loot_box_id)});
    }
    return infos;
}

bool LootBoxModel::CanPay(const DBMLootBox& box, int keyItemId, DBMLootBox::DrawType drawType) const {
    switch (drawType) {
    case DBMLootBox::DrawType::UseGem: return UserModel::Instance().CanConsumeGem(box.need_vmoney);
    case DBMLootBox::DrawType::UseKeyItem: return ItemModel::Instance().HasItem(keyItemId, 1);
    // Other ways of drawing cost nothing here. The wait between adverts is not checked at this
    // point but by `LootBoxInfo::CanAdUse`.
    default: return true;
    }
}

std::optional<DBMLootBoxDetail> LootBoxModel::DrawLootBox(int lootBoxId) const {
    const auto entries = DBModel::Instance().dbMLootBoxDetailCache().FindByLootboxId(lootBoxId);
    int sum = 0;
    for (const DBMLootBoxDetail& entry : entries)
        sum = SaturateAdd(sum, SaturateMul(entry.box_rate, RateScale));
    // The roll is reduced by each weight in turn, and the entry that brings it to 0 or below is
    // drawn. With rates 1 and 3, a roll of twice `RateScale` leaves one `RateScale` after the
    // first entry and falls below 0 at the second, which is returned. A box without entries yields
    // nothing.
    int64_t roll = XORandom::RandRange(0, sum);
    for (const DBMLootBoxDetail& entry : entries) {
        roll -= int64_t{entry.box_rate} * RateScale;
        if (roll <= 0)
            return entry;
    }
    return std::nullopt;
}

std::optional<DropCharaInfo> LootBoxModel::PickupDropChara() const {
    const AppModel& app = AppModel::Instance();
    const auto box = GetMasterLootBoxDropType();
    // No offer comes until `DropInterval` has passed since the box's stored time. This method does
    // not renew that time itself, so the pause restarts only through `UpsertAdTime`.
    if (!box || GetPreparedLootBox(box->loot_box_id).last_ad_ut > AppTime::UnixTime() - app.DropInterval())
        return std::nullopt;
    // The first roll decides whether anyone comes at all, and the draw below decides who.
    if (app.DropRate() < XORandom::RandRange(0, 100))
        return std::nullopt;
    const auto entry = DrawLootBox(box->loot_box_id);
    const auto master = entry ? CharacterModel::Instance().GetMasterCharacter(entry->character_id) : std::nullopt;
    if (!master)
        return std::nullopt;
    // The rarity is that of the drawn entry and not one read from the character's master.
    return DropCharaInfo{*master, static_cast<DBMCharacter::Rarity>(entry->rarity), box->loot_box_id};
}

DBTLootBox LootBoxModel::GetPreparedLootBox(int lootBoxId) const {
    // A box without a row gets a fresh one that is returned but not stored.
    return Rows().Find(lootBoxId).value_or(DBTLootBox{.loot_box_id = lootBoxId});
}

void LootBoxModel::UpsertAdTime(int lootBoxId) {
    // The values are given by position, so they depend on the field order of `DBTLootBox`.
    Rows().Upsert({lootBoxId, AppTime::UnixTime()});
}
