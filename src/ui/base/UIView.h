#pragma once

#include "ui/base/IUILocker.h"
#include "ui/base/UIComponent.h"

#include <any>
#include <deque>
#include <optional>

class UIReactionController;

/// A screen or popup. It comes and goes with a transition on real time, during which its input is locked, and can be
/// shown over a parent that stays locked until it has closed. A hidden view stays locked until its next show has ended.
/// A view that waits for its close (every popup) takes a show asked for while it is open, or still closing, as the next
/// in turn: it keeps the present parent and callback, and shows the waiting request once it has closed, so that every
/// parent is unlocked and every callback runs once. The waiting requests are served in turn however the view was
/// hidden, also when it was made inactive by hand; one asked for over a parent that has gone since is dropped, callback
/// and all, for there is nothing left to show it over or to answer. Such a view fills itself in `OnPrepare` or
/// `OnPrepareWith`, which run when the request is served.
class UIView : public UIComponent<>, public IUILocker {
public:
    using OnViewEvent = engine::Callback<UIView&>;
    /// For a popup that reports a result.
    template <class Result>
    using OnViewResultEvent = engine::Callback<UIView&, Result>;

    static constexpr float TimeTransition = 0.2f;

    /// Raised whenever any view moves to the front or the back of its siblings.
    static inline OnViewEvent onChangeSibiling;

    void Bind(engine::Fields& fields) override;

    /// The controller on the view's own object, if any.
    UIReactionController* reactionController() const;
    float WaitShowTransition() const { return m_WaitShowTransition; }
    float WaitHideTransition() const { return m_WaitHideTransition; }
    bool IsFadeInNow() const { return m_ShowTransition.IsRunning(); }
    bool IsFadeOutNow() const { return m_HideTransition.IsRunning(); }

    /// `onClose` runs once the view has ended hiding.
    void Show(OnViewEvent onClose = {});
    /// The parent may be none.
    void ShowModal(UIView* parent, OnViewEvent onClose = {});
    /// These two prepare through `OnPrepareWith`.
    void Show(const std::any& param, OnViewEvent onClose);
    void ShowModal(UIView* parent, const std::any& param, OnViewEvent onClose);

    void Hide();
    /// Unlocks the parent, deactivates the view, reports the close, and then tells the parent.
    void OnEndHide();

    bool IsLocked() const override { return m_IsLocked; }
    void Lock() override;
    void Unlock() override;

    /// The callback handed to the last show.
    OnViewEvent onViewClose;

protected:
    /// A modal child has closed.
    virtual void OnUnlockModal() {}
    /// Whether a show asked for while the view is open waits for it to close, rather than taking its place.
    virtual bool WaitsForClose() const { return false; }
    /// The view is active, and its show transition is about to start.
    virtual void OnPrepare() {}
    virtual void OnPrepareWith(const std::any& /*param*/) {}
    /// On each frame; `t` is the share of the time that is left, so it falls to 0.
    virtual void OnShowTransition(float /*t*/) {}
    virtual void OnHideTransition(float /*t*/) {}
    /// A view made inactive by hand has closed, without its callback. An override calls this one.
    void OnDisabled() override;

    float m_WaitShowTransition = TimeTransition;
    float m_WaitHideTransition = TimeTransition;
    engine::Handle<UIView> parentView;

private:
    /// One show, as it was asked for.
    struct Request {
        bool isModal = false;
        /// Whether a parent was given, which `parent` no longer tells once it has gone.
        bool hasParent = false;
        engine::Handle<UIView> parent;
        std::optional<std::any> param;
        OnViewEvent onClose;
    };

    /// Shows at once, or queues the request while an earlier one is open.
    void Open(Request request);
    void ServeWaiting();
    void LockParent(UIView* parent);
    void ComeToFront(OnViewEvent onClose);
    void StartShowTransition();
    engine::Routine WaitForShowTransition();
    engine::Routine WaitForHideTransition();

    engine::RoutineHandle m_ShowTransition;
    engine::RoutineHandle m_HideTransition;
    bool m_IsLocked = false;
    /// From a show to the end of its hide.
    bool m_IsOpen = false;
    std::deque<Request> m_Waiting;
};
