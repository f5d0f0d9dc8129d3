/*
 * Loads the saved configuration, or makes a new one when loading fails, and hands its settings to
 * each part that uses them.
 */
#include "screens/settings/SavedSettings.h"

#include "app/AppDef.h"
#include "app/AppManager.h"
#include "app/AppText.h"
#include "app/DeviceUtil.h"
#include "app/SoundPlayer.h"
#include "data/AppModel.h"
#include "screens/tutorial/TutorialManager.h"

void LoadAndApplySettings() {
    AppRes::InitAudio();
    AppModel& app = AppModel::Instance();
    if (!app.LoadConfig())
        app.InitConfig();

    // Copied only after the load or the init, so the steps below all work from the same values.
    const SystemSetting setting = app.systemSetting();
    AppDef::SetDigitType(setting.digitType);
    AppManager::SetSystemSound(setting);
    AppText::Instance().SetLanguage(setting.AppLanguage());
    DeviceUtil::Apply(setting);
    TutorialManager::Instance().Init(setting);
}
