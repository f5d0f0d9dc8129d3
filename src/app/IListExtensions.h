/*
 * Picks a random element of a list and tests whether an index lies within one.
 */
#pragma once

#include "engine/core/Random.h"

#include <iterator>
#include <stdexcept>

namespace IListExtensions {

/// A random element. Throws for an empty list.
template <typename List>
const auto& GetRandom(const List& list) {
    if (std::empty(list))
        throw std::runtime_error("cannot pick from an empty list");
    return std::begin(list)[engine::random::Range(0, static_cast<int>(std::size(list)))];
}

template <typename List>
bool IsDefinedAt(const List& list, int index) {
    // The signed size keeps the comparison with the int index free of unsigned conversion.
    return 0 <= index && index < std::ssize(list);
}

} // namespace IListExtensions
