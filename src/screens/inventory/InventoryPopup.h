#pragma once

#include "engine/core/Event.h"
#include "rules/player/IndustryInfo.h"
#include "rules/player/MaterialInfo.h"
#include "ui/base/UIBasePopup.h"

class IndustoryButton;
class MaterialButton;
class UIScrollRect;
class UISoundButton;
class UITabGroup;

/// The guild's collection book: every industry and every material, as silhouettes until the player has them.
class InventoryPopup : public UIBasePopup {
public:
    enum class KindIndex { Industry, Material, Count };

    /// The name in brackets above the description; empty when either text is.
    static std::string GetInventoryInfo(std::string_view nameKey, std::string_view infoKey);

    void Bind(engine::Fields& fields) override;
    void ShowInventory(UIView* parent, const std::vector<MaterialInfo>& materials,
                       const std::vector<IndustryInfo>& industries, engine::Callback<> onClose);

    // Both ask for a balloon, at a world position and an offset in canvas units.
    engine::Event<const std::string&, engine::Vec3, engine::Vec3> onShowInfo;
    engine::Event<const DBMMaterial&, engine::Vec3, engine::Vec3> onShowMaterialInfo;

protected:
    void OnFirstActive() override;

private:
    void SetMaterial(MaterialButton& button, const MaterialInfo& info);
    void SetIndustry(IndustoryButton& button, const IndustryInfo& info);
    void ShowKind(KindIndex kind);

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<MaterialButton> btnMaterialBase;
    engine::Handle<IndustoryButton> btnIndustoryBase;
    engine::Handle<UITabGroup> tabInventoryKind;
    engine::Handle<UIScrollRect> scrInventory;
    RowList<MaterialButton> m_ListMaterialButtons;
    RowList<IndustoryButton> m_ListIndustoryButtons;
};
