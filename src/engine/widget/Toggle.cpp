/*
 * Makes the check box known to the engine, binds its two fields, and passes a change on to the
 * mark and the listeners.
 */
#include "engine/widget/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Bind(Fields& fields) {
    fields.Bind("mark", m_Mark);
    fields.Bind("isOn", m_IsOn);
}

void Toggle::SetOn(bool on) {
    // Stored first, so a listener that sets the same value again stops here.
    if (std::exchange(m_IsOn, on) == on)
        return;
    m_Mark->SetActive(on);
    onValueChanged.Raise(on);
}

} // namespace engine
