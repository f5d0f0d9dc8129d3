/*
 * Keeps a copy of a material's info and draws its icon and count from it, tinted by whether it was
 * ever owned.
 */
#include "screens/material/MaterialButton.h"

#include "app/ResManager.h"
#include "engine/scene/ComponentType.h"

REGISTER_COMPONENT(MaterialButton);

void MaterialButton::SetMaterialInfo(const MaterialInfo& info) {
    m_MaterialInfo = info;
    m_PnlIcon->SetIconInfo(ResManager::GetMatIcon(info.m_material.icon_key), IconPanel::CountToLabel(info.HaveCount()));
    m_PnlIcon->icon()->SetTint(info.IsOwned() ? ColorOwned : ColorNever);
}
