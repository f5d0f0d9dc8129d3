/*
 * Fills in the default settings and turns the stored language number back into a language.
 */
#include "data/settings/SystemSetting.h"

#include "app/AppDef.h"
#include "app/AppText.h"

SystemSetting SystemSetting::SetDefault() {
    volumeSE = volumeBGM = 0.5f;
    isLowPower = false;
    SetAppLanguage(AppText::Instance().language());
    isAutoMove = false;
    playSpeed = static_cast<int>(AppDef::PlaySpeed::Normal);
    digitType = static_cast<int>(AppDef::DigitType::Kiro);
    return *this;
}

AppRes::Language SystemSetting::AppLanguage() const {
    // The stored 1 means language value 0, and the count itself means the last one. Numbers
    // outside that range fall back to the device.
    const bool isChosen = language > 0 && language <= static_cast<int>(AppRes::LanguageCount);
    return isChosen ? static_cast<AppRes::Language>(language - 1) : AppText::DeviceLanguage();
}
