/*
 * Follows a press from pointer down to its end and times it with a routine. Release, enter, exit
 * and disabling all go through EndKeepDown, which clears m_IsKeepDown instead of stopping the
 * routine; the routine checks that flag and finishes by itself.
 */
#include "ui/base/UIClickable.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UIClickable);

void UIClickable::Bind(engine::Fields& fields) {
    UIReactor::Bind(fields);
    BIND_OPTIONAL(m_TargetGraphic);
    BIND(m_TimeKeepDown);
}

engine::Graphic* UIClickable::targetGraphic() const {
    return m_TargetGraphic ? m_TargetGraphic.Get() : Get<engine::Graphic>();
}

void UIClickable::Lock() {
    SetEnabled(false);
    SetIsLocked(true);
}

void UIClickable::Unlock() {
    SetEnabled(true);
    SetIsLocked(false);
}

void UIClickable::OnDisabled() {
    // The release will not arrive.
    EndKeepDown();
}

void UIClickable::OnPointerEnter(const engine::PointerEvent&) {
    EndKeepDown();
}

void UIClickable::OnPointerExit(const engine::PointerEvent&) {
    EndKeepDown();
    onPointerExit.Raise(*this);
}

void UIClickable::OnPointerDown(const engine::PointerEvent&) {
    if (!CanReaction())
        return;
    onPointerDown.Raise(*this);
    // A listener may have locked or hidden the element.
    if (!IsActiveAndEnabled())
        return;
    m_IsKeepDown = true;
    // An earlier routine may still be waiting, and would take the newly set flag for its own hold
    // and report it early.
    m_KeepDown.Stop();
    m_KeepDown = StartRoutine(WaitForKeepDown(m_TimeKeepDown));
}

void UIClickable::OnPointerUp(const engine::PointerEvent&) {
    EndKeepDown();
    if (CanReaction())
        onPointerUp.Raise(*this);
}

engine::Routine UIClickable::WaitForKeepDown(float wait) {
    OnKeepDownPrepare();
    for (float left = wait; left > 0 && m_IsKeepDown;) {
        // With a wait of 1 and 0.25 left, progress is 0.75. The loop ends before reporting 1,
        // which is sent after it.
        OnKeepDownWait(1 - engine::Clamp01(left / wait));
        left -= engine::UnscaledDeltaTime();
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    if (m_IsKeepDown) {
        OnKeepDownWait(1);
        OnKeepDownStart();
        onKeepDown.Raise(*this);
    }
}

void UIClickable::EndKeepDown() {
    // The hook runs once for a hold, while IsKeepDown is still true.
    if (m_IsKeepDown)
        OnKeepDownEnded();
    m_IsKeepDown = false;
}
