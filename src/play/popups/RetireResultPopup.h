#pragma once

#include "ui/base/UIBasePopup.h"

class HintPanel;
class UISoundButton;
class UIText;

/// Ends a run that was given up or lost: shows the gold that is taken home and, after a loss, a piece of advice.
class RetireResultPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

    void ShowResult(UIView* parent, int gold, bool isFailed, OnViewEvent onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UISoundButton> btnObtain;
    engine::Handle<UIText> lblGold;
    engine::Handle<HintPanel> pnlFailedHint;
};
