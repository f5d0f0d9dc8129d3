#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The value of something that has to exist. Throws `message` when it does not.
template <typename T>
T Require(std::optional<T> found, const std::string& message) {
    if (!found)
        throw std::runtime_error(message);
    return *std::move(found);
}

/// The same, with the id that was looked for appended to the message.
template <typename T>
T Require(std::optional<T> found, const char* message, int64_t id) {
    if (!found)
        throw std::runtime_error(message + std::to_string(id));
    return *std::move(found);
}

/// Indexes records by one of their fields.
template <typename Records, typename Record>
std::map<int, Record> ToKeyValue(const Records& records, int Record::* key) {
    std::map<int, Record> keyValue;
    for (const Record& record : records)
        keyValue.insert_or_assign(record.*key, record);
    return keyValue;
}

template <typename Value>
std::optional<Value> FindValue(const std::map<int, Value>& keyValue, int key) {
    const auto entry = keyValue.find(key);
    return entry != keyValue.end() ? std::optional(entry->second) : std::nullopt;
}

/// The items in ascending order of `key`; equal ones keep their order.
template <typename Item, typename Key>
std::vector<Item> OrderBy(std::vector<Item> items, Key key) {
    std::ranges::stable_sort(items, {}, key);
    return items;
}

/// The items that pass `test`, in their order.
template <typename Item, typename Test>
std::vector<Item> Where(std::vector<Item> items, Test test) {
    std::erase_if(items, std::not_fn(test));
    return items;
}
