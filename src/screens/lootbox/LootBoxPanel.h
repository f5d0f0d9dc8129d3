#pragma once

#include "rules/progress/LootBoxInfo.h"
#include "ui/base/ILocale.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UISubCaptionButton.h"

/// One box of the shop. Of its four draw buttons it shows the one that costs the player least.
class LootBoxPanel : public UIAlphaPanel, public ILocale {
public:
    using OnDrawEvent = engine::Callback<const LootBoxInfo&, DBMLootBox::DrawType>;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void SetLootBoxInfo(const LootBoxInfo& info, int64_t userGem, bool isReadyAd, bool isFreePlay, OnDrawEvent onDraw);
    bool CanUseAd() const { return m_LootBoxInfo && m_LootBoxInfo->CanAdUse(); }

    void ShowDrawButton(bool isReadyAd);
    /// An advert has just become ready.
    void SetReadyAd();
    /// Shows the wait for the next advert draw; its last minute is blank.
    void RefreshAdTime();

protected:
    void OnFirstActive() override;

private:
    void SetTexts();
    void ShowAdDraw();
    void ShowPaidDraw();
    void ShowOnly(const UIButton* button);

    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtInfo;
    engine::Handle<engine::Image> imgBox;
    engine::Handle<engine::Text> txtAdRestTime;
    engine::Handle<UISubCaptionButton> btnDrawGem;
    engine::Handle<UISubCaptionButton> btnDrawAd;
    engine::Handle<UISubCaptionButton> btnDrawTicket;
    engine::Handle<UISoundButton> btnDrawFree;

    std::optional<LootBoxInfo> m_LootBoxInfo;
    bool m_IsFreePlay = false;
    int64_t m_UserGem = 0;
    OnDrawEvent onClickDraw;
};
