/*
 * Lists industries and materials in one scroll view, with a tab for each kind. ShowInventory
 * builds the buttons of both kinds, and ShowKind then shows one kind and hides the other. A tap on
 * an owned entry raises an event with the data and position for a balloon, which the popup leaves
 * to its listeners.
 */
#include "screens/inventory/InventoryPopup.h"

#include "engine/scene/Fields.h"
#include "screens/hint/HintPopup.h"
#include "screens/inventory/IndustoryButton.h"
#include "screens/material/MaterialButton.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UITabGroup.h"

namespace {

constexpr engine::Vec3 OffsetShowInfo{0, 4.5f, 0};

} // namespace

REGISTER_COMPONENT(InventoryPopup);

std::string InventoryPopup::GetInventoryInfo(std::string_view nameKey, std::string_view infoKey) {
    return HintPopup::FormatNameAndInfo(nameKey, infoKey);
}

void InventoryPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, btnMaterialBase, btnIndustoryBase, tabInventoryKind, scrInventory);
}

void InventoryPopup::OnFirstActive() {
    HideOnClick(btnClose);
    // The tab index is cast straight to KindIndex, so the tabs must stand in the order of the
    // enum: 0 for industries, 1 for materials.
    tabInventoryKind->onSelect.Add(this, [this](UITabGroup&, int index) { ShowKind(KindIndex(index)); });
}

void InventoryPopup::ShowInventory(UIView* parent, const std::vector<MaterialInfo>& materials,
                                   const std::vector<IndustryInfo>& industries, engine::Callback<> onClose) {
    // Both lists are built up front, so that changing tabs only switches visibility.
    RebuildRows(btnMaterialBase, m_ListMaterialButtons, materials, std::bind_front(&InventoryPopup::SetMaterial, this));
    RebuildRows(btnIndustoryBase, m_ListIndustoryButtons, industries,
                std::bind_front(&InventoryPopup::SetIndustry, this));
    tabInventoryKind->SelectTab(int(KindIndex::Industry), false);
    // Called directly, so the first view does not depend on SelectTab raising onSelect.
    ShowKind(KindIndex::Industry);
    ShowModal(parent, {this, [onClose] { onClose(); }});
}

void InventoryPopup::SetMaterial(MaterialButton& button, const MaterialInfo& info) {
    button.GetObject().SetName(info.m_material.icon_key);
    button.SetMaterialInfo(info);
    button.SetIsInteractable(info.IsOwned());
    // The handler keeps its own copy of the material, because the caller's list need not outlive
    // this call.
    button.onClick.Add(this, [this, material = info.m_material](UIReactor& tapped) {
        onShowMaterialInfo.Raise(material, tapped.GetObject().Position(), OffsetShowInfo);
    });
}

void InventoryPopup::SetIndustry(IndustoryButton& button, const IndustryInfo& info) {
    button.GetObject().SetName(info.m_industry.icon_key);
    button.SetIndustoryInfo(info);
    button.SetIsInteractable(info.IsContracted());
    // Only the keys are kept with the industry; the text is looked up at the tap and so follows a
    // change of language.
    button.onClick.Add(this, [this, industry = info.m_industry](UIReactor& tapped) {
        onShowInfo.Raise(GetInventoryInfo(industry.name_key, industry.info_key), tapped.GetObject().Position(),
                         OffsetShowInfo);
    });
}

void InventoryPopup::ShowKind(KindIndex kind) {
    for (MaterialButton* button : m_ListMaterialButtons)
        button->SetIsVisible(kind == KindIndex::Material);
    for (IndustoryButton* button : m_ListIndustoryButtons)
        button->SetIsVisible(kind == KindIndex::Industry);
    // The kinds share one scroll position, which would otherwise carry over to a list of another
    // length.
    scrInventory->ToScrollTop();
}
