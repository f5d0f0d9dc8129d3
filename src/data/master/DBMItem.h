#pragma once

#include "data/table/CacheMaster.h"

/// An item: a loot box ticket or an avatar piece.
struct DBMItem {
    enum class ItemKind { None, LootBoxTicket, Avatar };

    int item_id = 0;
    int item_kind = 0;
    std::string name_key;
    std::string info_key;
    std::string icon_key;
    /// For a ticket, the loot box it opens.
    int value = 0;

    RECORD_FIELDS(item_id, item_kind, name_key, info_key, icon_key, value)
    RECORD_KEY(int, item_id)

    ItemKind itemKind() const { return static_cast<ItemKind>(item_kind); }
};

class DBMItemCache : public CacheMaster<int, DBMItem> {
public:
    DBMItemCache() : CacheMaster("dbm_item") {}
};
