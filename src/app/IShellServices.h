#pragma once

#include "engine/core/Callback.h"

#include <string>

/// What the application manager needs of the platform's services.
class IShellServices {
public:
    virtual void RegisterNoticeChannel(const std::string& title, const std::string& description) = 0;
    virtual void AddNoticeSchedule(const std::string& title, const std::string& message, int badgeCount,
                                   int delaySeconds) = 0;
    virtual void ClearAllNotices() = 0;
    /// The application is back from the background.
    virtual void OnResumeApp() = 0;
    /// Both always report. `onDone` learns whether there is now a ticket for one review prompt.
    virtual void RequestReview(engine::Callback<bool> onDone) = 0;
    virtual void LaunchReview(engine::Callback<> onDone) = 0;

protected:
    ~IShellServices() = default;
};
