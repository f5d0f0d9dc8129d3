/*
 * Shows one loot box and picks which of its four draw buttons the player sees. `SetLootBoxInfo`
 * stores the box, the gem count and the free-play flag, and the later refreshes work from that
 * stored state. An advert or free draw comes first, then a ticket, then gems. Until a box has been
 * set, clicks and refreshes have no effect.
 */
#include "screens/lootbox/LootBoxPanel.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/FormatText.h"
#include "app/ResManager.h"
#include "app/StringExtensions.h"
#include "app/TimeUtil.h"
#include "engine/scene/Fields.h"

namespace {

/// The label is refreshed once a minute, so it cannot tell of less.
constexpr int MinShownRestTime = 60;

} // namespace

REGISTER_COMPONENT(LootBoxPanel);

void LootBoxPanel::Bind(engine::Fields& fields) {
    UIAlphaPanel::Bind(fields);
    BIND(txtName, txtInfo, imgBox, txtAdRestTime, btnDrawGem, btnDrawAd, btnDrawTicket, btnDrawFree);
}

void LootBoxPanel::OnFirstActive() {
    // All four buttons report through the same callback and differ only in the draw type. The box
    // is looked up at the click, so a handler added once here also serves boxes that are set
    // later.
    const auto drawOnClick = [this](UIButton& button, DBMLootBox::DrawType drawType) {
        button.onClick.Add(this, [this, drawType] {
            if (m_LootBoxInfo)
                onClickDraw(*m_LootBoxInfo, drawType);
        });
    };
    drawOnClick(*btnDrawAd, DBMLootBox::DrawType::ViewAd);
    drawOnClick(*btnDrawTicket, DBMLootBox::DrawType::UseKeyItem);
    drawOnClick(*btnDrawGem, DBMLootBox::DrawType::UseGem);
    drawOnClick(*btnDrawFree, DBMLootBox::DrawType::FreePlay);
}

void LootBoxPanel::OnChangeLanguage(AppRes::Language) {
    if (!m_LootBoxInfo)
        return;
    SetTexts();
    RefreshAdTime();
}

void LootBoxPanel::SetLootBoxInfo(const LootBoxInfo& info, int64_t userGem, bool isReadyAd, bool isFreePlay,
                                  OnDrawEvent onDraw) {
    // The state has to be stored first, since `SetTexts` and `ShowDrawButton` read it.
    m_LootBoxInfo = info;
    m_UserGem = userGem;
    m_IsFreePlay = isFreePlay;
    onClickDraw = std::move(onDraw);
    SetTexts();
    imgBox->SetSprite(ResManager::GetSysImage(info.lootBox.icon_key));
    ShowDrawButton(isReadyAd);
}

void LootBoxPanel::ShowDrawButton(bool isReadyAd) {
    if (!m_LootBoxInfo)
        return;
    // Both must hold: an advert is ready to play, and this box's own rules allow an advert draw
    // now.
    if (isReadyAd && CanUseAd())
        return ShowAdDraw();
    // The wait is shown only for boxes that offer advert draws, and only while an advert is ready.
    // Activate the label before `RefreshAdTime`, which skips an inactive one.
    txtAdRestTime->GetObject().SetActive(isReadyAd && m_LootBoxInfo->lootBox.UseAd());
    RefreshAdTime();
    ShowPaidDraw();
}

// Unlike `ShowDrawButton`, this leaves the ticket or gem button as it is when the box must still
// wait, and only brings up the waiting time.
void LootBoxPanel::SetReadyAd() {
    if (CanUseAd()) {
        ShowAdDraw();
    } else if (m_LootBoxInfo) {
        txtAdRestTime->GetObject().SetActive(m_LootBoxInfo->lootBox.UseAd());
        RefreshAdTime();
    }
}

void LootBoxPanel::RefreshAdTime() {
    if (!txtAdRestTime->GetObject().IsActive() || !m_LootBoxInfo || CanUseAd())
        return;
    const int rest = m_LootBoxInfo->RestAdTime();
    const auto [hours, minutes, seconds] = TimeUtil::SeparateSecond(rest);
    // Hours and minutes are shown and the seconds dropped: a rest of 3725 gives 1 and 2. A rest of
    // 60 or less gives an empty text, as it would otherwise come down to 0 hours and 1 minute or
    // less.
    txtAdRestTime->SetText(rest > MinShownRestTime
                               ? StringExtensions::ToNoBreak(AppRes::ToFormat(AppRes::Str::box_ad_rest, hours, minutes))
                               : "");
}

void LootBoxPanel::SetTexts() {
    txtName->SetText(AppText::GetStrNoBreak(m_LootBoxInfo->lootBox.name_key));
    txtInfo->SetText(AppText::GetStr(m_LootBoxInfo->lootBox.info_key));
}

// Free play takes the advert button's place under the same conditions, so it does not lift the
// wait between draws.
void LootBoxPanel::ShowAdDraw() {
    ShowOnly(m_IsFreePlay ? btnDrawFree.Get() : btnDrawAd.Get());
    txtAdRestTime->GetObject().SetActive(false);
}

void LootBoxPanel::ShowPaidDraw() {
    const LootBoxInfo& info = *m_LootBoxInfo;
    // A ticket is used before gems, but only if the box has a key item and the player holds at
    // least one. The caption sets the count against the 1 that a draw takes, so three tickets give
    // 3 and 1.
    if (info.keyItem && info.userItem && info.userItem->count > 0) {
        ShowOnly(btnDrawTicket);
        btnDrawTicket->subCaption()->SetText(FormatText(AppDef::FormatValMax, info.userItem->count, 1));
        btnDrawTicket->icon()->SetSprite(ResManager::GetItemIcon(info.keyItem->icon_key));
    } else {
        ShowOnly(btnDrawGem);
        btnDrawGem->subCaption()->SetText(FormatText(AppDef::FormatCount, info.lootBox.need_vmoney));
        // The gem button stays visible when the player is short, but is disabled: at a price of
        // 300, 299 gems disable it and 300 enable it.
        btnDrawGem->SetIsInteractable(m_UserGem >= info.lootBox.need_vmoney);
    }
}

void LootBoxPanel::ShowOnly(const UIButton* button) {
    // Each draw button has to be in this list; one left out would keep its old visibility and
    // could appear beside the chosen one.
    for (UIButton* each : std::initializer_list<UIButton*>{btnDrawGem, btnDrawAd, btnDrawTicket, btnDrawFree})
        each->SetIsVisible(each == button);
}
