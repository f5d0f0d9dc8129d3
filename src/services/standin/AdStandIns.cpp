/*
 * Plays both advertising networks on the local machine. Calls are recorded, loads and failures are
 * answered through `Later`, and a show that succeeds opens a `HousePlacard`, whose closing becomes
 * the result. The first network hands out advert objects that each carry their own loaded flag;
 * the second works by placement name and remembers only whether it has been initialized.
 */
#include "services/standin/AdStandIns.h"

#include "services/standin/HousePlacard.h"

// While it loads or shows it keeps itself alive, as its owner may replace it at any time.
class AdNetworkStandIn::Advert : public IAdvert, public std::enable_shared_from_this<Advert> {
public:
    Advert(AdNetworkStandIn& network, std::string adUnit, bool isRewarded)
        : m_Network(network), m_AdUnit(std::move(adUnit)), m_IsRewarded(isRewarded) {}

    bool IsLoaded() const override { return m_IsLoaded; }

    void Load(const Extras& extras) override {
        std::string call = "Load " + m_AdUnit;
        for (const auto& [name, value] : extras)
            call += " " + name + "=" + value;
        m_Network.Record(call);
        // `fails.fill` is read when the answer runs, so a switch changed after the call still
        // counts. A failed load reports nothing: `IsLoaded` is simply false, even if an earlier
        // load had succeeded.
        m_Network.Later([self = shared_from_this()] { self->m_IsLoaded = !self->m_Network.fails.fill; });
    }

    void Show() override {
        m_Network.Record("Show " + m_AdUnit);
        const auto self = shared_from_this();
        // The exchange stands first so that the load is used up even when `fails.show` is set. A
        // second `Show` without a new `Load` therefore ends in `onFailedToShow`.
        if (!std::exchange(m_IsLoaded, false) || m_Network.fails.show)
            m_Network.Later([self] { self->onFailedToShow(); });
        else
            HousePlacard::Open(m_IsRewarded, {&m_Network, [self](bool isFinished) { self->Close(isFinished); }});
    }

private:
    // A rewarded advert that was skipped reports only `onClosed`, and so does an interstitial,
    // whether finished or not.
    void Close(bool isFinished) const {
        if (isFinished && m_IsRewarded)
            onEarnedReward();
        onClosed();
    }

    // Held by reference, so the network must outlive its adverts.
    AdNetworkStandIn& m_Network;
    std::string m_AdUnit;
    bool m_IsRewarded;
    bool m_IsLoaded = false;
};

void AdNetworkStandIn::Initialize(engine::Callback<> onComplete) {
    Record("Initialize");
    if (!fails.start)
        Later(onComplete);
}

std::shared_ptr<IAdvert> AdNetworkStandIn::CreateRewarded(const std::string& adUnit) {
    return std::make_shared<Advert>(*this, adUnit, true);
}

std::shared_ptr<IAdvert> AdNetworkStandIn::CreateInterstitial(const std::string& adUnit) {
    return std::make_shared<Advert>(*this, adUnit, false);
}

void VideoAdNetworkStandIn::Initialize(const std::string& gameId, bool isTestMode, engine::Callback<> onInitialized) {
    Record("Initialize " + gameId, isTestMode);
    if (fails.start)
        return;
    Later([this, onInitialized] {
        // Set before the callback, so that code run from it already sees `IsInitialized` as true.
        m_IsInitialized = true;
        onInitialized();
    });
}

void VideoAdNetworkStandIn::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
    Record("SetMetaData " + category + " " + key + "=" + value);
}

void VideoAdNetworkStandIn::Load(const std::string& placement, engine::Callback<bool> onLoaded) {
    Record("Load " + placement);
    Later([this, onLoaded] { onLoaded(!fails.fill); });
}

void VideoAdNetworkStandIn::Show(const std::string& placement, engine::Callback<ShowResult> onEnd) {
    Record("Show " + placement);
    if (fails.show)
        return Later([onEnd] { onEnd(ShowResult::Failed); });
    // The name decides: a placement containing "_RW" gets the rewarded placard. The result does
    // not depend on it, as finishing gives `Completed` and skipping gives `Skipped` for both
    // kinds.
    const bool isRewarded = placement.find("_RW") != std::string::npos;
    const auto onClose = [onEnd](bool isFinished) { onEnd(isFinished ? ShowResult::Completed : ShowResult::Skipped); };
    HousePlacard::Open(isRewarded, {this, onClose});
}
