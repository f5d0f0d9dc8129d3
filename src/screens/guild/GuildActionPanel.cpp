/*
 * Switches between the industry tree and the stock of materials, and fills both from the lists it
 * is given. The industry buttons come from the scene's fields and are matched to the data by id,
 * whereas the material rows are built anew from a base row. Filling the tree also gathers three
 * flags about what is contracted or could be. A page change ends in the tutorial check, which
 * points at a tab while the needed page is hidden and otherwise gives that page's own hint.
 */
#include "screens/guild/GuildActionPanel.h"

#include "engine/scene/Fields.h"
#include "engine/widget/LayoutQueue.h"
#include "screens/guild/IndustryNodeButton.h"
#include "screens/material/MaterialButton.h"
#include "screens/tutorial/TutorialManager.h"
#include "ui/base/LockableControls.h"
#include "ui/base/NoticeButton.h"
#include "ui/base/UITabGroup.h"

namespace {

/// Right of a tab's caption, with the hand beside the tab: from above it would hide the status panel's words.
constexpr engine::Vec3 TutoOffsetTab{22, 0, 0};
constexpr engine::Vec3 TutoOffsetIndustryButton{10, 0, 0};

// The flush has to come before the position is read, or the hand could point at where the target
// was before the layout.
void PointAt(const engine::Component& target, engine::Vec3 offset, ArrowDir direction) {
    // The page may have been shown only just now.
    engine::layout::Flush();
    TutorialManager::Instance().ShowPointer(target.GetObject().Position(), offset, direction);
}

} // namespace

REGISTER_COMPONENT(GuildActionPanel);

void GuildActionPanel::Bind(engine::Fields& fields) {
    BIND(scrIndustry, m_IndustryButtons, scrInventory, btnMaterialBase, tabAction, btnIndustry, btnMaterial, btnCraft);
}

void GuildActionPanel::OnCreated() {
    // The index is cast straight to the enum, so the tabs must stand in its order: 0 is Industry,
    // 1 is Material.
    tabAction->onSelect.Add(this, [this](UITabGroup&, int index) { SelectActionPage(ActionPage(index)); });
    btnCraft->onClick.Add(this, [this] { onShowCraft.Raise(); });
    // The base is only the pattern for the rows, so it is not shown itself.
    btnMaterialBase->SetIsVisible(false);
}

void GuildActionPanel::OnChangeLanguage(AppRes::Language language) {
    for (IndustryNodeButton* button : m_IndustryButtons)
        button->OnChangeLanguage(language);
}

void GuildActionPanel::SetIndustryInfos(const std::vector<IndustryInfo>& infos,
                                        engine::Callback<engine::Vec3, const IndustryInfo&> onShowIndustry,
                                        bool isRefreshScroll) {
    if (m_IndustryButtons.empty())
        return;
    // The loop only ORs into these flags, so without the reset a true from an earlier list would
    // stick.
    m_CanContractable = m_IsCraftContracted = m_IsBuildContracted = false;
    for (IndustryNodeButton* button : m_IndustryButtons) {
        const auto info = std::ranges::find(infos, button->IndustryId(),
                                            [](const IndustryInfo& each) { return each.m_industry.industry_id; });
        if (info == infos.end())
            continue;
        button->SetIndustryInfo(*info);
        // The buttons outlive a refresh. Without the clearing, a button set three times would
        // report one tap three times, twice with outdated info.
        button->onClick.Clear();
        button->onClick.Add(this, [onShowIndustry, info = *info](UIReactor& tapped) {
            onShowIndustry(tapped.GetObject().Position(), info);
        });

        // A contracted industry counts by its kind, and one without a contract counts only if it
        // is unlocked. An industry in the list that has no button here affects none of the flags.
        if (info->IsContracted()) {
            m_IsCraftContracted |= info->m_industry.IsCraftingKind();
            m_IsBuildContracted |= info->m_industry.IsBuildingKind();
        } else {
            m_CanContractable |= info->IsUnlocked();
        }
    }
    if (isRefreshScroll)
        scrIndustry->ToScrollTop();
}

void GuildActionPanel::SetMaterials(const std::vector<MaterialInfo>& infos,
                                    engine::Callback<const MaterialInfo&, engine::Vec2> onSelect,
                                    bool isRefreshScroll) {
    RemoveRows(m_MaterialButtonList);
    for (const MaterialInfo& info : infos) {
        if (info.HaveCount() <= 0)
            continue;
        MaterialButton& button = AddRow(btnMaterialBase, m_MaterialButtonList);
        button.GetObject().SetName(info.m_material.icon_key);
        button.SetMaterialInfo(info);
        button.onClick.Add(this,
                           [onSelect, info](UIReactor& tapped) { onSelect(info, tapped.GetObject().Position()); });
    }
    if (isRefreshScroll)
        scrInventory->ToScrollTop();
}

void GuildActionPanel::SelectActionPage(ActionPage page) {
    // Visibility is settled before the tutorial check, because the hints choose their target by
    // which page is visible.
    scrIndustry->SetIsVisible(page == ActionPage::Industry);
    scrInventory->SetIsVisible(page == ActionPage::Material);
    CheckTutorial();
}

void GuildActionPanel::CheckTutorial() {
    const TutorialStep step = TutorialManager::Instance().NowNeedStep();
    // Both steps lead to an industry button, so they share one hint.
    if (step == TutorialStep::Tuto_Guild02 || step == TutorialStep::Tuto_Guild04)
        ShowTutorial_PointIndustry();
    else if (step == TutorialStep::Tuto_Guild03)
        ShowTutorial_SellMaterial();
}

void GuildActionPanel::ShowTutorial_PointIndustry() {
    if (!scrIndustry->IsVisible())
        return PointAt(*btnIndustry, TutoOffsetTab, ArrowDir::Left);
    if (m_IndustryButtons.empty())
        return;
    // Scrolled first, so that the first button is at its resting place when PointAt reads its
    // position.
    scrIndustry->ToScrollTop();
    PointAt(*m_IndustryButtons.front(), TutoOffsetIndustryButton, ArrowDir::Left);
}

void GuildActionPanel::ShowTutorial_SellMaterial() {
    if (!scrInventory->IsVisible())
        return PointAt(*btnMaterial, TutoOffsetTab, ArrowDir::Left);
    // The hand may still point at the tab from the call made while this page was hidden, so it
    // goes before the explanation comes.
    TutorialManager::Instance().Hide();
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Guild03, TutorialInfo::VAlign::Bottom);
}
