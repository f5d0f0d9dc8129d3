#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

class IconPanel;
struct CharaStorageInfo;

/// Asks whether a stored character is to join the roster. The yes raises `onTakeOut` at its click; the answer is
/// reported once, either way, after the popup has closed.
class CharaStorageTakeoutPopup : public UIBasePopup {
public:
    enum class DoneAction { None, TakeOut };

    void Bind(engine::Fields& fields) override;
    void ShowTakeout(UIView* parent, const CharaStorageInfo& info, engine::Callback<> onTakeOut,
                     engine::Callback<DoneAction> onClose);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<engine::Text> lblName, lblInfo;
    engine::Handle<IconPanel> pnlChara;
    engine::Handle<UISoundButton> btnDecide, btnClose;
    DoneAction doneAction = DoneAction::None;
    Decision<> decision;
};
