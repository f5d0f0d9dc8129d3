#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Errors.h"

#include <algorithm>
#include <vector>

namespace engine {

/// A list of owned listeners. Raising it calls those that were listening at that moment, in the order they were
/// added; an error ends only the listener that threw it.
template <class... Args>
class Event {
public:
    template <class Owner, class Function>
    void Add(Owner* owner, Function listener) {
        Add(Callback<Args...>(owner, std::move(listener)));
    }

    void Add(Callback<Args...> listener) {
        std::erase_if(m_Listeners, [](const auto& each) { return !each; });
        m_Listeners.push_back(std::move(listener));
    }

    void Remove(const Tracked* owner) {
        std::erase_if(m_Listeners, [owner](const auto& each) { return each.IsOwnedBy(owner); });
    }

    void Clear() { m_Listeners.clear(); }

    /// Whether some listener whose owner lives, other than `besides`, would be called.
    bool IsHeard(const Tracked* besides = nullptr) const {
        return std::ranges::any_of(
            m_Listeners, [besides](const auto& each) { return each && !(besides && each.IsOwnedBy(besides)); });
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(m_Listeners))
            Guarded([&] { listener(args...); });
    }

private:
    std::vector<Callback<Args...>> m_Listeners;
};

} // namespace engine
