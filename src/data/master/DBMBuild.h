#pragma once

#include "data/table/CacheMaster.h"

/// Something the player can build on the map: a building or the road.
struct DBMBuild {
    enum class BuildKind { Building = 1, Road };

    static constexpr int BuildId_Road = 108;
    static constexpr int PercentOfScrapCost = 25;

    int build_id = 0;
    int build_kind = 0;
    std::string name_key;
    std::string info_key;
    std::string prefab_key;
    /// Unlocked once this industry has reached `industry_lv`.
    int industry_id = 0;
    int industry_lv = 0;
    int cost = 0;
    /// Points for the towns that reach it.
    int build_pt = 0;
    int build_gp = 0;
    int pt_cloth = 0;
    int pt_food = 0;
    int pt_house = 0;

    RECORD_FIELDS(build_id, build_kind, name_key, info_key, prefab_key, industry_id, industry_lv, cost, build_pt,
                  build_gp, pt_cloth, pt_food, pt_house)
    RECORD_KEY(int, build_id)

    BuildKind buildKind() const { return static_cast<BuildKind>(build_kind); }
    bool IsRoad() const { return buildKind() == BuildKind::Road; }
    int ScrapCost() const { return static_cast<int>(int64_t{cost} * PercentOfScrapCost / 100); }
};

class DBMBuildCache : public CacheMaster<int, DBMBuild> {
public:
    DBMBuildCache() : CacheMaster("dbm_build") {}
};
