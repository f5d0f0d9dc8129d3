#pragma once

#include "engine/widget/Canvas.h"
#include "ui/base/IFloatingPopup.h"
#include "ui/base/UIBasePopup.h"
#include "ui/base/UISoundButton.h"
#include "ui/panels/TutorialInfo.h"
#include "ui/text/EmojiText.h"

/// The tutorial's message box. It stands next to what the message is about, grows upwards to hold its text, and closes
/// with its one button. It is not modal.
class ConfirmMessagePopup : public UIBasePopup, public IFloatingPopup {
public:
    void Bind(engine::Fields& fields) override;

    void ShowTutorial(const TutorialInfo& tutoInfo, engine::Callback<> onClose);
    /// From the interface's world to canvas units from the centre.
    engine::Vec2 GetUIPos(engine::Vec3 posWorldUI) const;
    /// Holds the box within the sides and below the top.
    void LayoutConfirm(const TutorialInfo& tutoInfo, engine::Vec3 posUI);

protected:
    void OnFirstActive() override { SetupEvent(); }
    virtual void SetupEvent() { HideOnClick(btnDecide); }
    void OnPrepare() override;

private:
    engine::Handle<engine::Object> rtAction;
    engine::Handle<UISoundButton> btnDecide;
    engine::Handle<engine::Text> lblTitle;
    engine::Handle<EmojiText> lblMesasge;
    engine::Handle<engine::Image> imgHintTop;
    engine::Handle<engine::Canvas> uiCanvas;
    std::optional<TutorialInfo> m_TutorialInfo;
};
