#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

/// Says why the start-up has stopped.
class StartupErrorPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

    /// Closes when the player wants to try again.
    void ShowNoServer(const std::string& detail) { ShowError("msg_no_server", detail, true); }
    /// Cannot be closed.
    void ShowFatal(const std::string& detail) { ShowError("msg_startup_error", detail, false); }

protected:
    void OnFirstActive() override { HideOnClick(btnRetry); }

private:
    void ShowError(std::string_view messageKey, const std::string& detail, bool canRetry);

    engine::Handle<engine::Text> lblMessage;
    engine::Handle<engine::Text> lblDetail;
    engine::Handle<UISoundButton> btnRetry;
};
