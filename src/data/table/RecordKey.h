#pragma once

#include "app/RecordFields.h"

#include <concepts>

/// Names the key of a record: its type (an integer or a key record), then the fields it is made of.
#define RECORD_KEY(Type, ...)                                                                                          \
    Type ToKey() const {                                                                                               \
        return Type{__VA_ARGS__};                                                                                      \
    }                                                                                                                  \
    bool IsEqualKey(const Type& key) const {                                                                           \
        return ToKey() == key;                                                                                         \
    }

/// A record that a table can hold under keys of type K.
template <class V, class K>
concept ICache = JsonRecord<V> && std::copyable<V> && requires(const V& record) {
    { record.ToKey() } -> std::same_as<K>;
};

struct KeyHash {
    size_t operator()(int64_t key) const { return static_cast<size_t>(key); }

    template <JsonRecord Key>
    size_t operator()(const Key& key) const {
        constexpr size_t Prime = 1000003;
        size_t hash = 0;
        key.VisitFields([&hash](auto... parts) { ((hash = hash * Prime + static_cast<size_t>(parts)), ...); });
        return hash;
    }
};
