#pragma once

#include "ui/base/UIReactor.h"

/// Lets one of its elements react at a time, and locks them all together. It is a reacting element itself, so
/// controllers nest.
class UIReactionController : public UIReactor {
public:
    void Lock() override;
    void Unlock() override;
    bool IsReactionNow() const override;
    bool CanReaction() const override { return !IsReactionNow() && UIReactor::CanReaction(); }

    /// Grants `reactor` its reaction, or answers false.
    virtual bool SetReaction(UIReactor& reactor);

    /// An element is listed once, however often it is added.
    template <std::derived_from<IUILocker> Locker>
    void AddLocker(Locker& locker) {
        if (std::ranges::find(m_LockList, &locker, &engine::Handle<IUILocker>::Get) == m_LockList.end())
            m_LockList.emplace_back(&locker, locker.Token());
    }
    void RemoveLocker(const IUILocker& locker);

protected:
    void OnCreated() override;

    engine::Handle<UIReactor> m_LastReactor;

private:
    void TellLockers(void (IUILocker::*operation)());

    std::vector<engine::Handle<IUILocker>> m_LockList;
};
