#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"

/// A small box next to a point of the screen that asks whether to go ahead. A yes raises `onDecide` at its click, so
/// that what it confirms is done then, and kept by a game that ends while the box closes; the answer is reported once,
/// either way, after it has closed.
class DecidePopup : public UIBaseLayoutPopup {
public:
    enum class DoneAction { None, Decide };

    void Bind(engine::Fields& fields) override;
    /// `posUI` is in canvas units from the centre.
    void ShowDecide(UIView* parent, engine::Vec3 posUI, engine::Callback<> onDecide,
                    engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    DoneAction doneAction = DoneAction::None;
    Decision<> decision;
    engine::Handle<engine::Object> rtAction;
    engine::Handle<UISoundButton> btnDecide;
    engine::Handle<UISoundButton> btnCancel;
    engine::Handle<UIClickablePanel> pnlPopupArea;
};
