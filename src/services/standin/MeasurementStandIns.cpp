/*
 * Plays the analytics, attribution and social services by writing what they are told into the call
 * record. Events pass through `Describe` and are recorded only while the service's own flags allow
 * it; a refused event is dropped, not queued. Answers come through `Later`, except for the
 * dependency check, which runs on a worker.
 */
#include "services/standin/MeasurementStandIns.h"

#include "app/AppManager.h"
#include "engine/core/EnumNames.h"
#include "engine/platform/Workers.h"

void MobileAnalyticsStandIn::CheckDependencies(std::function<void(int)> onStatus) {
    // The status is copied into the task, so the worker never reads a member that the main thread
    // may be changing.
    engine::workers::Run([onStatus, status = dependencyStatus] { onStatus(status); }, {});
}

void MobileAnalyticsStandIn::SetCollectionEnabled(bool isEnabled) {
    Record("SetCollectionEnabled", isEnabled);
    m_IsCollecting = isEnabled;
}

void MobileAnalyticsStandIn::ResetAnalyticsData() {
    // Only events are removed; recorded settings and subscriptions stay.
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("LogEvent "); });
    Record("ResetAnalyticsData");
}

void MobileAnalyticsStandIn::LogEvent(const AnalyticsEvent& event) {
    if (m_IsCollecting)
        Record("LogEvent " + Describe(event));
}

void EngineAnalyticsStandIn::ResumeInitialization() {
    Record("ResumeInitialization");
    m_IsStarted = true;
}

void EngineAnalyticsStandIn::ShowOptOutPage() {
    AppManager::OpenPage("optOutPage");
}

void EngineAnalyticsStandIn::LogEvent(const AnalyticsEvent& event) {
    if (m_IsStarted && !isOptedOut)
        Record("LogEvent " + Describe(event));
}

void AttributionStandIn::Initialize(const std::string&, const std::string& appId,
                                    engine::Callback<Report, std::string> onReport) {
    Record("Initialize " + appId);
    // Has to be in place before `Start`, whose answer calls it.
    m_OnReport = std::move(onReport);
}

void AttributionStandIn::Start() {
    Record("Start");
    m_IsStarted = true;
    Later([this] {
        // Both reports come from the one answer, conversion data first, and `failsReports` is read
        // as it runs. `SetStopped` holds back events but not these reports.
        m_OnReport(failsReports ? Report::ConversionDataFailure : Report::ConversionData, "{}");
        m_OnReport(failsReports ? Report::AppOpenAttributionFailure : Report::AppOpenAttribution, "{}");
    });
}

void AttributionStandIn::SetStopped(bool isStopped) {
    Record("SetStopped", isStopped);
    m_IsStopped = isStopped;
}

void AttributionStandIn::SendEvent(const AnalyticsEvent& event) {
    if (m_IsStarted && !m_IsStopped)
        Record("SendEvent " + Describe(event));
}

void AttributionStandIn::DebugLog(Report report, const std::string& data) {
    Record("DebugLog " + std::string(engine::EnumName(report)) + " " + data);
}

void SocialEventsStandIn::Initialize(engine::Callback<> onComplete) {
    Record("Initialize");
    if (failsToStart)
        return;
    Later([this, onComplete] {
        // Set first, so that the callback finds the service initialized. With `failsToStart` set,
        // neither the flag nor the callback comes.
        m_IsInitialized = true;
        onComplete();
    });
}
