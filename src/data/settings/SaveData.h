#pragma once

#include "data/settings/PrivacySetting.h"
#include "data/settings/SystemSetting.h"

/// Everything that is saved about the application, as opposed to the player's game.
struct SaveData {
    static constexpr const char* Version = "1.0.0";

    std::string version;
    bool isAgreeTermsOfUse = false;
    /// The version of the terms of use that was agreed to.
    int touVerion = 0;
    SystemSetting systemSetting;
    PrivacySetting privacySetting;
    /// When the review prompt was last answered.
    int64_t utLastReview = 0;

    RECORD_FIELDS(version, isAgreeTermsOfUse, touVerion, systemSetting, privacySetting, utLastReview)

    /// Resets all but `touVerion`.
    void Init();
    /// Whether the record is of the current version. One without a version is reset.
    bool CheckVersion();
};
