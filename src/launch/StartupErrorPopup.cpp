#include "launch/StartupErrorPopup.h"

#include "app/AppText.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(StartupErrorPopup);

void StartupErrorPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblMessage, lblDetail, btnRetry);
}

void StartupErrorPopup::ShowError(std::string_view messageKey, const std::string& detail, bool canRetry) {
    lblMessage->SetText(AppText::GetStr(messageKey));
    lblDetail->SetText(detail);
    btnRetry->SetIsVisible(canRetry);
    Show();
}
