/*
 * Shows the consent switches in one of two forms, a first agreement or a visit from the settings,
 * which differ only in the controls offered for closing. Both forms load the switches from a
 * PrivacySetting and build a new one from them on closing. Texts are set at each opening and again
 * when the language changes while the popup is visible.
 */
#include "screens/privacy/PrivacyPolicyPopup.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"

using AppRes::Str;

REGISTER_COMPONENT(PrivacyPolicyPopup);

void PrivacyPolicyPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnPrivacyPolicy, btnAgree, btnClose, btnOptOutUA, scrSetting);
    BIND(tglOptInAds, tglOptInFB, tglOptInAF, tglOptInFacebook);
    BIND(lblOptInAds, lblOptInFB, lblOptInAF, lblOptInFacebook, lblOptOutUA);
    BIND(lblIntroduction, lblHintOptInAds, lblHintOptInFB, lblHintOptInAF, lblHintOptInFacebook);
    BIND(lblHintOptOutUA, lblDeniedATT, lblNote, pnlAdSetting, pnlDeniedATT, pnlAgree);
}

void PrivacyPolicyPopup::OnFirstActive() {
    btnPrivacyPolicy->onClick.Add(this, [this] { onShowPrivacyPolicy(*this); });
    btnOptOutUA->onClick.Add(this, [this] { onShowOptoutUA(*this); });
    // Both buttons simply close the popup, so agreeing and closing end in the same callback with
    // the same kind of result.
    HideOnClick(btnAgree);
    HideOnClick(btnClose);
}

void PrivacyPolicyPopup::ShowAgree(UIView* parent, const PrivacySetting& setting, bool isDeniedATT, bool isOptOutUA,
                                   engine::Callback<PrivacySetting> onClose) {
    ShowForm(parent, true, std::move(onClose));
    SetPrivacyPolicySetting(setting, isDeniedATT, isOptOutUA);
}

void PrivacyPolicyPopup::ShowSetting(UIView* parent, const PrivacySetting& setting, bool isDeniedATT, bool isOptOutUA,
                                     engine::Callback<PrivacySetting> onClose) {
    ShowForm(parent, false, std::move(onClose));
    SetPrivacyPolicySetting(setting, isDeniedATT, isOptOutUA);
}

void PrivacyPolicyPopup::ShowForm(UIView* parent, bool isAgreement, engine::Callback<PrivacySetting> onClose) {
    btnClose->SetIsVisible(!isAgreement);
    pnlAgree->SetActive(isAgreement);
    // The switches are read when the popup closes, not when it opens, so the callback gets their
    // final positions.
    ShowModal(parent, {this, [this, onClose] { onClose(ApplyPrivacyPolicySetting()); }});
}

void PrivacyPolicyPopup::OnPrepare() {
    UIBasePopup::OnPrepare();
    // A change of language is ignored while the popup is hidden, so the texts are brought up to
    // date at each opening.
    OnChangeLanguage(AppText::Instance().language());
    scrSetting->ToScrollTop();
}

void PrivacyPolicyPopup::OnChangeLanguage(AppRes::Language) {
    if (!IsVisible())
        return;
    for (EmojiText* label : {lblIntroduction, lblHintOptInAds, lblHintOptInFB, lblHintOptInAF, lblHintOptInFacebook})
        label->SetUseJapaneseHyphenation(false);

    // Pointers to the common text type let plain labels and EmojiText labels share one table.
    const std::pair<engine::Text*, Str> texts[] = {
        {lblDeniedATT, Str::tracking_denied},
        {lblIntroduction, Str::policy_introduction},
        {lblOptInAds, Str::personalized_ad_caption},
        {lblHintOptInAds, Str::personalized_ad_desc},
        {lblOptInFB, Str::firebase_analytics_caption},
        {lblHintOptInFB, Str::firebase_analytics_desc},
        {lblOptInAF, Str::appsflyer_caption},
        {lblHintOptInAF, Str::appsflyer_desc},
        {lblOptInFacebook, Str::facebook_caption},
        {lblHintOptInFacebook, Str::facebook_desc},
        {lblOptOutUA, Str::engine_analytics_caption},
        {lblHintOptOutUA, Str::engine_analytics_desc},
        {lblNote, Str::msg_privacy_policy},
    };
    for (const auto& [label, key] : texts)
        label->SetText(AppRes::ToText(key));
    btnOptOutUA->caption()->SetText(AppRes::ToTextNoBreak(Str::engine_optout_button));
    btnPrivacyPolicy->caption()->SetText(AppRes::ToTextNoBreak(Str::privacy_policy));
    btnAgree->caption()->SetText(AppRes::ToTextNoBreak(Str::start_agree));
}

void PrivacyPolicyPopup::SetPrivacyPolicySetting(const PrivacySetting& setting, bool isDeniedATT, bool isOptOutUA) {
    // A denied ATT overrides the stored consent: with isAdsTracking true and isDeniedATT true the
    // switch starts off, and closing then reports false for it.
    tglOptInAds->SetIsOn(setting.isAdsTracking && !isDeniedATT);
    tglOptInFB->SetIsOn(setting.isAnalyticsTracking);
    tglOptInAF->SetIsOn(setting.isAppsFlyerTracking);
    tglOptInFacebook->SetIsOn(setting.isFacebookAppEventTracking);
    // Someone who has opted out already gets a greyed button.
    btnOptOutUA->SetIsInteractable(!isOptOutUA);
    pnlAdSetting->SetActive(!isDeniedATT);
    pnlDeniedATT->SetActive(isDeniedATT);
    lblNote->SetText(AppRes::ToText(Str::about_collected_data));
}

PrivacySetting PrivacyPolicyPopup::ApplyPrivacyPolicySetting() const {
    // The values go by position and are all of one type, so they must follow the order that
    // PrivacySetting expects; a swap would still compile.
    return {tglOptInAds->IsOn(), tglOptInFB->IsOn(), tglOptInAF->IsOn(), tglOptInFacebook->IsOn()};
}
