#pragma once

#include "app/APIDefine.h"
#include "app/AppRes.h"
#include "app/ScenePresenter.h"

class APIRequest;
class ConfirmPopup;
class PrivacyPolicyPopup;
class StartupErrorPopup;
class TitleView;
class VersionCheckPopup;

/// The start-up chain: settings, the server setting (during the splash), the terms, the version, the tables and the
/// save, the outside services, and then the home scene. Nothing goes on without a server setting.
class TitlePresenter : public ScenePresenter<TitlePresenter> {
public:
    void Bind(engine::Fields& fields) override;
    void OnStart() override;

    bool IsValidServerSetting() const { return m_IsValidServerSetting; }

protected:
    void OnFirstActive() override;

private:
    void SetupEvent();
    void SetViewLanguage(AppRes::Language language);

    engine::Routine CheckServerSetting();
    void ApplyServerSetting(const APIRequest& request);
    engine::Routine WaitForServerSetting();
    engine::Routine CheckTermsOfUse(int statATT);
    engine::Routine CheckAppVersion();
    engine::Routine WaitForStartup();
    static engine::Routine WaitForData();
    static void StartServices();

    engine::Handle<TitleView> titleView;
    engine::Handle<PrivacyPolicyPopup> privacyPolicyPopup;
    engine::Handle<VersionCheckPopup> versionCheckPopup;
    engine::Handle<StartupErrorPopup> startupErrorPopup;
    engine::Handle<ConfirmPopup> confirmPopup;
    engine::Handle<engine::Object> loadingMark;

    engine::RoutineHandle m_ServerCheck;
    APIStatus m_ServerStatus = APIStatus::None;
    bool m_IsValidServerSetting = false;
};
