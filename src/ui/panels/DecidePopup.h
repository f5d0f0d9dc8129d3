#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"

/// A small box next to a point of the screen that asks whether to go ahead. Reports once, after it has closed.
class DecidePopup : public UIBaseLayoutPopup {
public:
    enum class DoneAction { None, Decide };

    void Bind(engine::Fields& fields) override;
    /// `posUI` is in canvas units from the centre.
    void ShowDecide(UIView* parent, engine::Vec3 posUI, engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    DoneAction doneAction = DoneAction::None;
    engine::Handle<engine::Object> rtAction;
    engine::Handle<UISoundButton> btnDecide;
    engine::Handle<UISoundButton> btnCancel;
    engine::Handle<UIClickablePanel> pnlPopupArea;
};
