/*
 * Drives the attribution client: sets it up with its keys, starts it, pauses and resumes it, and
 * sends purchases. InitializeAttribution comes first, and may leave the start to a later
 * RestartTracking.
 */
#include "services/AppsFlyerManager.h"

#include "app/BuildSettings.h"
#include "services/clients/Clients.h"

#include <fmt/format.h>

void AppsFlyerManager::InitializeAttribution(bool isStopped) {
    const auto onReport = [](IAttribution::Report report, const std::string& data) {
        Clients::Attribution().DebugLog(report, data);
    };
    Clients::Attribution().Initialize(BuildSettings::Get("attributionKey"), BuildSettings::Get("packageId"),
                                      {this, onReport});
    if (!isStopped)
        StartSDK();
}

void AppsFlyerManager::StartSDK() {
    Clients::Attribution().Start();
    m_IsStartedSDK = true;
}

void AppsFlyerManager::RestartTracking() {
    Clients::Attribution().SetStopped(false);
    // StopTracking leaves the flag set, so resuming after a pause does not start the SDK a second
    // time; only one held back at initialization is started here.
    if (!m_IsStartedSDK)
        StartSDK();
}

void AppsFlyerManager::StopTracking() {
    Clients::Attribution().SetStopped(true);
}

void AppsFlyerManager::SendPurchaseEvent(const std::optional<ProductItemInfo>& item, const std::string& productKey) {
    // Without the product's data there is no currency or price to report, so no event is sent.
    if (!item)
        return;
    Clients::Attribution().SendEvent({"af_purchase",
                                      {{"af_currency", item->currency},
                                       {"af_revenue", fmt::format("{}", item->price)},
                                       {"af_quantity", "1"},
                                       {"af_content_type", productKey}}});
}
