#pragma once

#include "data/master/Interpolation.h"
#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMBuildDrop {
    int build_id = 0;
    int material_id = 0;

    RECORD_FIELDS(build_id, material_id)
    bool operator==(const KeyDBMBuildDrop&) const = default;
};

/// A material that a building yields over time.
struct DBMBuildDrop {
    int build_id = 0;
    int material_id = 0;
    /// Applies only on cells of at least this enemy level.
    int limit_lv = 0;
    int drop_rate = 0;
    int drop_min = 0;
    int drop_max = 0;
    /// Exclusive bound of a random bonus, in percent.
    int drop_ex_rate = 0;

    RECORD_FIELDS(build_id, material_id, limit_lv, drop_rate, drop_min, drop_max, drop_ex_rate)
    RECORD_KEY(KeyDBMBuildDrop, build_id, material_id)

    /// The count yielded to a player at level `lv` of `maxLv`; 0 when both are 0.
    int GetDrop(int lv, int maxLv) const {
        return ClampedLine(drop_min, drop_max, static_cast<float>(lv) / static_cast<float>(maxLv));
    }
};

class DBMBuildDropCache : public CacheMaster<KeyDBMBuildDrop, DBMBuildDrop> {
public:
    DBMBuildDropCache() : CacheMaster("dbm_build_drop") {}

    /// The building's yields in the order they are tried: the rarest first.
    std::vector<DBMBuildDrop> FindByBuildId(int buildId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMBuildDrop> m_KVBuildDrop;
};
