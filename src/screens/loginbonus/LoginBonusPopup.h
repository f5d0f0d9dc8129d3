#pragma once

#include "engine/widget/Layout.h"
#include "rules/progress/LoginBonusInfo.h"
#include "screens/loginbonus/LoginBonusDetailPanel.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

/// The calendar of each running log-in bonus, one to a page. The day's rewards are granted before it opens.
class LoginBonusPopup : public UIBasePopup {
public:
    using Pages = std::vector<LoginBonusInfo>;

    static constexpr float TimeEffect = 0.3f;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    /// Does nothing while a day is being stamped.
    void Unlock() override;

    void ShowBonus(UIView* parent, Pages bonusInfos, OnViewEvent onClose, bool isTodayFirst = false);
    /// Goes through the pages once, stamping today on each. `onShowRewards` follows the last page's stamp.
    void ShowTodayFirst(UIView* parent, Pages bonusInfos, engine::Callback<const Pages&> onShowRewards,
                        OnViewEvent onClose);

    LoginBonusDetailPanel::OnInfoEvent onShowInfo;

protected:
    void OnFirstActive() override;

private:
    int PageCount() const { return static_cast<int>(m_BonusInfos.size()); }
    void TurnPage(int step);
    void SetPageInfo(const LoginBonusInfo& page);
    void ScrollToDay(int day);
    void SetPageButtons();
    void ShowEffect();
    void OnEndEffect();

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UISoundButton> btnShowNext;
    engine::Handle<UISoundButton> btnPrev;
    engine::Handle<UISoundButton> btnNext;
    engine::Handle<engine::Text> lblCaption;
    engine::Handle<UIScrollRect> scrBonus;
    engine::Handle<engine::Layout> vlayoutGroup;
    engine::Handle<LoginBonusDetailPanel> pnlBonusDetailBase;
    engine::Handle<engine::Object> selectorLoginBonus;
    engine::Handle<engine::Text> captionPage;

    RowList<LoginBonusDetailPanel> m_ListDetailPanels;
    Pages m_BonusInfos;
    int BonusPage = 0;
    bool IsTodayFirst = false;
    /// Which pages have been stamped.
    std::vector<bool> m_ShowEffects;
    bool m_IsEffectNow = false;
    engine::Callback<const Pages&> onShowAllRewards;
};
