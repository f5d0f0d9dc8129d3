/*
 * Shows gold and dropped materials and, where allowed, one of two bonus buttons. Each button is
 * registered with its own DoneAction, and the closing callback passes on the one that was chosen.
 * ShowResult sets every label and visibility anew, since the same popup is shown again for later
 * results.
 */
#include "play/popups/ExploreResultPopup.h"

#include "app/AppDef.h"
#include "engine/scene/Fields.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UISoundButton.h"
#include "ui/base/UIText.h"
#include "ui/panels/MessageIconPanel.h"

using AppRes::Str;

REGISTER_COMPONENT(ExploreResultPopup);

void ExploreResultPopup::Bind(engine::Fields& fields) {
    DropListPopup::Bind(fields);
    BIND(lblMessage, lblGold, scrStack, btnObtain, btnAdPlay, btnGetExBonus, pnlAdHint);
}

void ExploreResultPopup::OnFirstActive() {
    HideOnClick(btnObtain, doneAction, DoneAction::Obtain);
    HideOnClick(btnAdPlay, doneAction, DoneAction::AdView);
    HideOnClick(btnGetExBonus, doneAction, DoneAction::GetExBonus);
}

void ExploreResultPopup::OnChangeLanguage(AppRes::Language) {
    btnObtain->caption()->SetText(ToText(Str::do_get));
    SetAdHint();
}

void ExploreResultPopup::ShowResult(UIView* parent, int gold, const std::vector<DropMaterialInfo>& drops,
                                    bool canExBonus, bool isFreePlay, engine::Callback<DoneAction> onClose) {
    // Stored before SetAdHint reads it, and kept so that a change of language can pick the same
    // hint again.
    IsFreePlay = isFreePlay;
    lblGold->SetText(FormatText(AppDef::FormatNumber, gold));
    SetDrops(drops, *scrStack, *lblMessage);

    // Without drops there is no offer, even if canExBonus is true. With drops and canExBonus,
    // isFreePlay decides between the two bonus buttons, so they never show together.
    const bool isOffered = canExBonus && !drops.empty();
    btnAdPlay->SetIsVisible(isOffered && !isFreePlay);
    btnGetExBonus->SetIsVisible(isOffered && isFreePlay);
    pnlAdHint->SetIsVisible(isOffered);
    btnObtain->caption()->SetText(ToText(drops.empty() ? Str::do_ok : Str::do_get));
    SetAdHint();

    doneAction = DoneAction::None;
    // The lambda holds its own copy of onClose and reads doneAction only when the popup closes, by
    // which time a button may have changed it.
    ShowModal(parent, {this, [this, onClose] { onClose(doneAction); }});
}

void ExploreResultPopup::SetAdHint() {
    pnlAdHint->label()->SetText(ToText(IsFreePlay ? Str::msg_exbonus_free : Str::msg_exbonus_ad));
}
