#pragma once

#include "rules/world/PassDayWorldInfo.h"
#include "screens/reward/DropListPopup.h"

class CaptionLabelPanel;
class MessageIconPanel;
class UISoundButton;
class UIText;

/// Sums up a world day that has passed. It only shows: the income has been granted already.
class PassDayBonusPopup : public DropListPopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// It may open over a parent that something else has locked, and leaves it locked only if that lock is still held.
    void ShowPassDayResult(UIView* parent, const PassDayWorldInfo& info, engine::Callback<> onClose);

protected:
    void OnFirstActive() override;
    void OnHideTransition(float t) override;

private:
    void OnUpdate() override { TakeOverParentLock(); }
    void TakeOverParentLock();
    void SetPassDayInfo(const PassDayWorldInfo& info);

    engine::Handle<UIText> lblCaption;
    engine::Handle<CaptionLabelPanel> pnlDays, pnlPeople, pnlExplore, pnlBuilding, pnlGold;
    engine::Handle<MessageIconPanel> pnlBossDown;
    engine::Handle<UISoundButton> btnDecide;
    engine::Handle<UIScrollRect> scrBonus;
    engine::Handle<UIText> lblNoBonus;
    std::optional<PassDayWorldInfo> m_PassDayWorldInfo;
    bool m_IsParentLockedByOther = false;
};
