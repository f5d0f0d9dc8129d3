#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMBuildArea {
    int build_id = 0;
    int area_type = 0;

    RECORD_FIELDS(build_id, area_type)
    bool operator==(const KeyDBMBuildArea&) const = default;
};

/// Says that a building may stand on areas of a type.
struct DBMBuildArea {
    int build_id = 0;
    int area_type = 0;

    RECORD_FIELDS(build_id, area_type)
    RECORD_KEY(KeyDBMBuildArea, build_id, area_type)
};

class DBMBuildAreaCache : public CacheMaster<KeyDBMBuildArea, DBMBuildArea> {
public:
    DBMBuildAreaCache() : CacheMaster("dbm_build_area") {}

    /// What may be built on the area type, by ascending id.
    std::vector<DBMBuildArea> FindByAreaType(int areaType) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMBuildArea> m_KVBuildArea;
};
