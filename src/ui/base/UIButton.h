#pragma once

#include "engine/widget/Image.h"
#include "engine/widget/Text.h"
#include "ui/base/UIClickable.h"

/// A clickable that answers a click with a short blink, on real time, before it raises `onClick`. The blink and the
/// listeners hold the controller, so a screen answers one button at a time; a button that is hidden during its blink
/// raises nothing. Its states show through the flags of its graphic's material, and through a pressed sprite.
class UIButton : public UIClickable {
public:
    void Bind(engine::Fields& fields) override;

    /// The text named in the settings, else the first below the button; there may be none.
    engine::Text* caption() const;
    engine::Image* icon() const { return m_Icon; }
    engine::Material* material() const;

    float TimeBlink() const { return m_TimeBlink; }
    void SetTimeBlink(float seconds) { m_TimeBlink = seconds; }
    virtual bool IsBlinking() const { return m_Reaction.IsRunning(); }

    /// A button that is not interactable looks disabled and does not react.
    bool IsInteractable() const { return m_Interactable; }
    void SetIsInteractable(bool interactable);
    /// A closed function looks dimmed, but the button still clicks.
    bool IsCloseFunction() const { return m_IsCloseFunction; }
    void SetIsCloseFunction(bool closed);
    /// Applies the released, unfocused look again. A hold goes on.
    void Redraw();

    bool IsReactionNow() const override;
    void EndReaction() override;

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrop(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void StartBlink() {}
    virtual void UpdateBlink() {}
    virtual void EndBlink() {}
    virtual engine::Routine WaitForBlink(float time);

    virtual void ChangeEnable(bool enable);
    virtual void ChangeFocus(bool focus);
    virtual void ChangeButtonDown();
    virtual void ChangeButtonUp();

    /// Carries a granted reaction on over frames. It lasts until the routine calls `EndReaction`, or dies.
    void ContinueReaction(engine::Routine routine);
    /// An empty sprite changes nothing.
    void ShowSprite(const engine::Sprite& sprite) const;
    /// Puts caption and icon at their rest positions, or `m_ButtonDownY` below.
    void PlaceContents(bool lowered) const;

    engine::Handle<engine::Text> m_Caption;
    engine::Handle<engine::Image> m_Icon;
    float m_TimeBlink = 0.1f;
    engine::Sprite m_SpriteButtonDown;
    engine::Sprite m_SpriteButtonUp;

private:
    void SetFlag(std::string_view name, bool on) const;
    void ShowBlink(bool blinking);
    void DropDeadReaction();

    // Anchored, so that they hold when a layout resizes the button.
    engine::Vec2 m_CaptionDefPosition{0};
    engine::Vec2 m_IconDefPosition{0};
    bool IsBackuped = false;
    bool m_IsCloseFunction = false;
    float m_ButtonDownY = 0;

    engine::RoutineHandle m_Reaction;
    bool m_IsReactionContinued = false;
    bool m_IsBlinkShown = false;
};
