/*
 * Stores records in numbered places, with a map from key to place and a stack of freed places. A
 * deletion empties its place without moving the others, so the numbers in the map stay right.
 * Writes first try `Set`, and insert when the key is new. A load fills a second table and moves it
 * over this one.
 */
#pragma once

#include "app/JsonParser.h"
#include "data/table/CacheTable.h"

#include <stdexcept>

template <class K, ICache<K> V>
std::vector<V> CacheTable<K, V>::Records() const {
    std::vector<V> records;
    records.reserve(m_PlaceOfKey.size());
    /* Deleted records leave empty places behind, which are skipped. */
    for (const auto& place : m_Places) {
        if (place)
            records.push_back(*place);
    }
    return records;
}

template <class K, ICache<K> V>
bool CacheTable<K, V>::HasRecord(const K& key) const {
    return m_PlaceOfKey.contains(key);
}

template <class K, ICache<K> V>
std::optional<V> CacheTable<K, V>::Find(const K& key) const {
    const auto found = m_PlaceOfKey.find(key);
    if (found == m_PlaceOfKey.end())
        return std::nullopt;
    return m_Places[found->second];
}

template <class K, ICache<K> V>
std::optional<V> CacheTable<K, V>::GetFirst() const {
    for (const auto& place : m_Places) {
        if (place)
            return place;
    }
    return std::nullopt;
}

template <class K, ICache<K> V>
bool CacheTable<K, V>::Set(const V& value) {
    const auto found = m_PlaceOfKey.find(value.ToKey());
    if (found == m_PlaceOfKey.end())
        return false;
    /* The key is unchanged, so the map needs no update and the record keeps its position. */
    m_Places[found->second] = value;
    ++m_Changes;
    return true;
}

template <class K, ICache<K> V>
bool CacheTable<K, V>::SetOnlyUnique(const V& value) {
    if (RecordCount() != 1)
        return false;
    /* Emptying the table first lets the new record have a different key, which `Set` would refuse. */
    Drop().Upsert(value);
    return true;
}

template <class K, ICache<K> V>
void CacheTable<K, V>::Upsert(const V& value) {
    if (Set(value))
        return;
    size_t place = m_Places.size();
    if (m_FreePlaces.empty()) {
        m_Places.emplace_back();
    } else {
        /* With A, B, C in places 0, 1, 2, deleting A and then B leaves 0, 1 on the stack, so a new
           D takes place 1. */
        place = m_FreePlaces.back();
        m_FreePlaces.pop_back();
    }
    m_Places[place] = value;
    m_PlaceOfKey.emplace(value.ToKey(), place);
    ++m_Changes;
}

template <class K, ICache<K> V>
void CacheTable<K, V>::Append(const V& value) {
    if (Set(value))
        return;
    /* The size before the insertion is the index the new record will get. Freed places stay on the
       stack for a later `Upsert`. */
    m_PlaceOfKey.emplace(value.ToKey(), m_Places.size());
    m_Places.emplace_back(value);
    ++m_Changes;
}

template <class K, ICache<K> V>
bool CacheTable<K, V>::Delete(const V& value) {
    const auto found = m_PlaceOfKey.find(value.ToKey());
    if (found == m_PlaceOfKey.end())
        return false;
    m_Places[found->second].reset();
    /* The place has to be read before `erase`, which invalidates `found`. */
    m_FreePlaces.push_back(found->second);
    m_PlaceOfKey.erase(found);
    ++m_Changes;
    return true;
}

template <class K, ICache<K> V>
CacheTable<K, V>& CacheTable<K, V>::Drop() {
    /* The three containers describe each other and must be emptied together. `m_IsLoaded` stays as
       it was. */
    m_Places.clear();
    m_FreePlaces.clear();
    m_PlaceOfKey.clear();
    ++m_Changes;
    return *this;
}

template <class K, ICache<K> V>
std::string CacheTable<K, V>::Export() const {
    /* Empty places are not written, so a table loaded from this text has the same order without
       gaps. */
    return JsonParser::Encode(Records());
}

template <class K, ICache<K> V>
CacheTable<K, V>& CacheTable<K, V>::Load(std::optional<std::string_view> json) {
    if (!json)
        return *this;
    /* Filled aside, so that an exception leaves the present contents alone. */
    CacheTable loaded(m_FileName);
    for (const V& record : JsonParser::DecodeList<V>(*json)) {
        /* Has to be checked here, since `Upsert` would quietly replace the earlier record. */
        if (loaded.HasRecord(record.ToKey()))
            throw std::runtime_error(std::string(m_FileName) + " repeats the key " +
                                     JsonParser::Encode(record.ToKey()));
        loaded.Upsert(record);
    }
    loaded.m_IsLoaded = true;
    /* The move also overwrites the counter, so it is carried on from the old one: 41 becomes 42
       however many rows were read. */
    loaded.m_Changes = m_Changes + 1;
    return *this = std::move(loaded);
}
