#pragma once

#include <functional>
#include <utility>

/// Turns a three-way comparison into the "less" that sorted searches take.
template <typename T>
class TypeCompare {
public:
    using Comparison = std::function<int(const T&, const T&)>;

    explicit TypeCompare(Comparison compare) : comparison(std::move(compare)) {}

    int Compare(const T& x, const T& y) const { return comparison(x, y); }
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    Comparison comparison;
};
