#pragma once

#include "data/settings/PrivacySetting.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIToggleButton.h"
#include "ui/text/EmojiText.h"

/// The notice on data collection, with a switch for each consent. It saves nothing: however it is closed, it reports
/// what the switches say.
class PrivacyPolicyPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

    /// At start-up: it closes only by agreeing.
    void ShowAgree(UIView* parent, const PrivacySetting& setting, bool isDeniedATT, bool isOptOutUA,
                   engine::Callback<PrivacySetting> onClose);
    /// From the settings: with a close button instead.
    void ShowSetting(UIView* parent, const PrivacySetting& setting, bool isDeniedATT, bool isOptOutUA,
                     engine::Callback<PrivacySetting> onClose);
    void OnChangeLanguage(AppRes::Language language) override;

    OnViewEvent onShowPrivacyPolicy;
    OnViewEvent onShowOptoutUA;

protected:
    void OnFirstActive() override;
    void OnPrepare() override;

private:
    void ShowForm(UIView* parent, bool isAgreement, engine::Callback<PrivacySetting> onClose);
    void SetPrivacyPolicySetting(const PrivacySetting& setting, bool isDeniedATT, bool isOptOutUA);
    PrivacySetting ApplyPrivacyPolicySetting() const;

    engine::Handle<UISoundButton> btnPrivacyPolicy, btnAgree, btnClose, btnOptOutUA;
    engine::Handle<UIScrollRect> scrSetting;
    engine::Handle<UIToggleButton> tglOptInAds, tglOptInFB, tglOptInAF, tglOptInFacebook;
    engine::Handle<engine::Text> lblOptInAds, lblOptInFB, lblOptInAF, lblOptInFacebook, lblOptOutUA;
    engine::Handle<EmojiText> lblIntroduction, lblHintOptInAds, lblHintOptInFB, lblHintOptInAF, lblHintOptInFacebook;
    engine::Handle<engine::Text> lblHintOptOutUA, lblDeniedATT, lblNote;
    engine::Handle<engine::Object> pnlAdSetting, pnlDeniedATT, pnlAgree;
};
