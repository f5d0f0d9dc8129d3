#pragma once

#include "app/AppManager.h"
#include "engine/core/Callback.h"

#include <exception>

/// Stands in for the close callback of a popup that stops the game while it is open. It pauses at once; when the popup
/// closes it resumes, and then calls `onClose`, which may take the popup's result or nothing.
///
///     helpPopup->ShowHelp(homeView, PausedOpen(this));
///     questPopup->ShowQuest(homeView, quests, counts, PausedOpen(this, [this] { ... }));
template <class Function = void (*)()>
class PausedOpen {
public:
    explicit PausedOpen(
        const engine::Tracked* owner, Function onClose = +[] {})
        : m_Owner(owner), m_OnClose(std::move(onClose)) {
        AppManager::PauseTimeScale();
    }
    PausedOpen(const PausedOpen&) = delete;
    /// A popup that failed to open will never close.
    ~PausedOpen() {
        if (std::uncaught_exceptions() > 0)
            AppManager::ResumeTimeScale();
    }

    template <class... Args>
    operator engine::BoundFunction<void(Args...)>() const {
        return {m_Owner, [onClose = engine::Callback<Args...>(m_Owner, m_OnClose)](Args... args) {
                    AppManager::ResumeTimeScale();
                    onClose(std::forward<Args>(args)...);
                }};
    }

private:
    const engine::Tracked* m_Owner;
    Function m_OnClose;
};
