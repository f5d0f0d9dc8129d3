#pragma once

#include "engine/core/Callback.h"

#include <map>
#include <memory>
#include <string>

/// One advert of the first network. It is loaded once and shown once; all its reports come on the main thread.
class IAdvert {
public:
    using Extras = std::map<std::string, std::string>;

    virtual ~IAdvert() = default;
    virtual void Load(const Extras& extras) = 0;
    virtual bool IsLoaded() const = 0;
    /// Ends with `onClosed` or with `onFailedToShow`.
    virtual void Show() = 0;

    /// Comes before `onClosed`.
    engine::Callback<> onEarnedReward;
    engine::Callback<> onClosed;
    engine::Callback<> onFailedToShow;
};

/// The first advertising network, which serves advert objects by ad unit.
class IAdNetwork {
public:
    /// `onComplete` runs on the main thread, and never if the network cannot start.
    virtual void Initialize(engine::Callback<> onComplete) = 0;
    virtual std::shared_ptr<IAdvert> CreateRewarded(const std::string& adUnit) = 0;
    virtual std::shared_ptr<IAdvert> CreateInterstitial(const std::string& adUnit) = 0;

protected:
    ~IAdNetwork() = default;
};
