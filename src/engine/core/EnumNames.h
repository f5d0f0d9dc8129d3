#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

inline constexpr int NamedEnumValues = 64;

/// The enumerator's name, cut from the compiler's description of this function; empty when `Enumerator` has none.
template <auto Enumerator>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Enumerator = "));
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":) ") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class Enum>
inline constexpr auto EnumeratorNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{EnumeratorName<static_cast<Enum>(I)>()...};
}(std::make_integer_sequence<int, NamedEnumValues>());

} // namespace detail

/// The name of a scoped enumeration's value from 0 to 63; empty for any other.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::NamedEnumValues ? detail::EnumeratorNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int i = 0; i < detail::NamedEnumValues && !name.empty(); ++i) {
        if (detail::EnumeratorNames<Enum>[i] == name)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace engine
