/*
 * Fills the panel of one recipe and keeps its figures in step with the chosen count.
 * SetInvestmentInfo stores a copy of the recipe, and ShowCount, ShowLock and the button handlers
 * all work from that copy. A change in the selector leads to ShowCount, which rewrites the texts
 * that depend on the count. Tints, button states and the lock are settled once per call of
 * SetInvestmentInfo.
 */
#include "screens/guild/InvestmentPanel.h"

#include "app/AppDef.h"
#include "app/AppRes.h"
#include "app/ResManager.h"
#include "engine/scene/Fields.h"
#include "ui/base/CountSelector.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/HintPanel.h"
#include "ui/panels/IconPanel.h"

namespace {

// Holding exactly the needed amount counts as enough.
engine::Color SupplyColor(int64_t held, int64_t needed) {
    return held < needed ? AppDef::UIColorNG : AppDef::UIColorOK;
}

} // namespace

REGISTER_COMPONENT(InvestmentPanel);

// Takes the smallest of all the bounds. With 9990 held, 1000 gold at a cost of 300, and 12 of an
// ingredient that needs 5, the bounds are 9, 3 and 2, so the result is 2.
int InvestmentPanel::MaxCraftCount(int64_t gold, const InvestmentInfo& recipe) {
    int64_t most = std::min<int64_t>(CraftLimit, int64_t{HaveLimit} - recipe.HaveCount());
    // A cost or need of 0 sets no bound, and skipping it avoids a division by zero.
    if (recipe.m_material.cost >= 1)
        most = std::min(most, gold / recipe.m_material.cost);
    for (const CraftSourceInfo& source : recipe.sources) {
        if (source.need >= 1)
            most = std::min<int64_t>(most, source.count / source.need);
    }
    // The result is raised to the minimum even when nothing can be crafted, so it does not prove
    // that a craft is possible. SetInvestmentInfo tests that separately.
    return int(std::max<int64_t>(most, CountSelector::MinCount));
}

void InvestmentPanel::Bind(engine::Fields& fields) {
    BIND(pnlMaterialDest, pnlMaterialSrcBase, btnCraft, btnInfo, lblCost, lblGp, imgMatIcon, lblHaves, imgLock,
         pnlUnlockHint, order, countSelector, lblCraft);
}

void InvestmentPanel::OnCreated() {
    countSelector->onChange.Add(this, &InvestmentPanel::ShowCount);
}

void InvestmentPanel::SetInvestmentInfo(int64_t gold, const InvestmentInfo& recipe,
                                        engine::Callback<const MaterialInfo&, engine::Vec3> onInfo,
                                        engine::Callback<const InvestmentInfo&, int> onCraft) {
    // Must come before ShowCount and ShowLock, which take the recipe from here.
    m_InvestmentInfo = recipe;
    const DBMMaterial& product = recipe.m_material;
    const engine::Sprite productIcon = ResManager::GetMatIcon(product.icon_key);
    pnlMaterialDest->SetIconInfo(productIcon);
    imgMatIcon->SetSprite(productIcon);
    lblHaves->SetText(FormatText(AppDef::FormatNumber, recipe.HaveCount()));
    // Row i shows sources[i], and ShowCount relies on that pairing. The tint is judged for a
    // single piece; it also holds for larger counts, because MaxCraftCount keeps the total need
    // within what is held.
    RebuildRows(pnlMaterialSrcBase, m_SrcMaterialPanelList, recipe.sources,
                [](IconPanel& panel, const CraftSourceInfo& source) {
                    panel.SetIconInfo(ResManager::GetMatIcon(source.material.icon_key));
                    panel.caption()->SetTint(SupplyColor(source.count, source.need));
                });

    const bool isCraftable = gold >= product.cost && recipe.CanCraft() && recipe.HaveCount() < HaveLimit;
    // When crafting is impossible the range shrinks to the minimum alone, so the panel still shows
    // the price of the smallest craft.
    countSelector->Reset(CountSelector::MinCount, isCraftable ? MaxCraftCount(gold, recipe) : CountSelector::MinCount);
    ShowCount(countSelector->Count());
    lblCost->SetTint(SupplyColor(gold, product.cost));

    // The panel can be filled more than once; without clearing, a tap would also run the handlers
    // of earlier calls.
    btnInfo->onClick.Clear();
    btnInfo->onClick.Add(
        this, [this, onInfo] { onInfo(m_InvestmentInfo.ToMaterialInfo(), btnInfo->GetObject().Position()); });
    btnInfo->SetIsInteractable(recipe.IsUnlocked());
    btnCraft->onClick.Clear();
    // The count is read at the moment of the tap, not when the handler is added.
    btnCraft->onClick.Add(this, [this, onCraft] { onCraft(m_InvestmentInfo, countSelector->Count()); });
    btnCraft->SetIsInteractable(isCraftable);
    ShowLock();
}

// Multiplies cost, gp and needs by the count. For 3 pieces at a cost of 200, with 10 held of an
// ingredient that needs 2, it shows a cost of 600 and 10 against 6.
void InvestmentPanel::ShowCount(int count) {
    const DBMMaterial& product = m_InvestmentInfo.m_material;
    const int64_t pieces = count;
    lblCraft->SetText(FormatText(AppDef::FormatCount, pieces));
    lblCost->SetText(AppDef::FormatDigit(pieces * product.cost));
    lblGp->SetText(FormatText(AppDef::FormatNumber, pieces * product.craft_gp));
    for (size_t i = 0; i < m_SrcMaterialPanelList.size(); ++i) {
        const CraftSourceInfo& source = m_InvestmentInfo.sources[i];
        m_SrcMaterialPanelList[i]->caption()->SetText(
            FormatText(AppDef::FormatValMax, source.count, pieces * source.need));
    }
}

void InvestmentPanel::ShowLock() {
    const InvestmentInfo& recipe = m_InvestmentInfo;
    const bool isLocked = !recipe.IsUnlocked();
    btnCraft->icon()->GetObject().SetActive(!isLocked);
    imgLock->SetActive(isLocked);
    pnlUnlockHint->SetIsVisible(isLocked);
    order->SetActive(!isLocked);
    if (!isLocked)
        return;
    // A town level above 0 selects the town message, otherwise the industry message is used. Both
    // levels are passed either way, so each format can pick the one it needs.
    const AppRes::Str condition =
        recipe.needTownsLv > 0 ? AppRes::Str::msg_craft_condition_town_lv : AppRes::Str::msg_craft_condition_industry;
    pnlUnlockHint->SetHintMessage(AppRes::ToFormat(condition, recipe.needLv, recipe.needTownsLv));
}
