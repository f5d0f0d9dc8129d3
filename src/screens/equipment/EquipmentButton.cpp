/*
 * Shows the icon of a material and one of two marks. The two setters are independent, so a button
 * that gets a new material keeps its mark until `SetIconKind` is called.
 */
#include "screens/equipment/EquipmentButton.h"

#include "app/ResManager.h"
#include "data/master/DBMMaterial.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(EquipmentButton);

void EquipmentButton::Bind(engine::Fields& fields) {
    IconPanelButton::Bind(fields);
    BIND(imgPlus, imgMinus);
}

void EquipmentButton::SetMaterialInfo(const DBMMaterial& material) {
    m_PnlIcon->Show();
    m_PnlIcon->SetIconInfo(ResManager::GetMatIcon(material.icon_key));
}

void EquipmentButton::SetIconKind(IconKind kind) {
    // Both marks are set on each call, so the previous one disappears when the kind changes.
    imgPlus->GetObject().SetActive(kind == IconKind::Plus);
    imgMinus->GetObject().SetActive(kind == IconKind::Minus);
}
