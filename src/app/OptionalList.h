#pragma once

#include <vector>

/// A list that may be missing altogether, which JSON spells `null`. A missing list reads as an empty one, so only
/// code that cares about the difference has to ask. It exists once it is given contents or told to `Create` itself.
template <class T>
class OptionalList : public std::vector<T> {
public:
    OptionalList() = default;
    OptionalList(std::vector<T> elements) : std::vector<T>(std::move(elements)), m_IsCreated(true) {}
    OptionalList(std::initializer_list<T> elements) : std::vector<T>(elements), m_IsCreated(true) {}

    bool IsMissing() const { return !m_IsCreated && this->empty(); }
    void Create() { m_IsCreated = true; }

private:
    bool m_IsCreated = false;
};
