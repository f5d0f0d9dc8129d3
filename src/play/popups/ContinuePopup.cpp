/*
 * Runs a timed offer with one accepting button and one cancelling button. Both Show methods go
 * through Open, which stores the offer, resets the answer and restarts the countdown before the
 * popup appears. A tap or the end of the countdown hides the popup, and the callback then receives
 * doneAction as it stands at that moment.
 */
#include "play/popups/ContinuePopup.h"

#include "app/AppDef.h"
#include "app/SoundPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/widget/Image.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"

using AppRes::Str;

REGISTER_COMPONENT(ContinuePopup);

void ContinuePopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblMessage, lblGem, btnAdPlay, btnGemUse, btnRevive, btnCancel, imgTime);
}

void ContinuePopup::OnFirstActive() {
    HideOnClick(btnCancel, doneAction, DoneAction::None);
    // One handler serves all three, because Open shows only the button that matches m_Offer. Once
    // the time is up a tap is ignored, so an answer cannot turn into an acceptance while the popup
    // closes.
    for (UISoundButton* button : {btnAdPlay.Get(), btnGemUse.Get(), btnRevive.Get()}) {
        button->onClick.Add(this, [this] {
            if (IsLimit())
                return;
            doneAction = m_Offer;
            Hide();
        });
    }
}

void ContinuePopup::OnChangeLanguage(AppRes::Language) {
    SetMessage();
}

void ContinuePopup::ShowAdContinue(UIView* parent, bool isFreePlay, engine::Callback<DoneAction> onClose) {
    Open(parent, isFreePlay ? DoneAction::Revive : DoneAction::ViewAd, std::move(onClose));
}

void ContinuePopup::ShowGemContinue(UIView* parent, int gems, engine::Callback<DoneAction> onClose) {
    lblGem->SetText(FormatText(AppDef::FormatCount, gems));
    Open(parent, DoneAction::UseGem, std::move(onClose));
}

void ContinuePopup::Open(UIView* parent, DoneAction offer, engine::Callback<DoneAction> onClose) {
    m_Offer = offer;
    // The popup is reused, so the last answer must go. None is also what a countdown that runs out
    // reports, as OnUpdate leaves this field alone.
    doneAction = DoneAction::None;
    ContinueTime = TimeContinueLimit;
    imgTime->SetFillAmount(1);
    btnAdPlay->SetIsVisible(offer == DoneAction::ViewAd);
    btnGemUse->SetIsVisible(offer == DoneAction::UseGem);
    btnRevive->SetIsVisible(offer == DoneAction::Revive);
    SetMessage();
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}

void ContinuePopup::SetMessage() {
    lblMessage->SetText(ToText(m_Offer == DoneAction::UseGem   ? Str::msg_continue_gem
                               : m_Offer == DoneAction::Revive ? Str::msg_continue_free
                                                               : Str::msg_continue_ad));
}

void ContinuePopup::OnUpdate() {
    // Keeps the timeout from firing again on later frames. It also holds before the first Open,
    // when ContinueTime is still 0.
    if (IsLimit())
        return;
    // Unscaled time keeps the countdown independent of the game's speed. After 7.5 seconds 22.5
    // remain and the image is filled to 0.75; the clamp stops the last frame from going below 0.
    ContinueTime = std::max(ContinueTime - engine::UnscaledDeltaTime(), 0.0f);
    imgTime->SetFillAmount(ContinueTime / TimeContinueLimit);
    if (IsLimit() && !IsLocked()) {
        AppRes::Play(AppRes::Sound::Cancel);
        Hide();
    }
}
