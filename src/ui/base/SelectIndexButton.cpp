/*
 * Keeps the chosen state in a flag and mirrors it to an optional mark image.
 */
#include "ui/base/SelectIndexButton.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SelectIndexButton);

void SelectIndexButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BIND_OPTIONAL(imgSelect);
    BIND(m_TagIndex, m_IsSelected);
}

void SelectIndexButton::SetIsSelected(bool selected) {
    m_IsSelected = selected;
    if (imgSelect)
        imgSelect->SetEnabled(selected);
}

void SelectIndexButton::OnFirstActive() {
    UISoundButton::OnFirstActive();
    // Bind fills the flag without touching the image, so the two are matched here.
    SetIsSelected(m_IsSelected);
}
