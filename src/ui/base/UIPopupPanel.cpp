#include "ui/base/UIPopupPanel.h"

#include "app/TimeEvent.h"
#include "engine/scene/Fields.h"
#include "ui/base/PopupTransition.h"
#include "ui/base/UIReactionController.h"

REGISTER_COMPONENT(UIPopupPanel);

void UIPopupPanel::Bind(engine::Fields& fields) {
    BIND(m_WaitShowTransition, m_WaitHideTransition);
}

void UIPopupPanel::Show() {
    Lock();
    GetObject().MoveToFront();
    SetIsVisible(true);
    m_ShowTransition.Stop();
    m_ShowTransition = StartRoutine(WaitForShowTransition());
}

void UIPopupPanel::Hide() {
    Lock();
    m_HideTransition.Stop();
    m_HideTransition = StartRoutine(WaitForHideTransition());
}

void UIPopupPanel::Lock() {
    if (auto* controller = Get<UIReactionController>())
        controller->Lock();
    m_IsLocked = true;
}

void UIPopupPanel::Unlock() {
    if (auto* controller = Get<UIReactionController>())
        controller->Unlock();
    m_IsLocked = false;
}

void UIPopupPanel::OnShowTransition(float t) {
    PopupTransition::ApplyShow(GetObject(), scaleBackup, t);
}

void UIPopupPanel::OnHideTransition(float t) {
    PopupTransition::ApplyHide(GetObject(), scaleBackup, t);
}

engine::Routine UIPopupPanel::WaitForShowTransition() {
    co_await TimeEvent::ToCountdownUnscale(m_WaitShowTransition, {this, &UIPopupPanel::OnShowTransition});
    Unlock();
}

engine::Routine UIPopupPanel::WaitForHideTransition() {
    co_await TimeEvent::ToCountdownUnscale(m_WaitHideTransition, {this, &UIPopupPanel::OnHideTransition});
    SetIsVisible(false);
    Unlock();
}
