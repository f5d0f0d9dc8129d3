#pragma once

#include "app/SingletonBase.h"
#include "services/standin/AdStandIns.h"
#include "services/standin/DeviceStandIns.h"
#include "services/standin/MeasurementStandIns.h"
#include "services/standin/StoreStandIn.h"

/// The clients that `Clients` hands out in this build. Tests reach their records and switches here.
struct StandIns : SingletonBase<StandIns> {
    AdNetworkStandIn adNetwork;
    VideoAdNetworkStandIn videoAdNetwork;
    TrackingPromptStandIn trackingPrompt;
    MobileAnalyticsStandIn mobileAnalytics;
    EngineAnalyticsStandIn engineAnalytics;
    StoreStandIn store;
    AttributionStandIn attribution;
    SocialEventsStandIn socialEvents;
    NotificationCenterStandIn notificationCenter;
    ShareSheetStandIn shareSheet;
    ReviewPromptStandIn reviewPrompt;
};
