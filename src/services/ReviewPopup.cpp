/*
 * Offers a review and keeps the outcome in `reviewAction`, which the closing callback reads.
 */
#include "services/ReviewPopup.h"

#include "app/AppManager.h"
#include "engine/scene/Fields.h"

using AppRes::Str;

REGISTER_COMPONENT(ReviewPopup);

void ReviewPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(lblMessage, btnReview, btnClose);
}

void ReviewPopup::OnFirstActive() {
    HideOnClick(btnClose, reviewAction, ReviewAction::None);
    btnReview->onClick.Add(this, [this] { OnClickReview(); });
}

void ReviewPopup::ShowReview(UIView* parent, engine::Callback<ReviewAction> onClose) {
    // Reset for each showing, or a review from an earlier one would be reported again.
    reviewAction = ReviewAction::None;
    ShowModal(parent, {this, [this, onClose] { onClose(reviewAction); }});
}

void ReviewPopup::OnChangeLanguage(AppRes::Language) {
    lblMessage->SetText(AppRes::ToText(Str::msg_review));
    btnReview->caption()->SetText(AppRes::ToTextNoBreak(Str::review_do));
    btnClose->caption()->SetText(AppRes::ToTextNoBreak(Str::later));
}

void ReviewPopup::OnClickReview() {
    const auto onEnd = [this] {
        Unlock();
        // Must precede `Hide`, since closing reports this value. It says that the prompt has
        // ended, not that a review was written.
        reviewAction = ReviewAction::Review;
        Hide();
    };
    Lock();
    AppManager::ShowReview({this, onEnd});
}
