#pragma once

#include "data/master/Interpolation.h"
#include "data/table/CacheMaster.h"

/// A kind of terrain: where it appears on the map and what its stage is like.
struct DBMArea {
    enum class AreaKind { Normal, TownCandidate };

    static constexpr int BasicMoveCost = 100;

    int area_id = 0;
    int wt_type = 0;
    int area_kind = 0;
    /// Decides which buildings may stand here (DBMBuildArea).
    int area_type = 0;
    /// Cells higher than this, in hundredths, may take the area.
    int height = 0;
    int move_cost = 0;
    int enemy_rate_min = 0;
    int enemy_rate_max = 0;
    /// The stage's background.
    std::string asset_name;
    /// The map's tile.
    std::string asset_hex;
    /// Gold of a treasure for each enemy level.
    int treasure_gold = 0;

    RECORD_FIELDS(area_id, wt_type, area_kind, area_type, height, move_cost, enemy_rate_min, enemy_rate_max, asset_name,
                  asset_hex, treasure_gold)
    RECORD_KEY(int, area_id)

    AreaKind areaKind() const { return static_cast<AreaKind>(area_kind); }
    bool IsTownCandidate() const { return areaKind() == AreaKind::TownCandidate; }
    /// The factor on walking speed in this area.
    float CostScale() const { return move_cost > 0 ? BasicMoveCost / static_cast<float>(move_cost) : 1.0f; }
    int GetEnemySpawnRate(int lv) const { return LevelLine(enemy_rate_min, enemy_rate_max, lv); }
};

class DBMAreaCache : public CacheMaster<int, DBMArea> {
public:
    DBMAreaCache() : CacheMaster("dbm_area") {}
};
