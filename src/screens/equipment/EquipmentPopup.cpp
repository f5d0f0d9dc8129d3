/*
 * Fills a modal list with the worn piece first, marked with a minus, and then the other pieces
 * that fit the slot, marked with a plus. Tapping the worn piece empties the slot at once, while
 * tapping another first goes through the owner's question. Both paths end in one method that
 * raises the equip callback and records the change. The owner gets the recorded action when the
 * popup closes.
 */
#include "screens/equipment/EquipmentPopup.h"

#include "engine/scene/Fields.h"
#include "ui/base/LockableControls.h"

REGISTER_COMPONENT(EquipmentPopup);

void EquipmentPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, btnEquipmentBase, scrMaterial, lblNoEquipment);
}

void EquipmentPopup::ShowEquipmentMaterial(UIView* parent, int64_t characterUId, DBMCharacter::CharacterKind kind,
                                           EquipSlot slot, const std::optional<DBMMaterial>& equipped,
                                           const std::vector<MaterialInfo>& materials,
                                           engine::Callback<DoneAction> onClose) {
    // An earlier showing may have left Modify here, which would then be reported for a visit that
    // changed nothing.
    doneAction = DoneAction::None;
    m_CharacterUId = characterUId;
    SetEquipMaterials(kind, slot, materials, equipped);
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}

void EquipmentPopup::SetEquipMaterials(DBMCharacter::CharacterKind kind, EquipSlot slot,
                                       const std::vector<MaterialInfo>& materials,
                                       const std::optional<DBMMaterial>& equipped) {
    using enum EquipmentButton::IconKind;
    RemoveRows(m_ListEquipmentButtons);
    if (equipped)
        AddEquipment(*equipped, Minus).onClick.Add(this, [this, slot] { Equip(0, slot); });
    for (const MaterialInfo& info : materials) {
        const DBMMaterial& material = info.m_material;
        // The worn piece already heads the list, so its id is skipped here and it is not offered
        // twice.
        const bool isWorn = equipped && equipped->material_id == material.material_id;
        // The click keeps its own copy of the entry, since the caller's list may be gone by the
        // time of the tap.
        if (!isWorn && material.IsEquipable(kind) && material.IsMatchSlot(slot))
            AddEquipment(material, Plus).onClick.Add(this, [this, info, slot] { Confirm(info, slot); });
    }
    scrMaterial->ToScrollTop();
    lblNoEquipment->GetObject().SetActive(materials.empty() && !equipped);
}

EquipmentButton& EquipmentPopup::AddEquipment(const DBMMaterial& material, EquipmentButton::IconKind kind) {
    EquipmentButton& button = AddRow(btnEquipmentBase, m_ListEquipmentButtons);
    button.SetMaterialInfo(material);
    button.SetIconKind(kind);
    return button;
}

void EquipmentPopup::Confirm(const MaterialInfo& info, EquipSlot slot) {
    // Put on at the yes, so that a game ended while the question closes keeps it; this popup closes after the question.
    const auto onOk = [this, id = info.m_material.material_id, slot] { PutOn(id, slot); };
    // An answer other than Ok leaves the popup open, so the player can pick another piece.
    const auto onAnswer = [this](EquipmentConfirmPopup::DoneAction answer) {
        if (answer == EquipmentConfirmPopup::DoneAction::Ok)
            Hide();
    };
    onConfirmEquip(info, {this, onOk}, {this, onAnswer});
}

// Leaves the closing to the caller: Equip hides at once, Confirm only after its question has
// closed.
void EquipmentPopup::PutOn(int materialId, EquipSlot slot) {
    onEquipMaterial(m_CharacterUId, materialId, slot);
    doneAction = DoneAction::Modify;
}

void EquipmentPopup::Equip(int materialId, EquipSlot slot) {
    PutOn(materialId, slot);
    Hide();
}
