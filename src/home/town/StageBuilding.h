#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class NPCAction;

/// An industry's shop in the town. Its pivot is at its foot, and its shopkeepers are its direct children.
class StageBuilding : public engine::Component {
public:
    /// It grows out of the ground, and sinks back into it, on game time. A time of 0 acts at once.
    void Show(float fadeTime);
    void Hide(float fadeTime, engine::Callback<> onComplete) const;

    /// Puts lower things nearer to the camera, and finds the shopkeepers.
    void AdjustZOrder();
    /// A random shopkeeper, if there is any.
    NPCAction* PickupNPC() const;

    /// Its slot along the road.
    int BuildIndex = 0;

private:
    std::vector<engine::Handle<NPCAction>> m_NPCList;
};

/// The shop templates, each named "<industry>_<tier>".
struct StageBuildingDeck {
    void Bind(engine::Fields& fields);
    const StageBuilding* Find(std::string_view name) const;

    std::vector<engine::Handle<StageBuilding>> buildings;
};
