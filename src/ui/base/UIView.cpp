#include "ui/base/UIView.h"

#include "app/TimeEvent.h"
#include "engine/scene/Fields.h"
#include "ui/base/UIReactionController.h"

REGISTER_COMPONENT(UIView);

void UIView::Bind(engine::Fields& fields) {
    BIND(m_WaitShowTransition, m_WaitHideTransition);
}

UIReactionController* UIView::reactionController() const {
    return Get<UIReactionController>();
}

void UIView::Lock() {
    if (UIReactionController* controller = reactionController())
        controller->Lock();
    m_IsLocked = true;
}

void UIView::Unlock() {
    if (UIReactionController* controller = reactionController())
        controller->Unlock();
    m_IsLocked = false;
}

void UIView::Show(OnViewEvent onClose) {
    ComeToFront(std::move(onClose));
    OnPrepare();
    StartShowTransition();
}

void UIView::Show(const std::any& param, OnViewEvent onClose) {
    ComeToFront(std::move(onClose));
    OnPrepareWith(param);
    StartShowTransition();
}

void UIView::ShowModal(UIView* parent, OnViewEvent onClose) {
    LockParent(parent);
    Show(std::move(onClose));
}

void UIView::ShowModal(UIView* parent, const std::any& param, OnViewEvent onClose) {
    LockParent(parent);
    Show(param, std::move(onClose));
}

void UIView::LockParent(UIView* parent) {
    parentView = parent;
    if (parent)
        parent->Lock();
}

void UIView::ComeToFront(OnViewEvent onClose) {
    onViewClose = std::move(onClose);
    Lock();
    GetObject().MoveToFront();
    onChangeSibiling(*this);
    SetIsVisible(true);
}

void UIView::StartShowTransition() {
    m_ShowTransition.Stop();
    m_ShowTransition = StartRoutine(WaitForShowTransition());
}

engine::Routine UIView::WaitForShowTransition() {
    co_await TimeEvent::ToCountdownUnscale(m_WaitShowTransition, {this, &UIView::OnShowTransition});
    m_ShowTransition = {};
    Unlock();
}

void UIView::Hide() {
    if (m_WaitHideTransition <= 0)
        return OnEndHide();
    Lock();
    m_HideTransition.Stop();
    m_HideTransition = StartRoutine(WaitForHideTransition());
}

engine::Routine UIView::WaitForHideTransition() {
    co_await TimeEvent::ToCountdownUnscale(m_WaitHideTransition, {this, &UIView::OnHideTransition});
    OnEndHide();
}

void UIView::OnEndHide() {
    const engine::Handle<UIView> parent = std::exchange(parentView, nullptr);
    if (parent)
        parent->Unlock();
    SetIsVisible(false);
    GetObject().MoveToBack();
    onChangeSibiling(*this);
    onViewClose(*this);
    if (parent)
        parent->OnUnlockModal();
}
