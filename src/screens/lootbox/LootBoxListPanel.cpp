/*
 * Fills a scrolling list with one row per loot box and passes every later change on to the rows.
 * `SetLootBoxes` builds the rows and hands each the same draw callback; the refresh methods then
 * walk the rows without rebuilding them, so they do nothing while the list is empty.
 */
#include "screens/lootbox/LootBoxListPanel.h"

#include "engine/scene/Fields.h"

#include <algorithm>

REGISTER_COMPONENT(LootBoxListPanel);

void LootBoxListPanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(pnlLootBoxBase, scrLootBox);
}

void LootBoxListPanel::OnChangeLanguage(AppRes::Language language) {
    for (LootBoxPanel* panel : m_ListLootBoxPanels)
        panel->OnChangeLanguage(language);
}

void LootBoxListPanel::SetLootBoxes(const std::vector<LootBoxInfo>& infos, int64_t userGem, bool isReadyAd,
                                    bool isFreePlay, OnDrawEvent onDraw) {
    // Turns a row's full info into the plain ids that the list reports; a box without a key item
    // gives 0 as its item id. `onDraw` is captured by copy because a click comes long after this
    // method has returned.
    const auto draw = [onDraw](const LootBoxInfo& info, DBMLootBox::DrawType drawType) {
        onDraw(info.lootBox.loot_box_id, info.keyItem ? info.keyItem->item_id : 0, drawType);
    };
    RebuildRows(pnlLootBoxBase, m_ListLootBoxPanels, infos, [&](LootBoxPanel& panel, const LootBoxInfo& info) {
        panel.SetLootBoxInfo(info, userGem, isReadyAd, isFreePlay, {this, draw});
    });
    scrLootBox->ToScrollTop();
}

void LootBoxListPanel::SetReadyAds() {
    for (LootBoxPanel* panel : m_ListLootBoxPanels)
        panel->SetReadyAd();
}

void LootBoxListPanel::RefreshAdTimes() {
    for (LootBoxPanel* panel : m_ListLootBoxPanels)
        panel->RefreshAdTime();
}

void LootBoxListPanel::RefreshDrawButtons(bool isReadyAd) {
    for (LootBoxPanel* panel : m_ListLootBoxPanels)
        panel->ShowDrawButton(isReadyAd);
}

bool LootBoxListPanel::ExistUseAd() const {
    return std::ranges::any_of(m_ListLootBoxPanels, [](const auto& panel) { return panel->CanUseAd(); });
}
