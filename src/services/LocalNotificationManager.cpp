/*
 * Turns the game's reminders into requests to the notification client. `RegisterNoticeChannel` and
 * `AddSchedule` share `ChannelId`, so the reminders go to the very channel registered there.
 */
#include "services/LocalNotificationManager.h"

#include "app/TimeUtil.h"
#include "services/clients/Clients.h"

namespace {

constexpr int ImportanceHigh = 4;

} // namespace

void LocalNotificationManager::RegisterNoticeChannel(const std::string& title, const std::string& description) {
    RegisterChannel(ChannelId, title, description);
}

// A channel registered here under another id gets no reminders from `AddSchedule`, which has its
// channel fixed.
void LocalNotificationManager::RegisterChannel(const std::string& channelId, const std::string& title,
                                               const std::string& description) {
    Clients::NotificationCenter().RegisterChannel({channelId, title, description, ImportanceHigh});
}

// The delay becomes an absolute time in Unix seconds: 3600 asked for at 1000000 fires at 1003600.
// Keep the returned id if this one reminder may have to be cancelled through `ClearById`.
int LocalNotificationManager::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                          int delaySeconds) {
    return Clients::NotificationCenter().Schedule({.channelId = ChannelId,
                                                   .title = title,
                                                   .message = message,
                                                   .smallIcon = "icon_small",
                                                   .largeIcon = "icon_large",
                                                   .badge = badgeCount,
                                                   .fireTime = TimeUtil::UnixTime() + delaySeconds});
}

void LocalNotificationManager::ClearById(int id) {
    Clients::NotificationCenter().Cancel(id);
}

void LocalNotificationManager::ClearAll() {
    Clients::NotificationCenter().CancelAll();
}
