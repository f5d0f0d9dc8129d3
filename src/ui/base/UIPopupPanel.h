#pragma once

#include "ui/base/IUILocker.h"
#include "ui/base/UIPanel.h"

/// A panel that comes and goes like a popup and locks its own input meanwhile. Unlike a view it has no parent and no
/// close callback, and it is unlocked again once hidden.
class UIPopupPanel : public UIAlphaPanel, public IUILocker {
public:
    static constexpr float TimeTransition = 0.2f;

    void Bind(engine::Fields& fields) override;

    void Show() override;
    void Hide() override;

    bool IsLocked() const override { return m_IsLocked; }
    void Lock() override;
    void Unlock() override;

protected:
    void OnCreated() override { scaleBackup = GetObject().LocalScale(); }

private:
    void OnShowTransition(float t);
    void OnHideTransition(float t);
    engine::Routine WaitForShowTransition();
    engine::Routine WaitForHideTransition();

    bool m_IsLocked = false;
    engine::Vec3 scaleBackup{1};
    float m_WaitShowTransition = TimeTransition;
    float m_WaitHideTransition = TimeTransition;
    engine::RoutineHandle m_ShowTransition;
    engine::RoutineHandle m_HideTransition;
};
