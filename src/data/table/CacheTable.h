#pragma once

#include "data/table/RecordKey.h"

#include <optional>
#include <unordered_map>
#include <vector>

/// A table of the player's saved state. Records go in and come out as copies: a change counts once it is written back
/// with `Upsert`.
///
/// Records keep their place. A deleted record frees its place, and a new one takes the place freed last, or else goes
/// to the end; one that is appended always goes to the end. The player sees this order, and a load gives it back.
///
/// The members are compiled once, in PlayerTables.cpp, so that including a record costs little.
template <class K, ICache<K> V>
class CacheTable {
public:
    std::string_view TableFileName() const { return m_FileName; }
    /// Whether a `Load` has ever replaced the contents.
    bool IsLoaded() const { return m_IsLoaded; }
    /// Grows with every change of the contents; copies carry it along.
    uint64_t Changes() const { return m_Changes; }

    int RecordCount() const { return static_cast<int>(m_PlaceOfKey.size()); }
    std::vector<V> Records() const;
    std::vector<V> GetAllRecords() const { return Records(); }
    bool HasRecord(const K& key) const;
    std::optional<V> Find(const K& key) const;
    std::optional<V> GetFirst() const;

    /// Replaces the record with the same key; false when there is none.
    bool Set(const V& value);
    /// Replaces the one record of the table, whatever its key; false unless there is exactly one.
    bool SetOnlyUnique(const V& value);
    void Upsert(const V& value);
    /// The same, but a new record goes after all the others, never into a freed place: for a table whose order is the
    /// player's, as a party's, which must come back from a load as it was put together.
    void Append(const V& value);
    /// Removes the record with the same key; false when there is none.
    bool Delete(const V& value);
    CacheTable& Drop();

    /// The records as a JSON array.
    std::string Export() const;
    /// Replaces the contents with a JSON array; a missing one changes nothing. Bad JSON or a repeated key throws and
    /// changes nothing.
    CacheTable& Load(std::optional<std::string_view> json);

protected:
    explicit CacheTable(std::string_view fileName) : m_FileName(fileName) {}

private:
    std::string_view m_FileName;
    std::vector<std::optional<V>> m_Places;
    std::vector<size_t> m_FreePlaces;
    std::unordered_map<K, size_t, KeyHash> m_PlaceOfKey;
    bool m_IsLoaded = false;
    uint64_t m_Changes = 0;
};
