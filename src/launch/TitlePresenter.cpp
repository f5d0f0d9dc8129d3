#include "launch/TitlePresenter.h"

#include "app/APIManager.h"
#include "app/AppManager.h"
#include "app/AppText.h"
#include "app/AppTime.h"
#include "app/DeviceUtil.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "engine/scene/Fields.h"
#include "launch/StartupErrorPopup.h"
#include "launch/TitleView.h"
#include "launch/VersionCheckPopup.h"
#include "screens/privacy/PrivacyPolicyPopup.h"
#include "screens/settings/SavedSettings.h"
#include "services/AdModel.h"
#include "services/AppsFlyerManager.h"
#include "services/FacebookModel.h"
#include "services/FirebaseModel.h"
#include "services/KPILogModel.h"
#include "services/clients/IDeviceServices.h"
#include "ui/panels/ConfirmPopup.h"

#include <fmt/format.h>

REGISTER_COMPONENT(TitlePresenter);

void TitlePresenter::Bind(engine::Fields& fields) {
    BIND(titleView, privacyPolicyPopup, versionCheckPopup, startupErrorPopup, confirmPopup, loadingMark);
}

void TitlePresenter::OnFirstActive() {
    if (AppManager::Instance().IsReady())
        AppManager::ResetGameSpeed();
    DeviceUtil::SetScreenResolution(720);
    if (IsStartStandAlone()) {
        LoadAndApplySettings();
        APIManager::Instance().SetEncryptKey(AppModel::NetEncryptKey());
    }
    SetupEvent();

    privacyPolicyPopup->SetIsVisible(false);
    versionCheckPopup->SetIsVisible(false);
    titleView->SetIsVisible(true);
    titleView->Lock();
    m_ServerCheck = StartRoutine(CheckServerSetting());
}

void TitlePresenter::OnStart() {
    FirebaseModel::Instance().CheckReady();
    SetViewLanguage(AppText::Instance().language());
}

void TitlePresenter::SetupEvent() {
    const auto onTrackingStatus = [this](int statATT) { StartRoutine(CheckTermsOfUse(statATT)); };
    titleView->onCompleteSplash = {this, [=, this] { AdModel::CheckATT({this, onTrackingStatus}); }};
    privacyPolicyPopup->onShowPrivacyPolicy = {this, AppManager::ShowPrivacyPolicy};
    privacyPolicyPopup->onShowOptoutUA = {this, KPILogModel::ShowOptOutPage};
    versionCheckPopup->onOpenStorePage = {this, AppManager::ShowStorePage};
    confirmPopup->ServeUnopenedPages();
}

void TitlePresenter::SetViewLanguage(AppRes::Language language) {
    titleView->OnChangeLanguage(language);
    privacyPolicyPopup->OnChangeLanguage(language);
    versionCheckPopup->OnChangeLanguage(language);
}

engine::Routine TitlePresenter::CheckServerSetting() {
    const APIManager::Request request = APIManager::Get(APIDefine::ToUrl(API::Setting));
    request->Run();
    co_await engine::Until([&] { return !request->IsRunning(); });
    m_ServerStatus = request->StatusCode();
    if (APIDefine::IsSuccess(m_ServerStatus))
        ApplyServerSetting(*request);
}

void TitlePresenter::ApplyServerSetting(const APIRequest& request) {
    // The reply's date is the server's whatever its body holds.
    if (request.ResponseUnixTime() != 0)
        AppTime::Instance().CalcServerTime(request.ResponseUnixTime());
    ResAPISetting setting;
    try {
        setting = JsonParser::Decode<ResAPISetting>(request.ResponseJson().value_or(""));
    } catch (const std::exception&) {
        m_ServerStatus = APIStatus::DecodeError;
        return;
    }
    AppModel::Instance().SetServerSetting(setting);
    AppManager::Instance().SetAppStartTime(AppTime::UnixTime());
    m_IsValidServerSetting = true;
}

// There is no falling back on the baked setting, which would let the player slip past a forced update.
engine::Routine TitlePresenter::WaitForServerSetting() {
    while (true) {
        loadingMark->SetActive(true);
        co_await engine::Until([this] { return !m_ServerCheck; });
        loadingMark->SetActive(false);
        if (m_IsValidServerSetting)
            co_return;

        const std::string detail =
            fmt::format("{} ({})", APIDefine::ToUrl(API::Setting), static_cast<int>(m_ServerStatus));
        fmt::print(stderr, "coinmarch: no usable reply from {}\n", detail);
        startupErrorPopup->ShowNoServer(detail);
        co_await engine::Until([this] { return !startupErrorPopup->IsVisible(); });
        m_ServerCheck = StartRoutine(CheckServerSetting());
    }
}

engine::Routine TitlePresenter::CheckTermsOfUse(int statATT) {
    co_await WaitForServerSetting();
    co_await engine::Until([] { return FirebaseModel::Instance().IsReadyChecked(); });
    if (AppModel::Instance().IsAgreeTermsOfUse()) {
        StartRoutine(CheckAppVersion());
        co_return;
    }

    const auto onAgree = [this](const PrivacySetting& setting) {
        AppModel::Instance().SavePrivacySetting(setting);
        AppModel::Instance().AgreeTermsOfUse();
        StartRoutine(CheckAppVersion());
    };
    privacyPolicyPopup->ShowAgree(titleView, AppModel::Instance().privacySetting(), statATT == ITrackingPrompt::Denied,
                                  KPILogModel::IsPlayerOptedOut(), {this, onAgree});
}

engine::Routine TitlePresenter::CheckAppVersion() {
    co_await engine::NextFrame();
    if (AppModel::Instance().IsNeedAppUpdate()) {
        versionCheckPopup->ShowNeedUpate(titleView, {});
        SetLoadProgress(1);
    } else if (AppModel::Instance().IsAppUpdate()) {
        versionCheckPopup->ShowUpdate(titleView, {this, [this] { StartRoutine(WaitForStartup()); }});
    } else {
        co_await WaitForStartup();
    }
}

engine::Routine TitlePresenter::WaitForStartup() {
    loadingMark->SetActive(true);
    co_await engine::NextFrame();
    try {
        co_await WaitForData();
    } catch (const std::exception& error) {
        fmt::print(stderr, "coinmarch: {}\n", error.what());
        loadingMark->SetActive(false);
        startupErrorPopup->ShowFatal(error.what());
        co_return;
    }
    StartServices();
    SetLoadProgress(1);
    titleView->Lock();
    SceneLoader::Load("Home");
}

engine::Routine TitlePresenter::WaitForData() {
    DBModel& db = DBModel::Instance();
    co_await db.WaitForMasterLoading();
    if (!db.Load(false)) {
        AppModel::Instance().StartupDB();
        db.Save();
    }
}

void TitlePresenter::StartServices() {
    AppModel& app = AppModel::Instance();
    if (AdModel::GetATTStatus() == ITrackingPrompt::Denied) {
        PrivacySetting setting = app.privacySetting();
        setting.SetDeniedAdTracking();
        app.SavePrivacySetting(setting);
    }

    // This also makes the advertising model.
    AdModel::SetOptIn(app.IsAdsTracking());
    FirebaseModel::SetOptInAnalytics(app.IsAnalyticsTracking());
    AppsFlyerManager::Instance().InitializeAttribution(!app.IsAppsFlyerTracking());
    FirebaseModel::OptInPushNotification(true);
    if (!KPILogModel::IsPlayerOptedOut())
        KPILogModel::InitializeEngineAnalytics();
    FacebookModel::Initialize(app.IsFacebookAppEventTracking(), app.IsAdsTracking());
    FirebaseModel::LogEventOnAppOpen();
}
