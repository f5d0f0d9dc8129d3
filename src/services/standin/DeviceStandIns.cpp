/*
 * Answers the device's prompts through `Later` as the public switches say, files notifications
 * under fresh ids, and turns a share into a notice within the game.
 */
#include "services/standin/DeviceStandIns.h"

#include "app/AppText.h"
#include "rules/NoticeManager.h"

void TrackingPromptStandIn::Request(engine::Callback<int> onAnswer) {
    Record("Request");
    // The assignment happens before the call, so `Status` already agrees with the answer when the
    // callback runs.
    Later([this, onAnswer] { onAnswer(status = answer); });
}

int NotificationCenterStandIn::Schedule(const Notification& notification) {
    // The first id is 1.
    scheduled[++m_LastId] = notification;
    return m_LastId;
}

void ShareSheetStandIn::Share(const std::string& message, const std::string& link, const std::string& imagePath) {
    Record("Share '" + message + "' '" + link + "' " + imagePath);
    NoticeManager::Instance().Push(AppText::GetStr("msg_share_saved"), NoticeInfo::NoticeType::Normal);
}

void ReviewPromptStandIn::Prepare(engine::Callback<bool> onPrepared) {
    Record("Prepare");
    Later([this, onPrepared] { onPrepared(!failsToPrepare); });
}

void ReviewPromptStandIn::Launch(engine::Callback<> onEnd) {
    Record("Launch");
    Later(onEnd);
}
