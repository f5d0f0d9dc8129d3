#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/widget/Graphic.h"
#include "ui/base/UIReactor.h"

/// Turns pointer events into events of its own, and notices a press that is held for a while. Locking disables it, so
/// it receives nothing.
class UIClickable : public UIReactor,
                    public engine::IPressHandler,
                    public engine::IClickHandler,
                    public engine::IHoverHandler {
public:
    using OnActionEvent = engine::Event<UIReactor&>;

    void Bind(engine::Fields& fields) override;

    /// The graphic named in the settings, else the one on the same object; there may be none.
    engine::Graphic* targetGraphic() const;
    float TimeKeepDown() const { return m_TimeKeepDown; }
    void SetTimeKeepDown(float seconds) { m_TimeKeepDown = seconds; }
    /// A press is being held.
    bool IsKeepDown() const { return m_IsKeepDown; }
    void SetIsKeepDown(bool held) { m_IsKeepDown = held; }

    void Lock() override;
    void Unlock() override;

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent&) override { ActionClickEvent(); }

    OnActionEvent onClick;
    OnActionEvent onPointerUp;
    OnActionEvent onPointerDown;
    /// Also raised while the element cannot react.
    OnActionEvent onPointerExit;
    /// The press has been held for `TimeKeepDown` of real time. Its release still clicks.
    OnActionEvent onKeepDown;

protected:
    void OnDisabled() override;

    virtual void OnKeepDownPrepare() {}
    virtual void OnKeepDownWait(float /*progress*/) {}
    virtual void OnKeepDownStart() {}
    /// A hold has ended, whether or not it lasted long enough.
    virtual void OnKeepDownEnded() {}
    virtual void ActionClickEvent() { onClick.Raise(*this); }

private:
    engine::Routine WaitForKeepDown(float wait);
    void EndKeepDown();

    engine::Handle<engine::Graphic> m_TargetGraphic;
    float m_TimeKeepDown = 1;
    bool m_IsKeepDown = false;
    engine::RoutineHandle m_KeepDown;
};
