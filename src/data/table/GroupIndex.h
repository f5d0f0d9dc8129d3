#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

/// The rows of a master table grouped by one of their fields, each group in a fixed order.
template <class V>
class GroupIndex {
public:
    /// Rows that `orderOf` ranks alike keep their order.
    template <class OrderOf>
    void Build(std::vector<V> rows, int V::* group, OrderOf orderOf) {
        std::ranges::stable_sort(rows, {}, orderOf);
        m_Groups.clear();
        for (const V& row : rows)
            m_Groups[row.*group].push_back(row);
    }

    /// Empty for a group without rows.
    const std::vector<V>& Find(int group) const {
        static const std::vector<V> NoRows;
        const auto found = m_Groups.find(group);
        return found == m_Groups.end() ? NoRows : found->second;
    }

private:
    std::unordered_map<int, std::vector<V>> m_Groups;
};
