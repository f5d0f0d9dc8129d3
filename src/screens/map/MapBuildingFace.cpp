/*
 * Draws the part that building buttons and panels share: a cloned model, then a lock or the cost
 * with the materials. `BindFace` must run first, and `ShowFace` can be called again with another
 * building, as it replaces the old model and rows.
 */
#include "screens/map/MapBuildingFace.h"

#include "app/AppDef.h"
#include "app/FormatText.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"
#include "screens/map/AmountColor.h"
#include "ui/panels/CaptionLabelPanel.h"
#include "ui/panels/IconPanel.h"

#include <span>

void MapBuildingFace::BindFace(engine::Fields& fields) {
    BIND(pnlCost, imgLock, pnlMaterialBase);
}

void MapBuildingFace::ShowFace(engine::Object& card, const MapBuildInfo& info, int cost, bool showsNeeds) {
    m_BuildInfo = info;
    // The clone of the previous building is removed first, or the two models would stand in the
    // same card.
    if (engine::Object* old = std::exchange(m_Model, nullptr))
        old->Destroy();
    if (const engine::Object* model = ResManager::GetMapBuilding(info.m_build.prefab_key)) {
        m_Model = &model->Clone(&card);
        m_Model->MoveToBack();
    }

    imgLock->GetObject().SetActive(!info.isUnlocked);
    pnlCost->SetIsVisible(info.isUnlocked);
    pnlCost->label()->SetText(FormatText(AppDef::FormatNumber, cost));

    // For a locked building, or one shown without needs, the span has length 0, so the rows are
    // still rebuilt and none of an earlier building's materials remain.
    const std::span needs(info.materialInfos.data(), info.isUnlocked && showsNeeds ? info.materialInfos.size() : 0);
    RebuildRows(pnlMaterialBase, m_MaterialPanelList, needs, [](IconPanel& panel, const MapBuildMaterialInfo& need) {
        panel.SetIconInfo(ResManager::GetMatIcon(need.m_material.icon_key),
                          FormatText(AppDef::FormatNumber, need.needCount));
        ColorAmount(*panel.caption(), need.IsEnough());
    });
}
