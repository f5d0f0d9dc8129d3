/*
 * Adds the tab's looks to the base class's selection handling, taking the measures from the group
 * that holds the tab.
 */
#include "home/HomeTabButton.h"

#include "engine/scene/ComponentType.h"
#include "home/HomeTabGroup.h"

REGISTER_COMPONENT(HomeTabButton);

void HomeTabButton::Select(bool isSelectAction) {
    // Shown first, so that those who hear of the selection see the tab as it will be.
    ShowCaption(true);
    NoticeTabButton::Select(isSelectAction);
    TakeShape(true);
}

void HomeTabButton::Deselect() {
    NoticeTabButton::Deselect();
    ShowCaption(false);
    TakeShape(false);
}

void HomeTabButton::ShowCaption(bool isVisible) const {
    if (m_Caption)
        m_Caption->GetObject().SetActive(isVisible);
}

void HomeTabButton::TakeShape(bool isSelected) {
    const auto* group = dynamic_cast<HomeTabGroup*>(tabGroup());
    if (group && m_Icon && isSelected) {
        engine::Object& icon = m_Icon->GetObject();
        icon.SetAnchoredPosition(icon.AnchoredPosition() + engine::Vec2(0, group->IconRift()));
    }
    // Only the width changes: with the default measures a tab 20 high goes from 33 by 20 to 43 by
    // 20. Without a `HomeTabGroup` the width becomes 0.
    const float width = !group ? 0 : isSelected ? group->SelectWidth() : group->DeselectWidth();
    GetObject().SetSize({width, GetObject().Size().y});
}
