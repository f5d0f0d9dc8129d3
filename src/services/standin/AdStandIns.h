#pragma once

#include "services/clients/IAdNetwork.h"
#include "services/clients/IVideoAdNetwork.h"
#include "services/standin/StandIn.h"

/// The ways in which either advertising network can be made to fail.
struct AdFailures {
    bool start = false;
    bool fill = false;
    bool show = false;
};

/// Serves house placards as the first network.
class AdNetworkStandIn : public StandIn, public IAdNetwork {
public:
    void Initialize(engine::Callback<> onComplete) override;
    std::shared_ptr<IAdvert> CreateRewarded(const std::string& adUnit) override;
    std::shared_ptr<IAdvert> CreateInterstitial(const std::string& adUnit) override;

    AdFailures fails;

private:
    class Advert;
};

/// Serves house placards as the second network.
class VideoAdNetworkStandIn : public StandIn, public IVideoAdNetwork {
public:
    void Initialize(const std::string& gameId, bool isTestMode, engine::Callback<> onInitialized) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    bool IsSupported() const override { return isSupported; }
    void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override;
    void Load(const std::string& placement, engine::Callback<bool> onLoaded) override;
    void Show(const std::string& placement, engine::Callback<ShowResult> onEnd) override;

    AdFailures fails;
    bool isSupported = true;

private:
    bool m_IsInitialized = false;
};
