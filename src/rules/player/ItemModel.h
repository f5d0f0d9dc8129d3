#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMItem.h"
#include "data/player/DBTItem.h"

#include <map>
#include <optional>
#include <vector>

/// The player's items, such as loot-box tickets.
class ItemModel : public SingletonBase<ItemModel> {
public:
    std::optional<DBMItem> GetMasterItem(int itemId) const;
    /// Those of one kind by id, or with `None` all of them in table order.
    std::vector<DBMItem> GetMasterItems(DBMItem::ItemKind itemKind) const;

    std::optional<DBTItem> GetItem(int itemId) const;
    std::vector<DBTItem> GetItems() const;
    std::map<int, DBTItem> GetItemKeyValue() const;
    bool HasItem(int itemId, int count) const;
    /// Throws for an item without a master.
    void AddItem(int itemId, int count);
    /// Throws, changing nothing, when there are too few.
    void ConsumeItem(int itemId, int count);
};
