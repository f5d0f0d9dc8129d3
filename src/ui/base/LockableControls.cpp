/*
 * Adds locking to engine controls through one template: a control enters its controller's list at
 * first activation and leaves it when destroyed. The controller is optional, and Lock and Unlock
 * work without one.
 */
#include "ui/base/LockableControls.h"

#include "engine/scene/Fields.h"

template <class Control>
void LockableControl<Control>::Bind(engine::Fields& fields) {
    Control::Bind(fields);
    BIND_OPTIONAL(m_ReactionController);
}

template <class Control>
void LockableControl<Control>::Lock() {
    this->SetEnabled(false);
    m_IsLocked = true;
}

template <class Control>
void LockableControl<Control>::Unlock() {
    this->SetEnabled(true);
    m_IsLocked = false;
}

template <class Control>
void LockableControl<Control>::OnFirstActive() {
    Control::OnFirstActive();
    if (m_ReactionController)
        m_ReactionController->AddLocker(*this);
}

template <class Control>
void LockableControl<Control>::OnDestroyed() {
    Control::OnDestroyed();
    if (m_ReactionController)
        m_ReactionController->RemoveLocker(*this);
}

// The template's members are defined here and not in the header, so a control type without an
// instantiation in this list would fail to link.
template class LockableControl<engine::ScrollView>;
template class LockableControl<engine::Dropdown>;
template class LockableControl<engine::Toggle>;
template class LockableControl<engine::InputField>;
template class LockableControl<engine::Slider>;

REGISTER_COMPONENT(UIScrollRect);
REGISTER_COMPONENT(UIDropDown);
REGISTER_COMPONENT(UIToggle);
REGISTER_COMPONENT(UIInputField);
REGISTER_COMPONENT(UISlider);
