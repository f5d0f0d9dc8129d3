#pragma once

#include "ui/base/UIBasePopup.h"

class CaptionLabelPanel;
class UIClickablePanel;
class UISoundButton;

/// Shows what scrapping costs, and takes a yes only from a player who can pay. The yes raises `onDecide` at its click;
/// the answer is reported once, either way, after the popup has closed.
class ScrapConfirmPopup : public UIBaseLayoutPopup {
public:
    enum class DoneAction { None, Decide };

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;
    void ShowConfirm(UIView* parent, engine::Vec3 posUI, int64_t gold, int cost, engine::Callback<> onDecide,
                     engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Object> rtAction;
    engine::Handle<UISoundButton> btnDecide, btnCancel;
    engine::Handle<UIClickablePanel> pnlPopupArea;
    engine::Handle<CaptionLabelPanel> pnlCost;
    DoneAction doneAction = DoneAction::None;
    Decision<> decision;
};
