#pragma once

#include "engine/scene/Component.h"

/// An indicator in the world, directly below a character's object. It hides itself when it is created.
class InGameUIBase : public engine::Component {
public:
    bool IsVisible() const { return GetObject().IsActive(); }
    void SetIsVisible(bool isVisible) { GetObject().SetActive(isVisible); }
    /// Undoes the character's mirroring, so that it reads the right way round.
    void SetAbsoluteFlip();

protected:
    void OnCreated() override { SetIsVisible(false); }
};
