/*
 * Extends the base button's enable step, which Redraw runs, so that a bound icon can be tinted
 * along with the material flag.
 */
#include "ui/base/IconPanelButton.h"

#include "app/AppDef.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(IconPanelButton);

void IconPanelButton::Bind(engine::Fields& fields) {
    UISoundButton::Bind(fields);
    BIND(m_PnlIcon, IsChangeIconEnable);
}

void IconPanelButton::ChangeEnable(bool enable) {
    UISoundButton::ChangeEnable(enable);
    if (IsChangeIconEnable && m_Icon)
        m_Icon->SetTint(enable ? AppDef::UIColorNormal : AppDef::UIColorLocked);
}
