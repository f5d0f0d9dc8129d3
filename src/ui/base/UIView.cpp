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
    Open({.onClose = std::move(onClose)});
}

void UIView::Show(const std::any& param, OnViewEvent onClose) {
    Open({.param = param, .onClose = std::move(onClose)});
}

void UIView::ShowModal(UIView* parent, OnViewEvent onClose) {
    Open({.isModal = true, .hasParent = parent != nullptr, .parent = parent, .onClose = std::move(onClose)});
}

void UIView::ShowModal(UIView* parent, const std::any& param, OnViewEvent onClose) {
    Open({.isModal = true,
          .hasParent = parent != nullptr,
          .parent = parent,
          .param = param,
          .onClose = std::move(onClose)});
}

void UIView::Open(Request request) {
    // A view made inactive by hand has closed too, if without its callback.
    if (WaitsForClose() && m_IsOpen && IsVisible()) {
        m_Waiting.push_back(std::move(request));
        return;
    }
    if (request.isModal)
        LockParent(request.parent.Get());
    m_IsOpen = true;
    ComeToFront(std::move(request.onClose));
    request.param ? OnPrepareWith(*request.param) : OnPrepare();
    StartShowTransition();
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
    // Closed before it goes inactive, which would otherwise count as made inactive by hand.
    m_IsOpen = false;
    SetIsVisible(false);
    GetObject().MoveToBack();
    onChangeSibiling(*this);
    onViewClose(*this);
    if (parent)
        parent->OnUnlockModal();
    ServeWaiting();
}

void UIView::OnDisabled() {
    // Its own flag, not an ancestor's: that one leaves the view open, to be seen again with the ancestor.
    if (!m_IsOpen || GetObject().IsActive() || GetObject().IsBeingDestroyed())
        return;
    m_IsOpen = false;
    ServeWaiting();
}

void UIView::ServeWaiting() {
    // A callback may have shown the view again, and then the waiting requests keep waiting.
    while (!m_Waiting.empty() && !m_IsOpen) {
        Request next = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        if (!next.hasParent || next.parent)
            Open(std::move(next));
    }
}
