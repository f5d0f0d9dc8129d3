/*
 * Fills a design table from JSON and answers lookups on it. Each record is held twice, once in
 * file order and once under its key, and the lookups return copies. An import builds both
 * collections aside, swaps them in together and then lets the table build its indexes.
 */
#pragma once

#include "app/JsonParser.h"
#include "data/table/CacheMaster.h"

#include <stdexcept>

template <class K, ICache<K> V>
CacheMaster<K, V>::CacheMaster(const char* fileName) : MasterTable(fileName) {}

template <class K, ICache<K> V>
CacheMaster<K, V>::~CacheMaster() = default;

template <class K, ICache<K> V>
std::vector<MasterTable::Column> CacheMaster<K, V>::Columns() const {
    std::vector<Column> columns;
    /* Default values are enough, as just the names and types of the fields are read. */
    const V record;
    ForEachField(record, [&columns]<class Field>(std::string_view name, const Field&) {
        columns.push_back({name, !std::is_integral_v<Field>});
    });
    return columns;
}

template <class K, ICache<K> V>
void CacheMaster<K, V>::Import(std::string_view json) {
    auto records = JsonParser::DecodeList<V>(json);
    Dictionary byKey;
    for (const V& record : records) {
        /* `emplace` does not overwrite, so a second row with the same key shows up here. Throwing
           before the swaps leaves the old contents whole. */
        if (!byKey.emplace(record.ToKey(), record).second)
            throw std::runtime_error("two rows have the key " + JsonParser::Encode(record.ToKey()));
    }
    m_Records.swap(records);
    m_KVRecords.swap(byKey);
    m_IsImported = true;
    /* Runs last, so that indexes are built from the new rows. */
    OnAfterImport();
}

template <class K, ICache<K> V>
std::vector<V> CacheMaster<K, V>::GetAllRecords() const {
    return m_Records;
}

template <class K, ICache<K> V>
bool CacheMaster<K, V>::HasRecord(const K& key) const {
    return m_KVRecords.contains(key);
}

template <class K, ICache<K> V>
std::optional<V> CacheMaster<K, V>::Find(const K& key) const {
    const auto found = m_KVRecords.find(key);
    if (found == m_KVRecords.end())
        return std::nullopt;
    return found->second;
}

template <class K, ICache<K> V>
std::optional<V> CacheMaster<K, V>::GetFirst() const {
    if (m_Records.empty())
        return std::nullopt;
    return m_Records.front();
}
