/*
 * Plays an advert of one kind from whichever of two networks has one, and silences the music
 * meanwhile. Show prefers the first network's loaded advert and otherwise takes a ready placement
 * of the second; both ways end in Close, which brings back the music and then answers m_OnClose.
 * There is room for one advert at a time, since the callback, the earned flag and the music
 * position are single members.
 */
#include "services/AdChannel.h"

#include "app/AppTime.h"
#include "app/BuildSettings.h"
#include "app/SoundPlayer.h"
#include "data/AppModel.h"
#include "services/AdModel.h"
#include "services/clients/Clients.h"

using SoundPlayer::Track;

AdChannel::AdChannel(Kind kind) : m_Kind(kind) {
    const std::string name = kind == Kind::Rewarded ? "Coinmarch_ADS_RW" : "Coinmarch_ADS_IS";
    m_Placements = {{{name + "20"}, {name + "10"}, {name}}};
}

void AdChannel::CreateAdvert() {
    IAdNetwork& network = Clients::AdNetwork();
    m_Advert = m_Kind == Kind::Rewarded ? network.CreateRewarded(BuildSettings::Get("rewardedAdUnit"))
                                        : network.CreateInterstitial(BuildSettings::Get("interstitialAdUnit"));
    m_Advert->onEarnedReward = {this, [this] { m_IsEarned = true; }};
    m_Advert->onClosed = {this, [this] { OnAdvertEnded(m_IsEarned); }};
    m_Advert->onFailedToShow = {this, [this] { OnAdvertEnded(false); }};

    IAdvert::Extras extras;
    // The extras go along with the load, so a change of consent needs a new advert.
    if (!AdModel::IsAllowTargettingAd())
        extras["npa"] = "1";
    m_Advert->Load(extras);
}

bool AdChannel::Show(engine::Callback<bool> onClose) {
    const bool isLoaded = IsAdvertLoaded();
    Placement* placement = isLoaded ? nullptr : FindReadyPlacement();
    if (!isLoaded && !placement)
        return false;

    PauseBGM();
    m_OnClose = std::move(onClose);
    if (isLoaded)
        m_Advert->Show();
    else
        ShowPlacement(*placement);
    return true;
}

bool AdChannel::IsAdvertLoaded() const {
    if (m_Kind == Kind::Interstitial && AppModel::IsFreeAd())
        return false;
    return m_Advert && m_Advert->IsLoaded();
}

AdChannel::Placement* AdChannel::FindReadyPlacement() {
    IVideoAdNetwork& network = Clients::VideoAdNetwork();
    if (!network.IsInitialized() || !network.IsSupported())
        return nullptr;

    const int64_t now = AppTime::UnixTime();
    for (Placement& placement : m_Placements) {
        if (placement.isReady)
            return &placement;
        // A time of 0 means that nothing has been requested yet. With an interval of 30 and a
        // request at 100, 130 is still too early and 131 starts a load.
        if (m_LastLoadTime == 0 || AppModel::Instance().AdInterval() < now - m_LastLoadTime) {
            m_LastLoadTime = now;
            // The reference stays good because the placements sit in an array member and never
            // move.
            network.Load(placement.name, {this, [&placement](bool isLoaded) { placement.isReady = isLoaded; }});
        }
    }
    return nullptr;
}

void AdChannel::ShowPlacement(Placement& placement) {
    using ShowResult = IVideoAdNetwork::ShowResult;
    const auto onEnd = [this, &placement](ShowResult result) {
        placement.isReady = false;
        Close(result == ShowResult::Completed);
    };
    Clients::VideoAdNetwork().Show(placement.name, {this, onEnd});
}

// The interstitial is not replaced: later ones come from the second network.
void AdChannel::OnAdvertEnded(bool isEarned) {
    // Reset so that the next advert does not start out as earned; isEarned is a copy and keeps its
    // value.
    m_IsEarned = false;
    if (m_Kind == Kind::Rewarded)
        CreateAdvert();
    Close(isEarned);
}

void AdChannel::Close(bool isEarned) {
    ResumeBGM();
    // Emptied before the call, so that a callback that starts another advert does not have its new
    // m_OnClose wiped.
    std::exchange(m_OnClose, {})(isEarned);
}

void AdChannel::PauseBGM() {
    const bool isPlaying = SoundPlayer::IsPlaying(Track::BGM);
    // An empty clip records that no music was playing, and keeps ResumeBGM silent. The position is
    // read before the music is stopped.
    m_CurrentBGMClip = isPlaying ? SoundPlayer::GetClip(Track::BGM) : engine::AudioClip();
    m_CurrentBGMPlayTime = isPlaying ? engine::audio::MusicPosition() : 0;
    if (isPlaying)
        SoundPlayer::StopSound(Track::BGM);
}

void AdChannel::ResumeBGM() const {
    if (m_CurrentBGMClip)
        SoundPlayer::PlaySound(m_CurrentBGMClip, Track::BGM, true, m_CurrentBGMPlayTime);
}
