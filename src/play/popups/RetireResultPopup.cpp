/*
 * Shows the gold of a run that has ended, with a random hint if it failed. There is a single
 * button and so no answer to report: the caller's onClose goes straight to ShowModal.
 */
#include "play/popups/RetireResultPopup.h"

#include "app/AppDef.h"
#include "app/XORandom.h"
#include "engine/scene/Fields.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/HintPanel.h"

using AppRes::Str;

namespace {

constexpr std::array Hint_Failed{Str::msg_hint_failed01, Str::msg_hint_failed02, Str::msg_hint_failed03,
                                 Str::msg_hint_failed04};

} // namespace

REGISTER_COMPONENT(RetireResultPopup);

void RetireResultPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnObtain, lblGold, pnlFailedHint);
}

void RetireResultPopup::OnFirstActive() {
    HideOnClick(btnObtain);
}

void RetireResultPopup::ShowResult(UIView* parent, int gold, bool isFailed, OnViewEvent onClose) {
    lblGold->SetText(FormatText(AppDef::FormatNumber, gold));
    // The hint is drawn on every show, also when it stays hidden; isFailed decides only whether
    // the panel is visible.
    pnlFailedHint->SetHintMessage(ToText(Hint_Failed.at(XORandom::RandRange(0, static_cast<int>(Hint_Failed.size())))));
    pnlFailedHint->SetIsVisible(isFailed);
    ShowModal(parent, std::move(onClose));
}
