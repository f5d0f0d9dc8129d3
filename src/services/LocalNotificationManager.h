#pragma once

#include "app/SingletonBase.h"

#include <string>

/// Schedules the reminders that call the player back.
class LocalNotificationManager : public SingletonBase<LocalNotificationManager> {
public:
    static constexpr const char* ChannelId = "notice";

    void RegisterNoticeChannel(const std::string& title, const std::string& description);
    void RegisterChannel(const std::string& channelId, const std::string& title, const std::string& description);
    /// Answers the notification's id.
    int AddSchedule(const std::string& title, const std::string& message, int badgeCount, int delaySeconds);
    void ClearById(int id);
    void ClearAll();
};
