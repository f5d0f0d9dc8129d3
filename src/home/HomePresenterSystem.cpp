/*
 * Handles the home screen's settings, help, privacy choices, sharing and store purchases.
 * SetupEventSystem binds the views to the handlers, and most of them pass the work on to a service
 * or a model. Settings act in two stages: OnChangeSetting applies a change while the popup is
 * open, and closing the popup saves it. Purchase and restore lock the home view while the store is
 * busy and meet in OnStoreResult, which unlocks it.
 */
#include "app/AppDef.h"
#include "app/AppText.h"
#include "app/BuildSettings.h"
#include "app/DeviceUtil.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "engine/platform/Resources.h"
#include "home/HomePresenter.h"
#include "rules/progress/QuestModel.h"
#include "screens/help/HelpPopup.h"
#include "screens/privacy/PrivacyPolicyPopup.h"
#include "screens/settings/ConfigPopup.h"
#include "services/AdModel.h"
#include "services/AppsFlyerManager.h"
#include "services/FacebookModel.h"
#include "services/FirebaseModel.h"
#include "services/KPILogModel.h"
#include "services/PurchaseModel.h"
#include "services/SocialShareManager.h"
#include "services/clients/IDeviceServices.h"
#include "ui/base/PausedOpen.h"
#include "ui/panels/ConfirmPopup.h"

namespace {

// The page is chosen by the language in force at the time of the call, so a new language has to be
// set first. The index counts from zero, so 3 is the fourth path in the row. The result is empty
// if the text cannot be read.
std::optional<std::string> LoadPrologueText() {
    constexpr size_t ProloguePage = 3;
    return engine::resources::Read(AppRes::PathHelpTexts[size_t(AppText::Instance().language())][ProloguePage]);
}

} // namespace

void HomePresenter::SetupEventSystem() {
    homeView->onShare = {this, &HomePresenter::OnShare};
    homeView->onPurchase = {this, &HomePresenter::OnPurchase};
    homeView->onRestore = {this, &HomePresenter::OnRestore};

    // Both events share one handler, so the settings behave the same whichever of them opened the
    // popup.
    homeView->onStartConfig = homeView->onShowConfig = {this, &HomePresenter::OnShowConfig};
    configPopup->onChangeSetting = {this, &HomePresenter::OnChangeSetting};
    configPopup->onShowDeveloperPage = {this, AppManager::ShowStoreDeveloperPage};

    homeView->onShowHelp = {this, [this] { helpPopup->ShowHelp(homeView, PausedOpen(this)); }};
    helpPopup->onShowPrivacyPolicy = {this, AppManager::ShowPrivacyPolicy};
    helpPopup->onShowTutoTips = {this, &HomePresenter::ConfirmTutoTips};

    homeView->onShowPrivacySetting = {this, &HomePresenter::OnShowPrivacySetting};
    privacyPolicyPopup->onShowPrivacyPolicy = {this, AppManager::ShowPrivacyPolicy};
    privacyPolicyPopup->onShowOptoutUA = {this, KPILogModel::ShowOptOutPage};
    confirmPopup->ServeUnopenedPages();
}

void HomePresenter::OnShowConfig() {
    // The language is remembered as the popup opens, because OnChangeSetting switches it while the
    // popup is up. The prologue is shown again only if the language differs at closing: changing
    // from A to B and back to A shows nothing.
    const auto onClose = [this, language = AppText::Instance().language()](const SystemSetting& setting) {
        AppModel::Instance().SaveSetting(setting);
        if (AppText::Instance().language() != language)
            StartShowPrologue();
    };
    configPopup->ShowConfig(homeView, AppModel::Instance().systemSetting(), PausedOpen(this, onClose));
}

// The sound is set on every change, while the costlier steps run only when their own part differs.
// The language has to be set before the views are told to follow it. A new digit style redraws the
// home data, whose numbers were written in the old one.
void HomePresenter::OnChangeSetting(const SystemSetting& setting, bool isDeviceSetting) {
    AppManager::SetSystemSound(setting);
    if (const AppRes::Language language = setting.AppLanguage(); language != AppText::Instance().language()) {
        AppText::Instance().SetLanguage(language);
        SetViewLanguage(language);
    }
    if (AppDef::SetDigitType(setting.digitType))
        RefreshHomeDatas();
    if (isDeviceSetting)
        DeviceUtil::Apply(setting);
}

void HomePresenter::StartShowPrologue() {
    if (const std::optional<std::string> text = LoadPrologueText())
        homeView->ShowPrologue(*text);
}

void HomePresenter::ConfirmTutoTips() {
    // Only Ok opens the page; any other answer just leaves the help popup as it was.
    const auto onAnswer = [](ConfirmPopup::DoneAction answer) {
        if (answer == ConfirmPopup::DoneAction::Ok)
            AppManager::ShowTutoTips();
    };
    confirmPopup->ShowConfirm(helpPopup, AppRes::ToText(AppRes::Str::msg_confirm_link), {this, onAnswer});
}

void HomePresenter::OnShowPrivacySetting() {
    privacyPolicyPopup->ShowSetting(homeView, AppModel::Instance().privacySetting(),
                                    AdModel::GetATTStatus() == ITrackingPrompt::Denied, KPILogModel::IsPlayerOptedOut(),
                                    PausedOpen(this, [this](const PrivacySetting& now) { OnChangePrivacy(now); }));
}

// Does nothing if the setting is the same as the stored one. Otherwise each service is told only
// about its own switch: if just analytics was changed, the setting is saved and FirebaseModel
// alone is called.
void HomePresenter::OnChangePrivacy(const PrivacySetting& now) {
    // The old setting has to be copied before the save below, which replaces it; the comparisons
    // that follow would otherwise find no difference.
    const PrivacySetting before = AppModel::Instance().privacySetting();
    if (!now.IsDiff(before))
        return;
    AppModel::Instance().SavePrivacySetting(now);
    if (now.isAdsTracking != before.isAdsTracking) {
        AdModel::SetOptIn(now.isAdsTracking);
        FacebookModel::SetAdvertiserIDCollectState(now.isAdsTracking);
        FacebookModel::SetAdvertiserTrackingState(now.isAdsTracking);
        // The consent for ads may change which ads can be used, so the ad buttons are worked out
        // again after the services have been told.
        RefreshHomeAd();
    }
    if (now.isAnalyticsTracking != before.isAnalyticsTracking)
        FirebaseModel::SetOptInAnalytics(now.isAnalyticsTracking);
    if (now.isAppsFlyerTracking != before.isAppsFlyerTracking)
        AppsFlyerManager::Instance().ChangeTrackingState(now.isAppsFlyerTracking);
    if (now.isFacebookAppEventTracking != before.isFacebookAppEventTracking)
        FacebookModel::SetAutoLogAppEventState(now.isFacebookAppEventTracking);
}

void HomePresenter::OnShare() {
    // The share is counted for the quests in this callback, not when sharing is started, and is
    // saved at once.
    const auto onShared = [] {
        QuestModel::Instance().OnShareApp();
        DBModel::Instance().Save();
    };
    SocialShareManager::Instance().ShareScreen(
        AppRes::ToFormat(AppRes::Str::share_def_msg, BuildSettings::Get("productName")), "", {this, onShared});
}

void HomePresenter::OnPurchase(const std::string& productKey) {
    // The key is captured by value, since the caller's string need not live until the store
    // answers. OnStoreResult comes first, so a purchase is saved before it is reported to the
    // analytics services.
    const auto onResult = [this, productKey](bool isBought) {
        OnStoreResult(isBought);
        if (!isBought)
            return;
        FirebaseModel::LogEventPurchase();
        AppsFlyerManager::Instance().SendPurchaseEvent(PurchaseModel::Instance().GetProductItem(productKey),
                                                       productKey);
    };
    // Locked before the request, so that an answer coming during the call already finds the lock
    // to release. If Purchase returns false the request has not started, and the view is unlocked
    // here.
    homeView->Lock();
    if (!PurchaseModel::Instance().Purchase(productKey, {this, onResult}))
        homeView->Unlock();
}

void HomePresenter::OnRestore() {
    homeView->Lock();
    // Restoring goes straight to OnStoreResult, so unlike a purchase it sends no purchase event.
    if (!PurchaseModel::Instance().Restore({this, &HomePresenter::OnStoreResult}))
        homeView->Unlock();
}

// The view is unlocked on failure too; otherwise a cancelled purchase would leave the home screen
// locked. On success the data is saved before the shop is redrawn.
void HomePresenter::OnStoreResult(bool isSuccess) {
    homeView->Unlock();
    if (!isSuccess)
        return;
    DBModel::Instance().Save();
    RefreshShop();
}
