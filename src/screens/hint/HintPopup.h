#pragma once

#include "engine/widget/Text.h"
#include "ui/base/IFloatingPopup.h"
#include "ui/base/UIBasePopup.h"

class UIClickablePanel;

/// A speech balloon that stands above an element of the screen and grows upwards to hold its text. A tap outside closes
/// it. Targets are world positions of interface elements; offsets are in canvas units.
class HintPopup : public UIBasePopup, public IFloatingPopup {
public:
    /// The name in brackets above the description; empty when either text is.
    static std::string FormatNameAndInfo(std::string_view nameKey, std::string_view infoKey);

    void Bind(engine::Fields& fields) override;

    void ShowHint(UIView* parent, engine::Vec3 posWorldUI, std::string text, engine::Callback<> onClose);
    void ShowHint(UIView* parent, engine::Vec3 posWorldUI, engine::Vec3 offsetUI, std::string text,
                  engine::Callback<> onClose);

    /// From the interface's world to canvas units from the centre.
    engine::Vec2 GetUIPos(engine::Vec3 posWorldUI) const { return uiCanvas->WorldToLocal(posWorldUI); }
    /// Holds the balloon within the sides and below the top, where it loses its arrow.
    void LayoutFukidasi(engine::Vec2 posUI, engine::Vec3 offsetUI = engine::Vec3(0));

protected:
    void OnFirstActive() override { SetupEvent(); }
    virtual void SetupEvent();

    /// The balloon's box, with its pivot at the middle of its lower edge.
    engine::Handle<engine::Object> rtAction;
    engine::Handle<UIClickablePanel> pnlPopupArea;
    engine::Handle<engine::Text> lblMesasge;
    /// The balloon's body, with which the message stretches.
    engine::Handle<engine::Graphic> imgHintTop;
    engine::Handle<engine::Object> imgHintArrow;
    engine::Handle<engine::Object> uiCanvas;
};
