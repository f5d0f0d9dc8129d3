/*
 * Shows the log-in bonuses page by page and can stamp today's row on each. TurnPage moves
 * BonusPage, rebuilds the rows and updates the buttons. In today-first mode ShowEffect then locks
 * the popup, plays the stamp and ends in OnEndEffect, which unlocks it and reports the pages after
 * the last stamp. m_ShowEffects keeps a page from being stamped twice.
 */
#include "screens/loginbonus/LoginBonusPopup.h"

#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/FormatText.h"
#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

REGISTER_COMPONENT(LoginBonusPopup);

void LoginBonusPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, btnShowNext, btnPrev, btnNext, lblCaption, scrBonus, vlayoutGroup, pnlBonusDetailBase,
         selectorLoginBonus, captionPage);
}

void LoginBonusPopup::OnFirstActive() {
    HideOnClick(btnClose);
    btnPrev->onClick.Add(this, [this] { TurnPage(-1); });
    // Both buttons can share a handler, because ShowEffect returns at once outside today-first
    // mode.
    for (UISoundButton* button : {btnNext, btnShowNext}) {
        button->onClick.Add(this, [this] {
            TurnPage(1);
            ShowEffect();
        });
    }
}

void LoginBonusPopup::OnChangeLanguage(AppRes::Language language) {
    if (!m_BonusInfos.empty())
        lblCaption->SetText(AppText::GetStr(m_BonusInfos[size_t(BonusPage)].rec.name_key));
    // The rows are only retexted, not rebuilt, so check marks and scroll position survive.
    for (LoginBonusDetailPanel* row : m_ListDetailPanels)
        row->OnChangeLanguage(language);
}

// The show transition ends before the first stamp does.
void LoginBonusPopup::Unlock() {
    if (!m_IsEffectNow)
        UIBasePopup::Unlock();
}

void LoginBonusPopup::ShowBonus(UIView* parent, Pages bonusInfos, OnViewEvent onClose, bool isTodayFirst) {
    m_BonusInfos = std::move(bonusInfos);
    // One flag per page, since ShowEffect indexes this with BonusPage.
    m_ShowEffects.assign(m_BonusInfos.size(), false);
    IsTodayFirst = isTodayFirst;
    BonusPage = 0;
    // A step of 0 draws the first page without moving.
    TurnPage(0);
    ShowModal(parent, std::move(onClose));
}

void LoginBonusPopup::ShowTodayFirst(UIView* parent, Pages bonusInfos, engine::Callback<const Pages&> onShowRewards,
                                     OnViewEvent onClose) {
    ShowBonus(parent, std::move(bonusInfos), std::move(onClose), true);
    // Set before ShowEffect, whose sequence ends by calling it on the last page.
    onShowAllRewards = std::move(onShowRewards);
    ShowEffect();
}

void LoginBonusPopup::TurnPage(int step) {
    RemovePanels(m_ListDetailPanels);
    // With no pages the upper bound below would be -1, less than the lower one, which std::clamp
    // does not allow.
    if (!m_BonusInfos.empty()) {
        BonusPage = std::clamp(BonusPage + step, 0, PageCount() - 1);
        SetPageInfo(m_BonusInfos[size_t(BonusPage)]);
    }
    SetPageButtons();
}

void LoginBonusPopup::SetPageInfo(const LoginBonusInfo& page) {
    lblCaption->SetText(AppText::GetStr(page.rec.name_key));
    std::optional<int> lastDay;
    for (const DBMLoginBonusDetail& detail : page.details) {
        // Compares the previous day with this one and stores this one in the same step. Days 1, 1,
        // 2 give a row, an addition to it, and a second row. Details of one day must be adjacent;
        // the first always makes a row, so back() is valid.
        if (std::exchange(lastDay, detail.login_day) == detail.login_day)
            m_ListDetailPanels.back()->AppendBonus(detail);
        else
            AddPanel(pnlBonusDetailBase, m_ListDetailPanels).SetBonusData(detail, page.today, onShowInfo);
    }
    ScrollToDay(page.today);
}

// As near to the top as the end of the list allows, so that the list does not spring back.
void LoginBonusPopup::ScrollToDay(int day) {
    // The rows have just been replaced, so they are arranged before the content's size is read.
    vlayoutGroup->Arrange();
    engine::Object& content = scrBonus->Content();
    const float step = pnlBonusDetailBase->GetObject().Size().y + vlayoutGroup->Spacing();
    const float end = std::max(content.Size().y - content.Parent()->Size().y, 0.0f);
    engine::Vec3 position = content.LocalPosition();
    // With rows of 80 and a spacing of 10, day 5 lies at 360. Content of 1000 in a view of 700 can
    // scroll only 300, so the position becomes 300. This counts on one row per day, starting at
    // day 1.
    position.y = std::clamp(step * float(day - 1), 0.0f, end);
    content.SetLocalPosition(position);
    scrBonus->StopMovement();
}

void LoginBonusPopup::SetPageButtons() {
    const bool hasNext = BonusPage < PageCount() - 1;
    btnNext->SetIsInteractable(hasNext);
    btnPrev->SetIsInteractable(BonusPage > 0);
    btnShowNext->SetIsVisible(IsTodayFirst && hasNext);
    // In today-first mode the close button stays hidden until the last page. OnEndEffect reads its
    // visibility as the sign that no page is left.
    btnClose->SetIsVisible(!btnShowNext->IsVisible());
    // The minimum makes an empty popup show 0 of 0 and not 1 of 0.
    captionPage->SetText(FormatText(AppDef::FormatValMax, std::min(BonusPage + 1, PageCount()), PageCount()));
    selectorLoginBonus->SetActive(!IsTodayFirst);
}

void LoginBonusPopup::ShowEffect() {
    if (!IsTodayFirst || m_BonusInfos.empty() || m_ShowEffects[size_t(BonusPage)])
        return;
    m_ShowEffects[size_t(BonusPage)] = true;
    const auto today = std::ranges::find_if(m_ListDetailPanels, [](const auto& row) { return row->IsToday(); });
    if (today == m_ListDetailPanels.end())
        return;

    // Keeps the lock in force against other calls of Unlock until OnEndEffect.
    m_IsEffectNow = true;
    Lock();
    (*today)->HideCheckMark();
    // Waits 0.3 seconds, stamps, and waits as long again before the popup is released.
    engine::tween::Sequence(this)
        .AppendInterval(TimeEffect)
        .AppendCallback([row = *today] {
            // The row may have been removed during the wait.
            if (!row)
                return;
            row->ShowCheckMark();
            row->ShowEffect();
            AppRes::Play(AppRes::Sound::Enhance);
        })
        .AppendInterval(TimeEffect)
        .OnComplete([this] { OnEndEffect(); })
        .OnRealTime();
}

void LoginBonusPopup::OnEndEffect() {
    // Lowered first, because Unlock ignores calls while it is set.
    m_IsEffectNow = false;
    Unlock();
    if (btnClose->IsVisible())
        onShowAllRewards(m_BonusInfos);
}
