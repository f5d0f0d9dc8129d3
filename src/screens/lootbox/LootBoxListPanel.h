#pragma once

#include "screens/lootbox/LootBoxPanel.h"
#include "ui/base/LockableControls.h"
#include "ui/base/Rows.h"

/// The shop's list of boxes.
class LootBoxListPanel : public UIAlphaPanel, public ILocale {
public:
    /// The box's id, its ticket's item id or 0, and how the draw is paid.
    using OnDrawEvent = engine::Callback<int, int, DBMLootBox::DrawType>;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void SetLootBoxes(const std::vector<LootBoxInfo>& infos, int64_t userGem, bool isReadyAd, bool isFreePlay,
                      OnDrawEvent onDraw);
    void SetReadyAds();
    void RefreshAdTimes();
    void RefreshDrawButtons(bool isReadyAd);
    /// Some box can be drawn for an advert now.
    bool ExistUseAd() const;

private:
    engine::Handle<LootBoxPanel> pnlLootBoxBase;
    engine::Handle<UIScrollRect> scrLootBox;

    RowList<LootBoxPanel> m_ListLootBoxPanels;
};
