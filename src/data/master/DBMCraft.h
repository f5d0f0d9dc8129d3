#pragma once

#include "data/table/CacheMaster.h"
#include "data/table/GroupIndex.h"

struct KeyDBMCraft {
    int material_id = 0;
    int rawmat_id = 0;

    RECORD_FIELDS(material_id, rawmat_id)
    bool operator==(const KeyDBMCraft&) const = default;
};

/// One ingredient of a recipe.
struct DBMCraft {
    /// What is crafted.
    int material_id = 0;
    int rawmat_id = 0;
    int sort_no = 0;
    /// Units used for each unit crafted.
    int rawmat_count = 0;

    RECORD_FIELDS(material_id, rawmat_id, sort_no, rawmat_count)
    RECORD_KEY(KeyDBMCraft, material_id, rawmat_id)
};

class DBMCraftCache : public CacheMaster<KeyDBMCraft, DBMCraft> {
public:
    DBMCraftCache() : CacheMaster("dbm_craft") {}

    /// The material's recipe in display order; empty when it has none.
    std::vector<DBMCraft> FindByMaterialId(int materialId) const;

private:
    void OnAfterImport() override;

    GroupIndex<DBMCraft> m_KVCraft;
};
