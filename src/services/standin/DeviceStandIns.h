/*
 * These device services keep their state in public members, which can be set before a call and
 * read after it. Prompts answer from their switches, and notifications stay in maps until they are
 * cancelled.
 */
#pragma once

#include "services/clients/IDeviceServices.h"
#include "services/standin/StandIn.h"

#include <map>

// `Status` reports `status` until a request is answered; from then on it reports what `answer`
// held at that moment.
class TrackingPromptStandIn : public StandIn, public ITrackingPrompt {
public:
    int Status() const override { return status; }
    void Request(engine::Callback<int> onAnswer) override;

    int status = NotAvailable;
    int answer = Authorized;
};

/// Keeps the schedule, and shows nothing.
class NotificationCenterStandIn : public StandIn, public INotificationCenter {
public:
    // Registering an id again replaces its channel.
    void RegisterChannel(const Channel& channel) override { channels[channel.id] = channel; }
    int Schedule(const Notification& notification) override;
    // An unknown id is ignored.
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }

    std::map<std::string, Channel> channels;
    std::map<int, Notification> scheduled;

private:
    // `CancelAll` does not reset it, so an old id never comes to mean a newer notification.
    int m_LastId = 0;
};

/// Tells the player where the picture is.
class ShareSheetStandIn : public StandIn, public IShareSheet {
public:
    void Share(const std::string& message, const std::string& link, const std::string& imagePath) override;
};

class ReviewPromptStandIn : public StandIn, public IReviewPrompt {
public:
    void Prepare(engine::Callback<bool> onPrepared) override;
    void Launch(engine::Callback<> onEnd) override;

    bool failsToPrepare = false;
};
