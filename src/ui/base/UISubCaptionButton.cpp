#include "ui/base/UISubCaptionButton.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UISubCaptionButton);

void UISubCaptionButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BIND(m_SubCaption);
}
