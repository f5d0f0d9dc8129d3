#pragma once

#include "engine/core/Callback.h"

#include <utility>

/// What a popup's yes does to the game, held for one show and raised at the click of the yes, before the popup starts
/// to close. What the player confirmed is then done, and saved, at once, and a game that ends while the popup closes
/// keeps it; the close callback, after the popup has gone, only lets the picture and the flow follow.
template <class... Args>
class Decision {
public:
    /// For the next show; a show without one does nothing at its yes.
    void Hold(engine::Callback<Args...> onDecide) { m_OnDecide = std::move(onDecide); }
    /// Once a show: a second click during the close does nothing.
    void Raise(Args... args) { std::exchange(m_OnDecide, {})(std::forward<Args>(args)...); }

private:
    engine::Callback<Args...> m_OnDecide;
};
