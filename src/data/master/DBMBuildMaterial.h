/*
 * Defines the materials a building costs and the cache that finds them by building. Importing
 * fills an index grouped by build_id, which FindByBuildId then reads.
 */
#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

// One building and one material identify a row, so a material is listed once for each building.
struct KeyDBMBuildMaterial {
    int build_id = 0;
    int material_id = 0;

    RECORD_FIELDS(build_id, material_id)
    bool operator==(const KeyDBMBuildMaterial&) const = default;
};

/// A material that building something consumes.
struct DBMBuildMaterial {
    int build_id = 0;
    int material_id = 0;
    // Orders the rows within one building; not part of the key.
    int sort_no = 0;
    int need_count = 0;

    RECORD_FIELDS(build_id, material_id, sort_no, need_count)
    RECORD_KEY(KeyDBMBuildMaterial, build_id, material_id)
};

class DBMBuildMaterialCache : public CacheMaster<KeyDBMBuildMaterial, DBMBuildMaterial> {
public:
    DBMBuildMaterialCache() : CacheMaster("dbm_build_material") {}

    /// The building's needs in display order.
    std::vector<DBMBuildMaterial> FindByBuildId(int buildId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMBuildMaterial> m_KVBuildMaterial;
};
