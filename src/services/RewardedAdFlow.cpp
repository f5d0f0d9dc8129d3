/*
 * Wraps the advert with the locked view and stopped time, and undoes both on either way out.
 */
#include "services/RewardedAdFlow.h"

#include "app/AppManager.h"
#include "services/AdModel.h"
#include "services/KPILogModel.h"
#include "ui/base/UIView.h"

void RewardedAdFlow::Run(DBTAdTime::AdType adType, UIView& view, engine::Callback<bool> onClose) {
    // The view may be destroyed while the advert runs; the handle then tests false, and time
    // resumes all the same.
    const auto release = [view = engine::Handle<UIView>(&view)] {
        AppManager::ResumeTimeScale();
        if (view)
            view->Unlock();
    };
    const auto onCloseAd = [=](bool isEarned) {
        // An error in the reward must not leave the game standing still.
        engine::Guarded([&] { onClose(isEarned); });
        // The cast relies on both enums keeping the same numbers.
        KPILogModel::LogEventRewardAd(static_cast<KPILogModel::RewardAdType>(adType));
        release();
    };

    view.Lock();
    AppManager::PauseTimeScale();
    if (!AdModel::Instance().ShowRewardedAd(adType, engine::Callback<bool>::Unowned(onCloseAd))) {
        release();
        onClose(false);
    }
}

void RewardedAdFlow::Show(DBTAdTime::AdType adType, engine::Callback<bool> onClose) {
    if (!AdModel::Instance().ShowRewardedAd(adType, onClose))
        onClose(false);
}
