/*
 * Rebuilds a row of icon panels from a list of material infos, using a bound base panel as the
 * pattern.
 */
#include "screens/material/MaterialListPanel.h"

#include "app/AppDef.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "ui/panels/IconPanel.h"

REGISTER_COMPONENT(MaterialListPanel);

void MaterialListPanel::Bind(engine::Fields& fields) {
    BIND(pnlMaterialBase);
}

void MaterialListPanel::OnCreated() {
    // The base is only there for RebuildRows to work from, so it must not show as an entry itself.
    pnlMaterialBase->Hide();
}

void MaterialListPanel::SetMaterialInfos(const std::vector<MaterialInfo>& infos) {
    RebuildRows(pnlMaterialBase, m_IconPanelList, infos, [](IconPanel& panel, const MaterialInfo& info) {
        panel.SetIconInfo(ResManager::GetMatIcon(info.m_material.icon_key), AppDef::FormatDigit(info.HaveCount()));
    });
}
