#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMBiome {
    int world_id = 0;
    int area_id = 0;

    RECORD_FIELDS(world_id, area_id)
    bool operator==(const KeyDBMBiome&) const = default;
};

/// Says that a world may use an area.
struct DBMBiome {
    int world_id = 0;
    int area_id = 0;

    RECORD_FIELDS(world_id, area_id)
    RECORD_KEY(KeyDBMBiome, world_id, area_id)
};

class DBMBiomeCache : public CacheMaster<KeyDBMBiome, DBMBiome> {
public:
    DBMBiomeCache() : CacheMaster("dbm_biome") {}

    /// The world's areas by ascending id.
    std::vector<DBMBiome> FineByWorldId(int worldId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMBiome> m_KVBiomes;
};
