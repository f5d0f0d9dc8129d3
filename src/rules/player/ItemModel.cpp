/*
 * Looks up item masters and keeps the player's counts, one row for each item id. Both changes
 * alter a copy of the row and write it back. Using up the last unit leaves a row with count 0, so
 * test the count, not the row's presence.
 */
#include "rules/player/ItemModel.h"

#include "app/Saturate.h"
#include "data/DBModel.h"
#include "rules/Lookup.h"

#include <cstdint>
#include <stdexcept>

namespace {

DBTItemCache& Rows() {
    return DBModel::Instance().dbTItemCache();
}

} // namespace

std::optional<DBMItem> ItemModel::GetMasterItem(int itemId) const {
    return DBModel::Instance().dbMItemCache().Find(itemId);
}

std::vector<DBMItem> ItemModel::GetMasterItems(DBMItem::ItemKind itemKind) const {
    const std::vector<DBMItem>& items = DBModel::Instance().dbMItemCache().Records();
    // `None` means no filter, and this list keeps the table's order instead of being sorted by id.
    if (itemKind == DBMItem::ItemKind::None)
        return items;
    return OrderBy(Where(items, [&](const DBMItem& item) { return item.itemKind() == itemKind; }), &DBMItem::item_id);
}

std::optional<DBTItem> ItemModel::GetItem(int itemId) const {
    return Rows().Find(itemId);
}

std::vector<DBTItem> ItemModel::GetItems() const {
    return Rows().Records();
}

std::map<int, DBTItem> ItemModel::GetItemKeyValue() const {
    return ToKeyValue(GetItems(), &DBTItem::item_id);
}

bool ItemModel::HasItem(int itemId, int count) const {
    const auto row = GetItem(itemId);
    // Without a row the answer is false, even for a count of 0.
    return row && row->count >= count;
}

void ItemModel::AddItem(int itemId, int count) {
    if (count <= 0)
        return;
    Require(GetMasterItem(itemId), "m_item not found");
    DBTItem row = GetItem(itemId).value_or(DBTItem{itemId, 0});
    row.count = SaturateAdd(row.count, count);
    Rows().Upsert(row);
}

void ItemModel::ConsumeItem(int itemId, int count) {
    auto row = GetItem(itemId);
    // Throws before any write, so a shortage never takes part of the count.
    if (!row || row->count < count)
        throw std::runtime_error("t_item not found");
    row->count = Saturate(int64_t{row->count} - count);
    Rows().Upsert(*row);
}
