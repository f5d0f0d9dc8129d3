#pragma once

#include "app/SingletonBase.h"
#include "data/player/DBTAdTime.h"
#include "engine/core/Callback.h"

#include <memory>

class AdChannel;

/// Decides whether an advert may be offered, shows it, and books each use in the player's ad-time table; the caller
/// saves. An advert that was started always calls back exactly once, on a later frame, with the music playing again.
class AdModel : public SingletonBase<AdModel> {
public:
    using AdType = DBTAdTime::AdType;

    AdModel();
    ~AdModel() override;

    bool CanUseAd(AdType adType);
    bool CanUseInterstitialAd() { return CanUseAd(AdType::Interstitial); }
    bool IsValidAdInterval() const;
    bool IsRemoveInterstitialAd() const;

    /// True when an advert was started; otherwise `onCloseAd` is never called. It learns whether the reward was earned.
    /// Presenters use `RewardedAdFlow`.
    bool ShowRewardedAd(AdType adType, engine::Callback<bool> onCloseAd);
    /// True when an advert was started; otherwise `onCloseAd` is never called, and the caller goes on at once.
    bool ShowInterstitialAd(engine::Callback<> onCloseAd);
    /// Books a use without showing anything.
    void RecordAdTime(AdType adType);

    /// The consent to personalised adverts.
    static bool IsAllowTargettingAd();
    static void SetOptIn(bool isOptIn);

    /// One of the statuses of `ITrackingPrompt`.
    static int GetATTStatus();
    /// Reports the status, after asking the player when it is not determined yet.
    static void CheckATT(engine::Callback<int> onComplete);

protected:
    void OnInit() override;

private:
    static void SendVideoConsent();
    void UpsertAdTime(AdType adType, int64_t now);

    DBTAdTimeCache* m_DBTAdTimeCache = nullptr;
    int64_t m_LastTimeAdView = 0;
    std::unique_ptr<AdChannel> m_Rewarded;
    std::unique_ptr<AdChannel> m_Interstitial;
};
