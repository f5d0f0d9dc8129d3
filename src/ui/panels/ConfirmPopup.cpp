/*
 * Shows a text with one or two buttons and reports how it was closed. Each call packs its text
 * into a Content that travels with the request to OnPrepareWith, so a waiting request does not
 * touch the text on display. The click handlers write doneAction, and the close callback reads it.
 */
#include "ui/panels/ConfirmPopup.h"

#include "app/AppManager.h"
#include "app/AppRes.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ConfirmPopup);

namespace {

/// Lets a long address break after each slash rather than inside a name.
std::string BreakableAddress(std::string_view address) {
    // A zero-width space follows each slash, so the result is for display and no longer equals the
    // address.
    std::string text;
    for (const char c : address) {
        text += c;
        if (c == '/')
            text += "\u200b";
    }
    return text;
}

} // namespace

void ConfirmPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblMesasge);
    BIND_OPTIONAL(btnCancel, btnOk, pnlPopupArea);
}

void ConfirmPopup::OnFirstActive() {
    HideOnClick(btnCancel, doneAction, DoneAction::Cancel);
    HideOnClick(pnlPopupArea, doneAction, DoneAction::Cancel);
    HideOnClick(btnOk, doneAction, DoneAction::Ok);
}

void ConfirmPopup::ShowConfirm(UIView* parent, std::string message, engine::Callback<DoneAction> onClose) {
    // doneAction is read when the callback runs, not when the question is asked, so it holds the
    // answer just given.
    ShowModal(parent, Content{std::move(message), true}, {this, [this, onClose] { onClose(doneAction); }});
}

void ConfirmPopup::ShowMessage(std::string message) {
    ShowModal(nullptr, Content{std::move(message), false}, {});
}

void ConfirmPopup::ServeUnopenedPages() {
    // The assignment puts this popup in place of an earlier receiver.
    AppManager::Instance().onPageNotOpened = {
        this, [this](const std::string& address) {
            ShowMessage(AppRes::ToFormat(AppRes::Str::msg_page_not_opened, BreakableAddress(address)));
        }};
}

void ConfirmPopup::OnPrepareWith(const std::any& param) {
    // The cast throws std::bad_any_cast for any other type, so a show with a parameter must pass a
    // Content.
    const auto& content = std::any_cast<const Content&>(param);
    if (btnCancel)
        btnCancel->GetObject().SetActive(content.isQuestion);
    lblMesasge->SetText(content.message);
    // Reset on each showing, so that an earlier Ok is not reported again when this one closes
    // without a button.
    doneAction = DoneAction::Cancel;
}
