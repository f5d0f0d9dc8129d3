#pragma once

#include "app/AppRes.h"
#include "app/RecordFields.h"

#include <vector>

/// The player's settings for this device.
struct SystemSetting {
    float volumeSE = 0;
    float volumeBGM = 0;
    bool isLowPower = false;
    bool isLowRender = false;
    /// The chosen language plus one; 0 or less follows the device.
    int language = 0;
    /// The tutorial steps already done.
    std::vector<int> tutosteps;
    bool isAutoMove = false;
    /// An AppDef::PlaySpeed.
    int playSpeed = 0;
    /// An AppDef::DigitType.
    int digitType = 0;

    RECORD_FIELDS(volumeSE, volumeBGM, isLowPower, isLowRender, language, tutosteps, isAutoMove, playSpeed, digitType)
    bool operator==(const SystemSetting&) const = default;

    /// Resets all but `isLowRender` and `tutosteps`, and returns a copy.
    SystemSetting SetDefault();
    AppRes::Language AppLanguage() const;
    void SetAppLanguage(AppRes::Language chosen) { language = static_cast<int>(chosen) + 1; }
};
