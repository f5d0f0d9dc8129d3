/*
 * Creates a placard, presents it with the caller's callback, turns on the next poster and starts
 * the countdown. `ShowTimeLeft` then follows the countdown and swaps the skip button for the
 * finish button at its end.
 */
#include "services/standin/HousePlacard.h"

#include "app/AppText.h"
#include "app/TimeEvent.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(HousePlacard);

namespace {

constexpr float SecondsPerTurnOfRays = 40;

// Kept outside the placard, since each advert creates a new one and the turn has to carry over.
struct PosterRota : SingletonBase<PosterRota> {
    size_t turn = 0;
};

} // namespace

void HousePlacard::Open(bool isRewarded, engine::Callback<bool> onClose) {
    HousePlacard& placard = Create<HousePlacard>("placard");
    placard.Present(std::move(onClose));
    placard.Begin(isRewarded, PosterRota::Instance().turn++);
}

void HousePlacard::Bind(engine::Fields& fields) {
    SystemOverlay::Bind(fields);
    BIND(posters, rays, countdown, imgCountdown, lblCountdown, btnAdSkip, btnAdFinish);
}

void HousePlacard::Begin(bool isRewarded, size_t turn) {
    // With three posters, turns 0, 1, 2 and 3 show posters 0, 1, 2 and 0. `posters` needs at least
    // one child.
    posters->Children()[turn % posters->Children().size()]->SetActive(true);
    btnAdFinish->caption()->SetText(AppText::GetStr(isRewarded ? "placard_collect" : "placard_continue"));
    HideOnClick(btnAdSkip);
    HideOnClick(btnAdFinish, m_IsAccepted, true);

    engine::tween::LocalRotate(*rays, {0, 0, -360}, SecondsPerTurnOfRays)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::Endless)
        .OnRealTime();
    StartRoutine(TimeEvent::ToCountdownUnscale(Duration, {this, &HousePlacard::ShowTimeLeft}));
}

void HousePlacard::ShowTimeLeft(float share) {
    imgCountdown->SetFillAmount(share);
    // Rounded up, so 0 appears only at the very end: a share of 0.6 is 2.4 seconds and shows as 3.
    lblCountdown->SetText(std::to_string(static_cast<int>(std::ceil(share * Duration))));
    countdown->SetActive(share > 0);
    btnAdSkip->SetIsVisible(share > 0);
    btnAdFinish->SetIsVisible(share <= 0);
}
