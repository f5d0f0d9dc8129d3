/*
 * Decides by elapsed time whether an advert may be offered, and passes showings on to two
 * channels, one per kind. m_LastTimeAdView covers all types together, while each row of the
 * ad-time table covers one type; RecordAdTime moves both. Consent lives in a singleton of its own,
 * and a change reaches the video network as metadata and the other network through newly loaded
 * adverts.
 */
#include "services/AdModel.h"

#include "app/AppTime.h"
#include "app/BuildSettings.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "services/AdChannel.h"
#include "services/clients/Clients.h"

namespace {

/// Apart from the model, because it is given before the model is made.
struct Consent : SingletonBase<Consent> {
    bool isAllowTargettingAd = false;
};

} // namespace

AdModel::AdModel()
    : m_Rewarded(std::make_unique<AdChannel>(AdChannel::Kind::Rewarded)),
      m_Interstitial(std::make_unique<AdChannel>(AdChannel::Kind::Interstitial)) {}

AdModel::~AdModel() = default;

void AdModel::OnInit() {
    m_DBTAdTimeCache = &DBModel::Instance().dbTAdTimeCache();
    // The latest view of any type is taken from the table, so the common interval also counts from
    // views booked before this model was made.
    for (const DBTAdTime& row : m_DBTAdTimeCache->Records())
        m_LastTimeAdView = std::max(m_LastTimeAdView, row.last_ut);

    const auto createAdverts = [this] {
        m_Rewarded->CreateAdvert();
        m_Interstitial->CreateAdvert();
    };
    Clients::AdNetwork().Initialize({this, createAdverts});
    Clients::VideoAdNetwork().Initialize(BuildSettings::Get("videoAdGameId"), false, {this, SendVideoConsent});
    SendVideoConsent();
}

bool AdModel::CanUseAd(AdType adType) {
    const bool isInterstitial = adType == AdType::Interstitial;
    if (isInterstitial) {
        const auto row = m_DBTAdTimeCache->Find(static_cast<int>(adType));
        // An interstitial has to pass its own interval as well as the common one. If its own is
        // 300, it is refused after 299 seconds and passes this test after 300.
        if (row && AppTime::UnixTime() - row->last_ut < AppModel::Instance().AdInterstitialInterval())
            return false;
    }
    return IsValidAdInterval() && (isInterstitial ? m_Interstitial : m_Rewarded)->IsReady();
}

bool AdModel::IsValidAdInterval() const {
    return AppTime::UnixTime() - m_LastTimeAdView >= AppModel::Instance().AdInterval();
}

bool AdModel::IsRemoveInterstitialAd() const {
    return AppModel::IsFreeAd();
}

bool AdModel::ShowRewardedAd(AdType adType, engine::Callback<bool> onCloseAd) {
    RecordAdTime(adType);
    return m_Rewarded->Show(std::move(onCloseAd));
}

bool AdModel::ShowInterstitialAd(engine::Callback<> onCloseAd) {
    // Refused before anything is booked, so the intervals and the day's count stay as they were.
    if (IsRemoveInterstitialAd())
        return false;
    RecordAdTime(AdType::Interstitial);
    return m_Interstitial->Show({this, std::move(onCloseAd)});
}

void AdModel::RecordAdTime(AdType adType) {
    m_LastTimeAdView = AppTime::UnixTime();
    UpsertAdTime(adType, m_LastTimeAdView);
}

void AdModel::UpsertAdTime(AdType adType, int64_t now) {
    DBTAdTime row = m_DBTAdTimeCache->Find(static_cast<int>(adType)).value_or(DBTAdTime::CreateByType(adType));
    // A count of 3 from earlier today becomes 4; one from another day starts again at 1.
    row.daily_count = TimeUtil::IsSameDay(row.last_ut, now) ? row.daily_count + 1 : 1;
    row.last_ut = now;
    m_DBTAdTimeCache->Upsert(row);
}

bool AdModel::IsAllowTargettingAd() {
    return Consent::Instance().isAllowTargettingAd;
}

void AdModel::SetOptIn(bool isOptIn) {
    // Stored first, because both the message to the video network and the new adverts read it.
    Consent::Instance().isAllowTargettingAd = isOptIn;
    SendVideoConsent();
    for (AdChannel* channel : {Instance().m_Rewarded.get(), Instance().m_Interstitial.get()}) {
        // A channel without an advert gets its first one from the callback in OnInit, and that
        // load reads the consent stored here.
        if (channel->HasAdvert())
            channel->CreateAdvert();
    }
}

void AdModel::SendVideoConsent() {
    IVideoAdNetwork& network = Clients::VideoAdNetwork();
    if (!network.IsInitialized())
        return;
    for (const char* category : {"gdpr", "privacy"})
        network.SetMetaData(category, "consent", IsAllowTargettingAd() ? "true" : "false");
}

int AdModel::GetATTStatus() {
    return Clients::TrackingPrompt().Status();
}

void AdModel::CheckATT(engine::Callback<int> onComplete) {
    // A known status is reported before CheckATT returns, so the caller must be ready for the
    // answer at once.
    if (const int status = GetATTStatus(); status != ITrackingPrompt::NotDetermined)
        onComplete(status);
    else
        Clients::TrackingPrompt().Request(std::move(onComplete));
}
