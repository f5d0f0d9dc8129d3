/*
 * Resets the application's saved record and checks its version.
 */
#include "data/settings/SaveData.h"

void SaveData::Init() {
    version = Version;
    isAgreeTermsOfUse = false;
    systemSetting = SystemSetting().SetDefault();
    privacySetting.SetDefault();
    utLastReview = 0;
}

bool SaveData::CheckVersion() {
    if (!version.empty())
        return version == Version;
    Init();
    // False although the version is now current; a second call returns true.
    return false;
}
