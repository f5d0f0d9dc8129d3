#pragma once

#include "app/SingletonBase.h"
#include "services/ProductItemInfo.h"

/// The game's side of the attribution service. Its client is started at most once; later changes of consent only stop
/// and release it.
class AppsFlyerManager : public SingletonBase<AppsFlyerManager> {
public:
    void InitializeAttribution(bool isStopped);
    void StartSDK();
    void ChangeTrackingState(bool allowTracking) { allowTracking ? RestartTracking() : StopTracking(); }
    void RestartTracking();
    void StopTracking();
    /// Sends nothing without a catalogue entry.
    void SendPurchaseEvent(const std::optional<ProductItemInfo>& item, const std::string& productKey);

private:
    bool m_IsStartedSDK = false;
};
