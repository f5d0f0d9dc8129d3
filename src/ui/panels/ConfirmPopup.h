#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"

/// Asks a yes-or-no question. Reports once, after the popup has closed; anything but the OK button is `Cancel`.
class ConfirmPopup : public UIBasePopup {
public:
    enum class DoneAction { Cancel, Ok };

    void Bind(engine::Fields& fields) override;
    void ShowConfirm(UIView* parent, std::string message, engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    DoneAction doneAction = DoneAction::Cancel;
    engine::Handle<engine::Text> lblMesasge;
    engine::Handle<UISoundButton> btnCancel;
    engine::Handle<UISoundButton> btnOk;
    engine::Handle<UIClickablePanel> pnlPopupArea;
};
