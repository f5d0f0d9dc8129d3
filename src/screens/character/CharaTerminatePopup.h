#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

class CharaStatus;
class IconPanel;

/// Asks whether to dismiss a character, showing the gold that it brings. The yes raises `onDecide` at its click; the
/// answer is reported once, either way, after the popup has closed.
class CharaTerminatePopup : public UIBasePopup {
public:
    enum class DoneAction { None, Decide };

    void Bind(engine::Fields& fields) override;
    void ShowTerminate(UIView* parent, const CharaStatus& status, int gold, engine::Callback<> onDecide,
                       engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Text> lblGold;
    engine::Handle<IconPanel> pnlChara;
    engine::Handle<UISoundButton> btnDecide, btnClose;
    DoneAction doneAction = DoneAction::None;
    Decision<> decision;
};
