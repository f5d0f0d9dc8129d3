#pragma once

#include "rules/player/MaterialInfo.h"
#include "screens/equipment/EquipmentButton.h"
#include "screens/equipment/EquipmentConfirmPopup.h"

class UIScrollRect;

/// Offers the equipment that fits one slot of one character, headed by what the slot holds. A change closes it.
class EquipmentPopup : public UIBasePopup {
public:
    enum class DoneAction { None, Modify };
    using EquipSlot = DBTCharacter::EquipSlot;

    void Bind(engine::Fields& fields) override;
    /// `materials` is all the equipment that the player holds; the popup picks what fits.
    void ShowEquipmentMaterial(UIView* parent, int64_t characterUId, DBMCharacter::CharacterKind kind, EquipSlot slot,
                               const std::optional<DBMMaterial>& equipped, const std::vector<MaterialInfo>& materials,
                               engine::Callback<DoneAction> onClose);

    /// With the character's uid, the material or 0 to empty the slot, and the slot.
    engine::Callback<int64_t, int, EquipSlot> onEquipMaterial;
    /// Asks whether to put it on: the first callback is raised at the yes, the second once the question has closed.
    engine::Callback<const MaterialInfo&, engine::Callback<>, engine::Callback<EquipmentConfirmPopup::DoneAction>>
        onConfirmEquip;

protected:
    void OnFirstActive() override { HideOnClick(btnClose); }

private:
    void SetEquipMaterials(DBMCharacter::CharacterKind kind, EquipSlot slot, const std::vector<MaterialInfo>& materials,
                           const std::optional<DBMMaterial>& equipped);
    EquipmentButton& AddEquipment(const DBMMaterial& material, EquipmentButton::IconKind kind);
    void Confirm(const MaterialInfo& info, EquipSlot slot);
    void PutOn(int materialId, EquipSlot slot);
    /// Puts on, and closes.
    void Equip(int materialId, EquipSlot slot);

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<EquipmentButton> btnEquipmentBase;
    engine::Handle<UIScrollRect> scrMaterial;
    engine::Handle<engine::Text> lblNoEquipment;
    RowList<EquipmentButton> m_ListEquipmentButtons;
    DoneAction doneAction = DoneAction::None;
    int64_t m_CharacterUId = 0;
};
