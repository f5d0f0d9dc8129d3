#pragma once

#include "data/master/DBMItem.h"
#include "data/master/DBMLootBox.h"
#include "data/player/DBTItem.h"
#include "data/player/DBTLootBox.h"

#include <optional>

/// A box of the shop with the player's ways of drawing it.
struct LootBoxInfo {
    DBMLootBox lootBox;
    /// The box's ticket, and the player's stock of it.
    std::optional<DBMItem> keyItem;
    std::optional<DBTItem> userItem;
    std::optional<DBTLootBox> t_lootbox;
    /// Seconds between two advert draws.
    int adInterval = 0;

    int RestAdTime() const;
    bool CanAdUse() const { return lootBox.UseAd() && RestAdTime() <= 0; }
};
