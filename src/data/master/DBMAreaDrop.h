#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMAreaDrop {
    int area_id = 0;
    int detail_no = 0;

    RECORD_FIELDS(area_id, detail_no)
    bool operator==(const KeyDBMAreaDrop&) const = default;
};

/// A material that clearing an area may yield.
struct DBMAreaDrop {
    int area_id = 0;
    int detail_no = 0;
    /// Percent.
    int drop_rate = 0;
    int material_id = 0;

    RECORD_FIELDS(area_id, detail_no, drop_rate, material_id)
    RECORD_KEY(KeyDBMAreaDrop, area_id, detail_no)
};

class DBMAreaDropCache : public CacheMaster<KeyDBMAreaDrop, DBMAreaDrop> {
public:
    DBMAreaDropCache() : CacheMaster("dbm_area_drop") {}

    /// The area's drops in the order they are tried: the rarest first.
    std::vector<DBMAreaDrop> FindByAreaId(int areaId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMAreaDrop> m_KVAreaDrops;
};
