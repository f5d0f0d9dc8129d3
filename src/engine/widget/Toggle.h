#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// A check box: each click turns it over, and its mark shows while it is on.
class Toggle : public Component, public IClickHandler {
public:
    void Bind(Fields& fields) override;

    bool IsOn() const { return m_IsOn; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent&) override { SetOn(!m_IsOn); }

    Event<bool> onValueChanged;

protected:
    void OnCreated() override { m_Mark->SetActive(m_IsOn); }

private:
    Handle<Object> m_Mark;
    bool m_IsOn = false;
};

} // namespace engine
