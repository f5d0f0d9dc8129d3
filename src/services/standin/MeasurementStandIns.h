/*
 * Declares the measurement services together with the flags that decide whether an event is
 * recorded. Their starting points differ: mobile analytics collects and engine analytics runs from
 * the outset, while attribution waits for `Start`. Public members are switches for the outcome;
 * private ones change only through the interface's calls.
 */
#pragma once

#include "services/clients/IAnalytics.h"
#include "services/clients/IAttribution.h"
#include "services/standin/StandIn.h"

// Each of these records an event only when the real service would have taken it.

class MobileAnalyticsStandIn : public StandIn, public IMobileAnalytics {
public:
    void CheckDependencies(std::function<void(int)> onStatus) override;
    void SetCollectionEnabled(bool isEnabled) override;
    void ResetAnalyticsData() override;
    void LogEvent(const AnalyticsEvent& event) override;
    void SetTokenRegistrationOnInit(bool isEnabled) override { Record("SetTokenRegistrationOnInit", isEnabled); }
    void Subscribe(const std::string& topic) override { Record("Subscribe " + topic); }
    void Unsubscribe(const std::string& topic) override { Record("Unsubscribe " + topic); }

    // Passed on by `CheckDependencies` as it stands at the time of the call. It has no effect on
    // `LogEvent`.
    int dependencyStatus = StatusAvailable;

private:
    bool m_IsCollecting = true;
};

// Events count from the beginning unless `SetInitializeOnStartup(false)` comes first; then they
// are dropped until `ResumeInitialization`.
class EngineAnalyticsStandIn : public StandIn, public IEngineAnalytics {
public:
    void SetInitializeOnStartup(bool isAutomatic) override { m_IsStarted = isAutomatic; }
    void ResumeInitialization() override;
    bool IsPlayerOptedOut() const override { return isOptedOut; }
    void ShowOptOutPage() override;
    void LogEvent(const AnalyticsEvent& event) override;

    // Checked at each event, so it blocks them even while the service is started.
    bool isOptedOut = false;

private:
    bool m_IsStarted = true;
};

// Expects `Initialize`, then `Start`. Events sent earlier are lost, and those sent while stopped
// are too; `SetStopped(false)` lets later ones through again without another `Start`.
class AttributionStandIn : public StandIn, public IAttribution {
public:
    void Initialize(const std::string& developerKey, const std::string& appId,
                    engine::Callback<Report, std::string> onReport) override;
    void Start() override;
    void SetStopped(bool isStopped) override;
    void SendEvent(const AnalyticsEvent& event) override;
    void DebugLog(Report report, const std::string& data) override;

    // Turns both reports that follow `Start` into their failure kinds.
    bool failsReports = false;

private:
    engine::Callback<Report, std::string> m_OnReport;
    bool m_IsStarted = false;
    bool m_IsStopped = false;
};

// Settings and activation are recorded whether or not the service is initialized, so the order of
// the record shows if a caller waited for it.
class SocialEventsStandIn : public StandIn, public ISocialEvents {
public:
    bool IsInitialized() const override { return m_IsInitialized; }
    void Initialize(engine::Callback<> onComplete) override;
    void ActivateApp() override { Record("ActivateApp"); }
    void SetAutoLogAppEvents(bool isEnabled) override { Record("SetAutoLogAppEvents", isEnabled); }
    void SetAdvertiserIDCollection(bool isEnabled) override { Record("SetAdvertiserIDCollection", isEnabled); }
    void SetAdvertiserTracking(bool isEnabled) override { Record("SetAdvertiserTracking", isEnabled); }

    bool failsToStart = false;

private:
    bool m_IsInitialized = false;
};
