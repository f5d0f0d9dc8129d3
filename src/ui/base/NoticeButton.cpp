/*
 * Forwards badge visibility to an optional image, and makes the two button variants available to
 * the linker and the engine.
 */
#include "ui/base/NoticeButton.h"

#include "engine/scene/Fields.h"

template <class Button>
void WithNotice<Button>::Bind(engine::Fields& fields) {
    Button::Bind(fields);
    BIND_OPTIONAL(m_NoticeIcon);
}

template <class Button>
void WithNotice<Button>::SetIsNoticeVisible(bool visible) {
    if (m_NoticeIcon)
        m_NoticeIcon->GetObject().SetActive(visible);
}

// A new base button needs its own line here, because the member definitions are not in the header.
template class WithNotice<UISoundButton>;
template class WithNotice<UITabButton>;

REGISTER_COMPONENT(NoticeButton);
REGISTER_COMPONENT(NoticeTabButton);
