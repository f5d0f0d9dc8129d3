/*
 * Fills one icon row for each drop, scrolls the given list to its top and switches the empty
 * message. Opening the popup is left to the derived classes.
 */
#include "screens/reward/DropListPopup.h"

#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "ui/base/LockableControls.h"
#include "ui/panels/IconPanel.h"

void DropListPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(pnlMaterialBase);
}

void DropListPopup::SetDrops(const std::vector<DropMaterialInfo>& drops, UIScrollRect& list,
                             engine::Component& emptyMessage) {
    RebuildRows(pnlMaterialBase, m_MaterialPanelList, drops, [](IconPanel& row, const DropMaterialInfo& drop) {
        row.SetIconInfo(ResManager::GetMatIcon(drop.m_material.icon_key), drop.count, IconPanel::NoRarity);
    });
    list.ToScrollTop();
    // Set both ways on each call, so the message of an earlier empty list goes away once there are
    // drops.
    emptyMessage.GetObject().SetActive(drops.empty());
}
