#pragma once

#include "screens/reward/DropListPopup.h"

class MessageIconPanel;
class UISoundButton;
class UIText;

/// Shows what a won run or floor brought in. When that includes materials it may offer to double it all: for an advert,
/// or for free to a player who has removed adverts. Reports once, after the popup has closed.
class ExploreResultPopup : public DropListPopup {
public:
    enum class DoneAction { None, Obtain, AdView, GetExBonus };

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void ShowResult(UIView* parent, int gold, const std::vector<DropMaterialInfo>& drops, bool canExBonus,
                    bool isFreePlay, engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    void SetAdHint();

    engine::Handle<UIText> lblMessage, lblGold;
    engine::Handle<UIScrollRect> scrStack;
    engine::Handle<UISoundButton> btnObtain, btnAdPlay, btnGetExBonus;
    engine::Handle<MessageIconPanel> pnlAdHint;
    DoneAction doneAction = DoneAction::None;
    bool IsFreePlay = false;
};
