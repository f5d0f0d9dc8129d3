/*
 * Asks whether to take a timed buff, and for which price. ShowConfirm keeps a copy of the buff,
 * sets up the buttons and labels, then opens the popup; the button tapped decides the DoneAction
 * that is handed on at closing.
 */
#include "play/popups/SpeedBuffConfirmPopup.h"

#include "app/AppDef.h"
#include "engine/scene/Fields.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/MessageIconPanel.h"

REGISTER_COMPONENT(SpeedBuffConfirmPopup);

void SpeedBuffConfirmPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, btnAdPlay, btnDecide, btnGemUse, lblGem, lblGemTime, lblAdsTime, pnlLockMessage);
}

void SpeedBuffConfirmPopup::OnFirstActive() {
    HideOnClick(btnClose, doneAction, DoneAction::None);
    HideOnClick(btnAdPlay, doneAction, DoneAction::AdPlay);
    HideOnClick(btnDecide, doneAction, DoneAction::Decide);
    HideOnClick(btnGemUse, doneAction, DoneAction::UseGem);
}

void SpeedBuffConfirmPopup::OnChangeLanguage(AppRes::Language) {
    // The language may change before the first ShowConfirm, when there is no buff yet and SetTimes
    // would have nothing to read.
    if (m_BuffInfo)
        SetTimes();
}

void SpeedBuffConfirmPopup::ShowConfirm(UIView* parent, const BuffTimeInfo& buff, bool isUnlocked, bool canUseAd,
                                        bool canUseGem, bool isFreePlay, engine::Callback<DoneAction> onClose) {
    m_BuffInfo = buff;
    doneAction = DoneAction::None;
    // The lock overrides both limits. If unlocked with canUseGem true and canUseAd false, only the
    // gem button reacts. The free button obeys canUseAd as well, so free play replaces the advert
    // but not its limit.
    btnGemUse->SetIsInteractable(isUnlocked && canUseGem);
    btnDecide->SetIsInteractable(isUnlocked && canUseAd);
    btnAdPlay->SetIsInteractable(isUnlocked && canUseAd);
    btnDecide->SetIsVisible(isFreePlay);
    btnAdPlay->SetIsVisible(!isFreePlay);
    pnlLockMessage->SetIsVisible(!isUnlocked);
    lblGem->SetText(FormatText(AppDef::FormatCount, buff.m_buff_time.NeedGem()));
    SetTimes();
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}

// Needs m_BuffInfo to be set, which is why ShowConfirm stores the buff first.
void SpeedBuffConfirmPopup::SetTimes() {
    lblAdsTime->SetText(ToFormat(AppRes::Str::format_time_min, m_BuffInfo->m_buff_time.active_min_ads));
    lblGemTime->SetText(ToFormat(AppRes::Str::format_time_min, m_BuffInfo->m_buff_time.active_min_gem));
}
