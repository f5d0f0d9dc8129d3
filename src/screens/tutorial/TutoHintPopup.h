#pragma once

#include "ui/base/IFloatingPopup.h"
#include "ui/base/UIBasePopup.h"

class HintPanel;
class UIClickablePanel;

/// A balloon with a piece of advice that hangs below the button that asked for it. A tap anywhere closes it.
class TutoHintPopup : public UIBasePopup, public IFloatingPopup {
public:
    void Bind(engine::Fields& fields) override;

    /// `posWorldUI` is the world position of an interface element; the offset is in canvas units.
    void ShowBottomHint(UIView* parent, engine::Vec3 posWorldUI, engine::Vec3 offsetUI, std::string hintText,
                        engine::Callback<> onClose);
    void ShowBottomHint(UIView* parent, engine::Vec3 posWorldUI, std::string hintText, engine::Callback<> onClose);

protected:
    void OnFirstActive() override;

private:
    void LayoutBalloon(engine::Vec2 posUI, engine::Vec3 offsetUI);

    engine::Handle<UIClickablePanel> pnlPopupArea;
    engine::Handle<engine::Object> uiCanvas;
    engine::Handle<engine::Object> rtActionBottom;
    engine::Handle<HintPanel> pnlHintBottom;
    engine::Handle<engine::Object> imgArrowTop;
};
