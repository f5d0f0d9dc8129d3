/*
 * Hooks the services into the lower layers and answers the application manager's calls by
 * forwarding them to the models and clients. `Install` sets the pointer and the callbacks; after
 * that, control comes in from below through the overridden methods.
 */
#include "services/PlatformServices.h"

#include "app/AppManager.h"
#include "data/AppModel.h"
#include "rules/progress/QuestModel.h"
#include "services/FacebookModel.h"
#include "services/FirebaseModel.h"
#include "services/KPILogModel.h"
#include "services/LocalNotificationManager.h"
#include "services/PurchaseModel.h"
#include "services/clients/Clients.h"

void PlatformServices::Install() {
    AppManager::services = &Instance();
    // Asked anew at each query, so a later purchase counts without another call here. As long as
    // there is no purchase model, the adverts count as not removed.
    AppModel::SetFreeAdQuery(
        [] { return PurchaseModel::ExistInstance() && PurchaseModel::Instance().IsBuyRemoveAd(); });
    QuestModel::onLogAchieve = {&Instance(), FirebaseModel::LogEventAchieve};
    KPILogModel::DisableEngineAnalyticsOnStartup();
}

void PlatformServices::RegisterNoticeChannel(const std::string& title, const std::string& description) {
    LocalNotificationManager::Instance().RegisterNoticeChannel(title, description);
}

void PlatformServices::AddNoticeSchedule(const std::string& title, const std::string& message, int badgeCount,
                                         int delaySeconds) {
    // The id is dropped, so reminders made this way can be withdrawn only all together, through
    // `ClearAllNotices`.
    LocalNotificationManager::Instance().AddSchedule(title, message, badgeCount, delaySeconds);
}

void PlatformServices::ClearAllNotices() {
    LocalNotificationManager::Instance().ClearAll();
}

void PlatformServices::OnResumeApp() {
    FacebookModel::OnResumeApp();
}

void PlatformServices::RequestReview(engine::Callback<bool> onDone) {
    Clients::ReviewPrompt().Prepare(std::move(onDone));
}

void PlatformServices::LaunchReview(engine::Callback<> onDone) {
    Clients::ReviewPrompt().Launch(std::move(onDone));
}
