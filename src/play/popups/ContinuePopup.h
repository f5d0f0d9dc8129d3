#pragma once

#include "ui/base/UIBasePopup.h"

namespace engine {
class Image;
}
class UISoundButton;
class UIText;

/// Offers the fallen leader a continue, and cancels itself when its countdown runs out. Reports once, after the popup
/// has closed.
class ContinuePopup : public UIBasePopup {
public:
    enum class DoneAction { None, ViewAd, UseGem, Revive };

    /// Real seconds.
    static constexpr float TimeContinueLimit = 30;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    /// For an advert, or for free to a player who has removed adverts.
    void ShowAdContinue(UIView* parent, bool isFreePlay, engine::Callback<DoneAction> onClose);
    void ShowGemContinue(UIView* parent, int gems, engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    void OnUpdate() override;
    bool IsLimit() const { return ContinueTime <= 0; }
    void Open(UIView* parent, DoneAction offer, engine::Callback<DoneAction> onClose);
    void SetMessage();

    engine::Handle<UIText> lblMessage, lblGem;
    engine::Handle<UISoundButton> btnAdPlay, btnGemUse, btnRevive, btnCancel;
    engine::Handle<engine::Image> imgTime;
    /// The answer that accepts.
    DoneAction m_Offer = DoneAction::None;
    DoneAction doneAction = DoneAction::None;
    float ContinueTime = 0;
};
