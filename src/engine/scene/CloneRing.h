#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

/// Copies of one template, made at once and handed out in turn, so that showing one creates nothing; a copy still in
/// use is taken over. `T` is an object or a component on the template. A ring without a template, or whose copy of
/// that turn is gone, hands out nothing, and the caller shows nothing.
template <class T>
class CloneRing {
public:
    /// Drops the copies made before. Without a template the ring stays empty; with one, the template is made inactive
    /// and `count` copies of it are put under `parent`, inactive, at `position` with scale one.
    void Fill(T* original, Object& parent, int count, Vec3 position = Vec3(0)) {
        Clear();
        if (!original)
            return;
        ObjectOf(*original).SetActive(false);
        for (int i = 0; i < count; ++i) {
            T& copy = CloneOf(*original, parent);
            ObjectOf(copy).SetLocalPosition(position);
            ObjectOf(copy).SetLocalScale(Vec3(1));
            m_Copies.emplace_back(&copy);
        }
    }

    /// Destroys the copies that are left.
    void Clear() {
        for (const Handle<T>& copy : std::exchange(m_Copies, {}))
            if (copy)
                ObjectOf(*copy).Destroy();
        m_Index = 0;
    }

    /// The copy whose turn it is, if there is one; the turn moves on either way.
    T* Next() {
        if (m_Copies.empty())
            return nullptr;
        return m_Copies[std::exchange(m_Index, (m_Index + 1) % m_Copies.size())].Get();
    }

    /// In the order of their turns, from the first; a copy that is gone is empty.
    const std::vector<Handle<T>>& Copies() const { return m_Copies; }
    /// Of the copy that `Next` hands out.
    size_t Index() const { return m_Index; }

private:
    static Object& ObjectOf(T& item) {
        if constexpr (std::is_same_v<T, Object>)
            return item;
        else
            return item.GetObject();
    }

    static T& CloneOf(const T& original, Object& parent) {
        if constexpr (std::is_same_v<T, Object>)
            return original.Clone(&parent);
        else
            return Clone(original, &parent);
    }

    std::vector<Handle<T>> m_Copies;
    size_t m_Index = 0;
};

} // namespace engine
