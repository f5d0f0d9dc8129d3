#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <string>

/// The system's question whether the player may be tracked across applications.
class ITrackingPrompt {
public:
    static constexpr int NotAvailable = -1;
    static constexpr int NotDetermined = 0;
    static constexpr int Restricted = 1;
    static constexpr int Denied = 2;
    static constexpr int Authorized = 3;

    virtual int Status() const = 0;
    virtual void Request(engine::Callback<int> onAnswer) = 0;

protected:
    ~ITrackingPrompt() = default;
};

/// The system's local notifications.
class INotificationCenter {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };

    struct Notification {
        std::string channelId;
        std::string title;
        std::string message;
        std::string smallIcon;
        std::string largeIcon;
        int badge = 0;
        /// Unix seconds by the device's clock.
        int64_t fireTime = 0;
    };

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Answers the notification's id.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Also removes those that are shown.
    virtual void CancelAll() = 0;

protected:
    ~INotificationCenter() = default;
};

class IShareSheet {
public:
    virtual void Share(const std::string& message, const std::string& link, const std::string& imagePath) = 0;

protected:
    ~IShareSheet() = default;
};

/// The store's own review prompt. Both steps always report.
class IReviewPrompt {
public:
    virtual void Prepare(engine::Callback<bool> onPrepared) = 0;
    virtual void Launch(engine::Callback<> onEnd) = 0;

protected:
    ~IReviewPrompt() = default;
};
