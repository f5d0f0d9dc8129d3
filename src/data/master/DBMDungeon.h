#pragma once

#include "data/table/CacheMaster.h"

/// The template of a tower floor. Floors are drawn by position, so the order of the rows matters.
struct DBMDungeon {
    int dungeon_id = 0;
    /// The area whose enemies fill the floor.
    int area_id = 0;
    int wt_type = 0;
    std::string asset_name;

    RECORD_FIELDS(dungeon_id, area_id, wt_type, asset_name)
    RECORD_KEY(int, dungeon_id)
};

class DBMDungeonCache : public CacheMaster<int, DBMDungeon> {
public:
    DBMDungeonCache() : CacheMaster("dbm_dungeon") {}
};
