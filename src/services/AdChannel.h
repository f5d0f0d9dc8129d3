#pragma once

#include "engine/audio/Audio.h"
#include "services/clients/IAdNetwork.h"

#include <array>

/// The rewarded or the interstitial adverts of both networks. The second is asked only when the first has none loaded.
class AdChannel : public engine::Tracked {
public:
    enum class Kind { Rewarded, Interstitial };

    explicit AdChannel(Kind kind);

    /// Replaces the first network's advert with one that loads under the current consent.
    void CreateAdvert();
    bool HasAdvert() const { return m_Advert != nullptr; }

    /// Asking also has the second network load what it lacks.
    bool IsReady() { return IsAdvertLoaded() || FindReadyPlacement(); }
    /// False when nothing is ready. Otherwise the music stops until `onClose` learns whether the advert was seen out.
    bool Show(engine::Callback<bool> onClose);

private:
    struct Placement {
        std::string name;
        bool isReady = false;
    };

    bool IsAdvertLoaded() const;
    Placement* FindReadyPlacement();
    void ShowPlacement(Placement& placement);
    void OnAdvertEnded(bool isEarned);
    void Close(bool isEarned);
    void PauseBGM();
    void ResumeBGM() const;

    Kind m_Kind;
    std::shared_ptr<IAdvert> m_Advert;
    bool m_IsEarned = false;
    std::array<Placement, 3> m_Placements;
    int64_t m_LastLoadTime = 0;
    engine::Callback<bool> m_OnClose;
    engine::AudioClip m_CurrentBGMClip;
    float m_CurrentBGMPlayTime = 0;
};
