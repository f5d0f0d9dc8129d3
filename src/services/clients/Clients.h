#pragma once

#include "services/clients/IAdNetwork.h"
#include "services/clients/IAnalytics.h"
#include "services/clients/IAttribution.h"
#include "services/clients/IDeviceServices.h"
#include "services/clients/IStore.h"
#include "services/clients/IVideoAdNetwork.h"

/// The clients of the outside services. services/standin defines these functions; a port to a phone replaces that
/// folder and nothing else.
namespace Clients {

IAdNetwork& AdNetwork();
IVideoAdNetwork& VideoAdNetwork();
ITrackingPrompt& TrackingPrompt();
IMobileAnalytics& MobileAnalytics();
IEngineAnalytics& EngineAnalytics();
IStore& Store();
IAttribution& Attribution();
ISocialEvents& SocialEvents();
INotificationCenter& NotificationCenter();
IShareSheet& ShareSheet();
IReviewPrompt& ReviewPrompt();

} // namespace Clients
