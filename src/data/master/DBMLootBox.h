#pragma once

#include "data/table/CacheMaster.h"

/// A loot box and how a draw from it is paid.
struct DBMLootBox {
    enum class DrawType { ViewAd, UseGem, UseKeyItem, FreePlay };

    int loot_box_id = 0;
    std::string name_key;
    std::string info_key;
    int use_drop = 0;
    int use_ad = 0;
    /// Gems a draw.
    int need_vmoney = 0;
    std::string icon_key;
    std::string asset_name;

    RECORD_FIELDS(loot_box_id, name_key, info_key, use_drop, use_ad, need_vmoney, icon_key, asset_name)
    RECORD_KEY(int, loot_box_id)

    /// A drop box is not on sale: the guards met after a run are drawn from it.
    bool UseDrop() const { return use_drop != 0; }
    bool UseAd() const { return use_ad != 0; }
};

class DBMLootBoxCache : public CacheMaster<int, DBMLootBox> {
public:
    DBMLootBoxCache() : CacheMaster("dbm_lootbox") {}
};
