#pragma once

#include "rules/world/DropMaterialInfo.h"
#include "ui/base/UIBasePopup.h"

class IconPanel;
class UIScrollRect;

/// Base of the popups that list materials which were found or earned.
class DropListPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

protected:
    /// One icon for each drop, from the top of `list`; `emptyMessage` shows when there are none.
    void SetDrops(const std::vector<DropMaterialInfo>& drops, UIScrollRect& list, engine::Component& emptyMessage);

private:
    engine::Handle<IconPanel> pnlMaterialBase;
    RowList<IconPanel> m_MaterialPanelList;
};
