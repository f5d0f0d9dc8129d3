#pragma once

#include "engine/scene/Component.h"

/// Gives a component the visibility switch of all interface elements: its object's own active flag. Setting it runs no
/// transition, lock or event.
template <class Base = engine::Component>
class UIComponent : public Base {
public:
    bool IsVisible() const { return this->GetObject().IsActive(); }
    void SetIsVisible(bool visible) { this->GetObject().SetActive(visible); }
};
