#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

/// An event as it goes on the wire. Parameters keep their order, and a name may repeat.
struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::variant<int, std::string> value;
    };

    std::string name;
    std::vector<Parameter> parameters;
};

/// The mobile analytics and push-messaging service.
class IMobileAnalytics {
public:
    static constexpr int StatusAvailable = 0;

    /// `onStatus` always runs, on a worker thread.
    virtual void CheckDependencies(std::function<void(int)> onStatus) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void ResetAnalyticsData() = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void SetTokenRegistrationOnInit(bool isEnabled) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;

protected:
    ~IMobileAnalytics() = default;
};

/// The analytics service that comes with the engine. It takes events only once it has started.
class IEngineAnalytics {
public:
    virtual void SetInitializeOnStartup(bool isAutomatic) = 0;
    virtual void ResumeInitialization() = 0;
    virtual bool IsPlayerOptedOut() const = 0;
    /// Opens the page on which the player can opt out.
    virtual void ShowOptOutPage() = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;

protected:
    ~IEngineAnalytics() = default;
};
