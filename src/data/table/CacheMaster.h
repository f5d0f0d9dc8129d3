#pragma once

#include "data/table/MasterTable.h"
#include "data/table/RecordKey.h"

#include <optional>
#include <unordered_map>

/// A read-only table of design data: records in file order, and by key. Lookups never fail; a table that was never
/// imported is empty.
///
/// The members are compiled once, in MasterTables.cpp, so that including a record costs little.
template <class K, ICache<K> V>
class CacheMaster : public MasterTable {
public:
    using Dictionary = std::unordered_map<K, V, KeyHash>;

    std::vector<Column> Columns() const override;
    using MasterTable::Import;
    void Import(std::string_view json) override;

    /// Whether the table has been imported.
    bool IsMaster() const { return m_IsImported; }
    const std::vector<V>& Records() const { return m_Records; }
    const Dictionary& KVRecords() const { return m_KVRecords; }
    int RecordCount() const { return static_cast<int>(m_Records.size()); }

    std::vector<V> GetAllRecords() const;
    bool HasRecord(const K& key) const;
    std::optional<V> Find(const K& key) const;
    /// The first record of the file, whatever its key.
    std::optional<V> GetFirst() const;

protected:
    explicit CacheMaster(const char* fileName);
    ~CacheMaster() override;

    /// Where a table builds its indexes.
    virtual void OnAfterImport() {}

private:
    std::vector<V> m_Records;
    Dictionary m_KVRecords;
    bool m_IsImported = false;
};
