#pragma once

#include "app/AppRes.h"
#include "ui/base/UIButton.h"

class UITabGroup;

/// A tab: it reacts on the press, waits out its blink, and then asks its group, which is its controller, to select it.
/// A selected tab shows the pressed sprite and does not react.
class UITabButton : public UIButton {
public:
    void Bind(engine::Fields& fields) override;

    bool IsSelected() const { return m_IsSelected; }
    /// The flag only, without the look.
    void SetIsSelected(bool selected) { m_IsSelected = selected; }
    UITabGroup* tabGroup() const;

    virtual void Select(bool isSelectAction);
    virtual void Deselect();

    bool CanReaction() const override { return UIButton::CanReaction() && !m_IsSelected; }
    bool IsBlinking() const override { return false; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent&) override {}

    /// The tab has been selected by an action.
    OnActionEvent onSelect;

protected:
    void OnEnabled() override;
    void ActionClickEvent() override;
    void ChangeFocus(bool focus) override;
    void ChangeButtonDown() override {}
    void ChangeButtonUp() override {}

    /// On each frame of the blink; `t` falls to 0.
    virtual void OnBlink(float /*t*/) {}
    virtual void OnSelectStart() {}

private:
    engine::Routine WaitForSelect();
    void FinishSelect();
    void ShowLook(const engine::Sprite& sprite, engine::Color color) const;

    bool m_IsSelected = false;
    engine::Color m_NormalColor;
    engine::Sprite m_NormalButton;
    engine::Color m_SelectedColor;
    AppRes::Sound m_SoundClick = AppRes::Sound::Select;
    AppRes::Sound m_SoundFocus = AppRes::Sound::Focus;
};
