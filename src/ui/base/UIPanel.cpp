#include "ui/base/UIPanel.h"

#include "engine/scene/ComponentType.h"
#include "engine/widget/AlphaGroup.h"

REGISTER_COMPONENT(UIPanel);
REGISTER_COMPONENT(UIAlphaPanel);

float UIAlphaPanel::Alpha() const {
    const auto* group = Get<engine::AlphaGroup>();
    return group ? group->Alpha() : 1;
}

void UIAlphaPanel::SetAlpha(float alpha) {
    engine::AlphaGroup::Of(GetObject()).SetAlpha(alpha);
}
