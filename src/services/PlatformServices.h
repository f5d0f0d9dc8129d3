#pragma once

#include "app/IShellServices.h"
#include "app/SingletonBase.h"

/// Connects the services to the layers below them, which cannot name them.
class PlatformServices : public SingletonBase<PlatformServices>, public IShellServices {
public:
    /// Once, before the application manager is made.
    static void Install();

    void RegisterNoticeChannel(const std::string& title, const std::string& description) override;
    void AddNoticeSchedule(const std::string& title, const std::string& message, int badgeCount,
                           int delaySeconds) override;
    void ClearAllNotices() override;
    void OnResumeApp() override;
    void RequestReview(engine::Callback<bool> onDone) override;
    void LaunchReview(engine::Callback<> onDone) override;
};
