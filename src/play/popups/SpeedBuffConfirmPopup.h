#pragma once

#include "rules/player/BuffTimeInfo.h"
#include "ui/base/UIBasePopup.h"

class MessageIconPanel;
class UISoundButton;
class UIText;

/// Offers fast play for a while: for gems, for an advert, or for free to a player who has removed adverts. Reports
/// once, after the popup has closed.
class SpeedBuffConfirmPopup : public UIBasePopup {
public:
    enum class DoneAction { None, UseGem, AdPlay, Decide };

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// Unless `isUnlocked`, the offers are shown but cannot be taken.
    void ShowConfirm(UIView* parent, const BuffTimeInfo& buff, bool isUnlocked, bool canUseAd, bool canUseGem,
                     bool isFreePlay, engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    void SetTimes();

    engine::Handle<UISoundButton> btnClose, btnAdPlay, btnDecide, btnGemUse;
    engine::Handle<UIText> lblGem, lblGemTime, lblAdsTime;
    engine::Handle<MessageIconPanel> pnlLockMessage;
    DoneAction doneAction = DoneAction::None;
    std::optional<BuffTimeInfo> m_BuffInfo;
};
