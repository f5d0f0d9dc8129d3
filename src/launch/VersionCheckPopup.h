#pragma once

#include "ui/base/UIBasePopup.h"
#include "ui/base/UIPanel.h"
#include "ui/base/UISoundButton.h"

/// Tells the player of a newer version.
class VersionCheckPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;

    /// The update can wait.
    void ShowUpdate(UIView* parent, OnViewEvent onClose) { ShowForm(parent, false, std::move(onClose)); }
    /// It cannot: the player has no way to close the popup.
    void ShowNeedUpate(UIView* parent, OnViewEvent onClose) { ShowForm(parent, true, std::move(onClose)); }
    void OnChangeLanguage(AppRes::Language) override { ShowTexts(); }

    OnViewEvent onOpenStorePage;

protected:
    void OnFirstActive() override;

private:
    void ShowForm(UIView* parent, bool isNeedUpdate, OnViewEvent onClose);
    void ShowTexts();

    engine::Handle<engine::Text> txtMessage;
    engine::Handle<UISoundButton> btnOpenStore;
    engine::Handle<UISoundButton> btnLater;
    engine::Handle<UIAlphaPanel> pnlVerCheck;
    float m_UpdateHeight = 120;
    float m_NeedUpdateHeight = 96;
    bool IsNeedUpdate = false;
};
