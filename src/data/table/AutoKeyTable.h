#pragma once

#include "data/table/CacheTable.h"

#include <limits>
#include <stdexcept>

/// A player table that hands out its own keys, from 1. The counter is saved beside the rows and no deletion lowers
/// it, so a key is never used twice.
template <class K, ICache<K> V>
class AutoKeyTable : public CacheTable<K, V> {
public:
    K NextKey() {
        if (m_Autoincrement_key == std::numeric_limits<K>::max())
            throw std::runtime_error(std::string(this->TableFileName()) + " has run out of keys");
        return ++m_Autoincrement_key;
    }

    /// The last key handed out.
    K NowKey() const { return m_Autoincrement_key; }

    /// Makes sure that `key` is never handed out.
    void ReserveKey(K key) {
        if (key > m_Autoincrement_key)
            m_Autoincrement_key = key;
    }

    /// Sets the counter to a saved value, raised to the highest stored key if it lags behind.
    void RestoreKey(K key) {
        m_Autoincrement_key = 0;
        ReserveKey(key);
        for (const V& record : this->Records())
            ReserveKey(record.ToKey());
    }

    /// Loads the rows and restores the counter.
    AutoKeyTable& Load(K key, std::optional<std::string_view> json) {
        Load(json);
        RestoreKey(key);
        return *this;
    }
    using CacheTable<K, V>::Load;

protected:
    explicit AutoKeyTable(std::string_view fileName) : CacheTable<K, V>(fileName) {}

private:
    K m_Autoincrement_key = 0;
};
