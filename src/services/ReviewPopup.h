#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

/// Asks the player for a review and runs the store's prompt. Reports once, after the popup has closed.
class ReviewPopup : public UIBasePopup {
public:
    enum class ReviewAction { None, Review };

    void Bind(engine::Fields& fields) override;
    void ShowReview(UIView* parent, engine::Callback<ReviewAction> onClose);
    void OnChangeLanguage(AppRes::Language language) override;

protected:
    void OnFirstActive() override;

private:
    void OnClickReview();

    engine::Handle<engine::Text> lblMessage;
    engine::Handle<UISoundButton> btnReview;
    engine::Handle<UISoundButton> btnClose;
    ReviewAction reviewAction = ReviewAction::None;
};
