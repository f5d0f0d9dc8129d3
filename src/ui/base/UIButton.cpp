/*
 * Drives a button's look and the path of a click. The look is written through the Change methods,
 * which set material flags and swap sprites, and Redraw runs them together. A click first asks
 * StartReaction for the turn. With a blink time, ContinueReaction then runs a routine that blinks,
 * raises the click and calls EndReaction; without one, the last two happen at once.
 * m_IsReactionContinued marks a turn held by a routine, and DropDeadReaction ends that turn if the
 * object is hidden first.
 */
#include "ui/base/UIButton.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UIButton);

void UIButton::Bind(engine::Fields& fields) {
    UIClickable::Bind(fields);
    BIND_OPTIONAL(m_Caption, m_Icon);
    BIND(m_TimeBlink, m_IsCloseFunction, m_SpriteButtonDown, m_ButtonDownY);
}

engine::Text* UIButton::caption() const {
    return m_Caption ? m_Caption.Get() : GetObject().GetInChildren<engine::Text>(true);
}

engine::Material* UIButton::material() const {
    engine::Graphic* graphic = targetGraphic();
    return graphic ? &graphic->GetMaterial() : nullptr;
}

void UIButton::OnCreated() {
    m_Caption = caption();
    // A clone of a locked button starts disabled, but not locked.
    if (!IsLocked())
        SetEnabled(true);
}

void UIButton::OnEnabled() {
    // The rest sprite and positions are taken once, at the first enable; taken again during a
    // press, they would record the lowered state as rest.
    if (!std::exchange(IsBackuped, true)) {
        if (const auto* image = dynamic_cast<engine::Image*>(targetGraphic()))
            m_SpriteButtonUp = image->GetSprite();
        if (const engine::Text* text = caption())
            m_CaptionDefPosition = text->GetObject().AnchoredPosition();
        if (m_Icon)
            m_IconDefPosition = m_Icon->GetObject().AnchoredPosition();
    }
    DropDeadReaction();
    Redraw();
}

void UIButton::OnDisabled() {
    UIClickable::OnDisabled();
    DropDeadReaction();
    Redraw();
}

void UIButton::SetIsInteractable(bool interactable) {
    m_Interactable = interactable;
    Redraw();
}

void UIButton::SetIsCloseFunction(bool closed) {
    if (std::exchange(m_IsCloseFunction, closed) != closed)
        Redraw();
}

void UIButton::Redraw() {
    ChangeButtonUp();
    ChangeFocus(false);
    ChangeEnable(m_Interactable);
    SetFlag("_Close", m_IsCloseFunction);
}

void UIButton::SetFlag(std::string_view name, bool on) const {
    if (engine::Material* own = material())
        own->SetFloat(name, on ? 1 : 0);
}

void UIButton::ChangeEnable(bool enable) {
    SetFlag("_Enable", enable);
    m_Interactable = enable;
}

void UIButton::ChangeFocus(bool focus) {
    SetFlag("_Focus", focus);
}

void UIButton::ChangeButtonDown() {
    if (!m_SpriteButtonDown)
        return;
    ShowSprite(m_SpriteButtonDown);
    PlaceContents(true);
}

void UIButton::ChangeButtonUp() {
    // Without a pressed sprite there is nothing to undo, and what a screen has put on the button since must stay.
    if (!m_SpriteButtonUp || !m_SpriteButtonDown)
        return;
    ShowSprite(m_SpriteButtonUp);
    PlaceContents(false);
}

void UIButton::ShowSprite(const engine::Sprite& sprite) const {
    if (auto* image = dynamic_cast<engine::Image*>(targetGraphic()); image && sprite)
        image->SetSprite(sprite);
}

void UIButton::PlaceContents(bool lowered) const {
    // Until OnEnabled has saved them, the rest positions are zero and would pull the contents out
    // of place.
    if (!IsBackuped || m_ButtonDownY == 0)
        return;
    // With m_ButtonDownY at 4, a caption resting at y 10 goes to 6 when pressed and back to 10 on
    // release.
    const engine::Vec2 dip(0, lowered ? m_ButtonDownY : 0);
    if (m_Caption)
        m_Caption->GetObject().SetAnchoredPosition(m_CaptionDefPosition - dip);
    if (m_Icon)
        m_Icon->GetObject().SetAnchoredPosition(m_IconDefPosition - dip);
}

void UIButton::OnPointerDown(const engine::PointerEvent& event) {
    UIClickable::OnPointerDown(event);
    if (CanReaction())
        ChangeButtonDown();
}

void UIButton::OnPointerUp(const engine::PointerEvent& event) {
    UIClickable::OnPointerUp(event);
    ChangeButtonUp();
}

void UIButton::OnPointerEnter(const engine::PointerEvent& event) {
    UIClickable::OnPointerEnter(event);
    // A held pointer that slides in counts as a new press: if the button can react, onPointerDown
    // is raised and the hold is timed from zero.
    if (event.isHeld)
        OnPointerDown(event);
    if (!CanReaction())
        return;
    ChangeFocus(true);
    if (event.isHeld)
        ChangeButtonDown();
    else
        ChangeButtonUp();
}

void UIButton::OnPointerExit(const engine::PointerEvent& event) {
    UIClickable::OnPointerExit(event);
    ChangeFocus(false);
    ChangeButtonUp();
}

void UIButton::OnDrop(const engine::PointerEvent& event) {
    if (event.isReleased)
        OnPointerUp(event);
}

void UIButton::OnPointerClick(const engine::PointerEvent&) {
    if (!StartReaction())
        return;
    if (m_TimeBlink > 0)
        return ContinueReaction(WaitForBlink(m_TimeBlink));
    ActionClickEvent();
    EndReaction();
}

engine::Routine UIButton::WaitForBlink(float time) {
    ShowBlink(true);
    for (const double deadline = engine::RealTime() + time; engine::RealTime() < deadline;) {
        UpdateBlink();
        co_await engine::NextFrame();
    }
    ShowBlink(false);
    // The listeners run a frame after the blink has gone but before EndReaction, so the turn is
    // still held while they work.
    co_await engine::NextFrame();
    ActionClickEvent();
    EndReaction();
    ChangeEnable(m_Interactable);
}

void UIButton::ShowBlink(bool blinking) {
    if (std::exchange(m_IsBlinkShown, blinking) == blinking)
        return;
    SetFlag("_Blink", blinking);
    if (blinking)
        StartBlink();
    else
        EndBlink();
}

void UIButton::ContinueReaction(engine::Routine routine) {
    // A stopped routine does not reach its own ShowBlink(false), so the blink is cleared here.
    m_Reaction.Stop();
    ShowBlink(false);
    m_Reaction = StartRoutine(std::move(routine));
    m_IsReactionContinued = true;
}

// A button that is locked and then hidden hears nothing of the hiding, so the routine's life is what counts.
bool UIButton::IsReactionNow() const {
    return m_IsReactionContinued ? m_Reaction.IsRunning() : UIClickable::IsReactionNow();
}

void UIButton::EndReaction() {
    UIClickable::EndReaction();
    // WaitForBlink calls this while it is still running; clearing the flag lets IsReactionNow
    // return to the base answer at once.
    m_IsReactionContinued = false;
}

void UIButton::DropDeadReaction() {
    // Disabling alone does not end a continued turn: it goes on while the handle holds and the
    // object is active.
    if (!m_IsReactionContinued || (m_Reaction && GetObject().IsActiveInHierarchy()))
        return;
    ShowBlink(false);
    EndReaction();
}
