#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

/// The model of a building on the map, which bounces as it comes and goes. It rests at scale 1.
class MapBuilding : public engine::Component {
public:
    void PlayBuildEffect() const;
    /// Ends at scale 0.
    void PlayScrapEffect(engine::Callback<> onComplete) const;
};
