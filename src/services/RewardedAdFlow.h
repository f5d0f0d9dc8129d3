#pragma once

#include "data/player/DBTAdTime.h"
#include "engine/core/Callback.h"

class UIView;

/// What happens around a rewarded advert. `onClose` always runs exactly once and learns whether the reward was earned;
/// when there is no advert to show it runs at once, with false.
namespace RewardedAdFlow {

/// Locks the view and stops game time until `onClose` has run, and sends the "reward_ad" event for an advert that was
/// started.
void Run(DBTAdTime::AdType adType, UIView& view, engine::Callback<bool> onClose);

/// Only the advert, for a caller that sees to its view and to the event itself.
void Show(DBTAdTime::AdType adType, engine::Callback<bool> onClose);

} // namespace RewardedAdFlow
