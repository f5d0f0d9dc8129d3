/*
 * Callers see the two marketing services only through these abstract classes. Attribution answers
 * over time with reports, while the social service signals the end of its start once and otherwise
 * just takes settings.
 */
#pragma once

#include "engine/core/Callback.h"
#include "services/clients/IAnalytics.h"

/// The service that attributes installs and purchases to campaigns.
class IAttribution {
public:
    enum class Report { ConversionData, ConversionDataFailure, AppOpenAttribution, AppOpenAttributionFailure };

    // One callback serves all four kinds of report: the first argument tells the kind, the second
    // carries the data as text.
    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            engine::Callback<Report, std::string> onReport) = 0;
    virtual void Start() = 0;
    virtual void SetStopped(bool isStopped) = 0;
    virtual void SendEvent(const AnalyticsEvent& event) = 0;
    virtual void DebugLog(Report report, const std::string& data) = 0;

protected:
    // Protected and not virtual, so an implementation cannot be deleted through this interface.
    ~IAttribution() = default;
};

/// A social network's app-event service.
class ISocialEvents {
public:
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(engine::Callback<> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEvents(bool isEnabled) = 0;
    virtual void SetAdvertiserIDCollection(bool isEnabled) = 0;
    virtual void SetAdvertiserTracking(bool isEnabled) = 0;

protected:
    ~ISocialEvents() = default;
};
