#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"

class HintPanel;
class IconPanel;
class UIText;
struct DBMCharacter;
struct DropCharaInfo;

/// A wanderer offers to join, for an advert or, to a player who is rid of those, for nothing. Closing declines.
class CharaDropEventPopup : public UIBasePopup {
public:
    enum class DoneAction { None, AdPlay, Decide };

    void Bind(engine::Fields& fields) override;
    void ShowCharaDrop(UIView* parent, const DropCharaInfo& drop, bool isFreePlay,
                       engine::Callback<DoneAction> onClose);
    void SetCharaInfo(const DBMCharacter& master, int rarity);

protected:
    void OnFirstActive() override;

private:
    engine::Handle<UIText> lblDoneHint;
    engine::Handle<engine::Text> lblCharaName, lblKind;
    engine::Handle<UISoundButton> btnClose, btnAdPlay, btnDecide;
    engine::Handle<IconPanel> pnlChara;
    engine::Handle<HintPanel> pnlCharaInfo;
    engine::Handle<engine::Image> imgKindBar, imgKindIcon;
    DoneAction doneAction = DoneAction::None;
};
