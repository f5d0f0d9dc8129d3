/*
 * Keeps two encrypted preference entries, the settings and the data of an interrupted game. The
 * Save methods change m_SaveData first and then write it whole through SaveConfig, so the value in
 * memory holds even when the write fails.
 */
#include "app/AppTime.h"
#include "app/CryptData.h"
#include "app/JsonParser.h"
#include "data/AppModel.h"
#include "engine/platform/Preferences.h"

namespace {

/// Leaves `record` alone when the entry is absent or cannot be read.
template <class Record>
bool ReadEntry(const std::string& storeKey, Record& record) {
    try {
        const auto sealed = engine::preferences::Get(storeKey);
        // Opening and decoding finish before the assignment, so a failure in either leaves the
        // record as it was.
        if (sealed)
            record = JsonParser::Decode<Record>(CryptData::Open(AppModel::EncryptKey(), *sealed));
        return sealed.has_value();
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool WriteEntry(const std::string& storeKey, const std::string& json) {
    // Sealing stands outside the try: only a failed store is reported as false, and an error from
    // sealing reaches the caller.
    const std::string sealed = CryptData::Seal(AppModel::EncryptKey(), json);
    try {
        engine::preferences::Set(storeKey, sealed);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

bool AppModel::LoadConfig() {
    if (!ReadEntry(KeySaveData, m_SaveData))
        return false;
    m_SaveData.CheckVersion();
    return true;
}

bool AppModel::SaveConfig() {
    m_SaveData.version = SaveData::Version;
    if (!WriteEntry(KeySaveData, JsonParser::Encode(m_SaveData)))
        return false;
    // Cleared only after a successful write, so a speed that failed to save is tried again by
    // SavePlaySpeed.
    m_IsPlaySpeedPending = false;
    return true;
}

void AppModel::SaveSetting(const SystemSetting& setting) {
    m_SaveData.systemSetting = setting;
    SaveConfig();
}

void AppModel::SaveAutoMove(bool isAuto) {
    if (std::exchange(m_SaveData.systemSetting.isAutoMove, isAuto) != isAuto)
        SaveConfig();
}

void AppModel::SavePlaySpeed(int playSpeed, bool isOnlyMemory) {
    if (std::exchange(m_SaveData.systemSetting.playSpeed, playSpeed) != playSpeed)
        m_IsPlaySpeedPending = true;
    // The flag outlives the call. Changing 1 to 2 in memory only and later passing 2 again with
    // isOnlyMemory false still writes, although the value no longer differs.
    if (m_IsPlaySpeedPending && !isOnlyMemory)
        SaveConfig();
}

void AppModel::SavePrivacySetting(const PrivacySetting& setting) {
    m_SaveData.privacySetting = setting;
    SaveConfig();
}

bool AppModel::IsAgreeTermsOfUse() const {
    // Agreement is to one version: when SetServerSetting brings another number, the player has to
    // agree again.
    return m_SaveData.isAgreeTermsOfUse && m_SaveData.touVerion == m_TermsOfUseVersion;
}

void AppModel::AgreeTermsOfUse() {
    m_SaveData.isAgreeTermsOfUse = true;
    m_SaveData.touVerion = m_TermsOfUseVersion;
    SaveConfig();
}

bool AppModel::IsReviewable() const {
    return m_SaveData.utLastReview <= AppTime::UnixTime() - ReviewSpan;
}

void AppModel::SaveReviewed() {
    m_SaveData.utLastReview = AppTime::UnixTime();
    SaveConfig();
    m_IsNeedReviewPopup = false;
}

bool AppModel::SetQuitData(const QuitSaveData& data) {
    m_QuitSaveData = data;
    return SaveQuitData(data);
}

bool AppModel::SaveQuitData(const QuitSaveData& data) {
    return WriteEntry(KeyQuitSave, JsonParser::Encode(data));
}

bool AppModel::LoadQuitData(const DBTWorld& world) {
    // An entry that can be read replaces m_QuitSaveData before it is checked against the world, so
    // the member may have changed even when this returns false.
    return ReadEntry(KeyQuitSave, m_QuitSaveData) && m_QuitSaveData.IsValidData(world);
}
