/*
 * Defines the `Clients` functions by handing out members of the one `StandIns` instance. All
 * callers thus share the same clients and their state, and a switch set there affects the whole
 * game. The return types are the interfaces, so game code does not see the records and switches.
 */
#include "services/standin/StandIns.h"

#include "services/clients/Clients.h"

IAdNetwork& Clients::AdNetwork() {
    return StandIns::Instance().adNetwork;
}

IVideoAdNetwork& Clients::VideoAdNetwork() {
    return StandIns::Instance().videoAdNetwork;
}

ITrackingPrompt& Clients::TrackingPrompt() {
    return StandIns::Instance().trackingPrompt;
}

IMobileAnalytics& Clients::MobileAnalytics() {
    return StandIns::Instance().mobileAnalytics;
}

IEngineAnalytics& Clients::EngineAnalytics() {
    return StandIns::Instance().engineAnalytics;
}

IStore& Clients::Store() {
    return StandIns::Instance().store;
}

IAttribution& Clients::Attribution() {
    return StandIns::Instance().attribution;
}

ISocialEvents& Clients::SocialEvents() {
    return StandIns::Instance().socialEvents;
}

INotificationCenter& Clients::NotificationCenter() {
    return StandIns::Instance().notificationCenter;
}

IShareSheet& Clients::ShareSheet() {
    return StandIns::Instance().shareSheet;
}

IReviewPrompt& Clients::ReviewPrompt() {
    return StandIns::Instance().reviewPrompt;
}
