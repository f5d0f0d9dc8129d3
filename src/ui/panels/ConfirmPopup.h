#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UIClickablePanel.h"
#include "ui/base/UISoundButton.h"

/// Asks a yes-or-no question, or tells something with the OK button alone. Reports once, after the popup has closed;
/// anything but the OK button is `Cancel`. Asked while it is open, it keeps the present text and shows the new one
/// after it has closed.
class ConfirmPopup : public UIBasePopup {
public:
    enum class DoneAction { Cancel, Ok };

    void Bind(engine::Fields& fields) override;
    void ShowConfirm(UIView* parent, std::string message, engine::Callback<DoneAction> onClose);
    /// Over whatever is open.
    void ShowMessage(std::string message);
    /// While the popup lives, it tells the player of each page that the system did not open, and where it is.
    void ServeUnopenedPages();

protected:
    void OnFirstActive() override;
    void OnPrepareWith(const std::any& param) override;

private:
    /// What one showing says.
    struct Content {
        std::string message;
        bool isQuestion = false;
    };

    DoneAction doneAction = DoneAction::Cancel;
    engine::Handle<engine::Text> lblMesasge;
    engine::Handle<UISoundButton> btnCancel;
    engine::Handle<UISoundButton> btnOk;
    engine::Handle<UIClickablePanel> pnlPopupArea;
};
