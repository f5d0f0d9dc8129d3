#pragma once

#include "engine/core/Event.h"
#include "rules/player/IndustryInfo.h"
#include "rules/player/MaterialInfo.h"
#include "ui/base/ILocale.h"
#include "ui/base/Rows.h"
#include "ui/base/UIPanel.h"

class IndustryNodeButton;
class MaterialButton;
class NoticeTabButton;
class UIScrollRect;
class UISoundButton;
class UITabGroup;

/// The guild's two pages: the tree of industries, and the materials that can be sold. Its callbacks are given the world
/// position of the tapped button.
class GuildActionPanel : public UIPanel, public ILocale {
public:
    enum class ActionPage { Industry, Material };

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// A button whose industry is not in the list stays as it is.
    void SetIndustryInfos(const std::vector<IndustryInfo>& infos,
                          engine::Callback<engine::Vec3, const IndustryInfo&> onShowIndustry, bool isRefreshScroll);
    /// Lists those of which any are held.
    void SetMaterials(const std::vector<MaterialInfo>& infos,
                      engine::Callback<const MaterialInfo&, engine::Vec2> onSelect, bool isRefreshScroll);
    void SelectActionPage(ActionPage page);

    // About the industries last set.
    bool CanContractable() const { return m_CanContractable; }
    bool IsCraftContracted() const { return m_IsCraftContracted; }
    bool IsBuildContracted() const { return m_IsBuildContracted; }

    /// Shows the hint of the due step, if that is one of this panel's.
    void CheckTutorial();
    void ShowTutorial_PointIndustry();
    void ShowTutorial_SellMaterial();

    engine::Event<> onShowCraft;

protected:
    void OnCreated() override;

private:
    engine::Handle<UIScrollRect> scrIndustry;
    /// The tutorial points at the first.
    std::vector<engine::Handle<IndustryNodeButton>> m_IndustryButtons;
    engine::Handle<UIScrollRect> scrInventory;
    engine::Handle<MaterialButton> btnMaterialBase;
    engine::Handle<UITabGroup> tabAction;
    engine::Handle<NoticeTabButton> btnIndustry;
    engine::Handle<NoticeTabButton> btnMaterial;
    engine::Handle<UISoundButton> btnCraft;

    RowList<MaterialButton> m_MaterialButtonList;
    bool m_CanContractable = false;
    bool m_IsCraftContracted = false;
    bool m_IsBuildContracted = false;
};
