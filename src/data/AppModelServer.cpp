/*
 * Takes over the settings the server sends and tells whether the running app is older than a given
 * version. Version texts, numbers and id lists go through helpers that keep the earlier value when
 * the new one is unusable, so one bad value does not stop the others.
 */
#include "app/BuildSettings.h"
#include "data/AppModel.h"

#include <charconv>

namespace {

/// The two to four dotted numbers of a version text, all other characters ignored.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    // Each dot opens a new part, so "1.20.3" gives three, and a text without a dot gives one and
    // is refused.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == '.')
            parts.emplace_back();
        else if (c >= '0' && c <= '9')
            parts.back() += c;
    }
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;

    std::vector<int> numbers;
    for (const std::string& part : parts) {
        // An empty part, as in "1..2", or a number too large for int makes the whole text
        // unusable.
        if (std::from_chars(part.data(), part.data() + part.size(), numbers.emplace_back()).ec != std::errc())
            return std::nullopt;
    }
    return numbers;
}

void ApplyVersion(std::string& target, const std::string& text) {
    // The text is stored as received, not as parsed.
    if (ParseVersion(text))
        target = text;
}

void ApplyPositive(int& target, int value) {
    if (value > 0)
        target = value;
}

/// A list that repeats an id is ignored whole.
template <class Entry>
void ApplyById(std::map<int, Entry>& target, const std::optional<std::vector<Entry>>& entries, int Entry::* id) {
    if (!entries)
        return;
    std::map<int, Entry> byId;
    for (const Entry& entry : *entries)
        byId.emplace(entry.*id, entry);
    // Ids 3, 3, 5 leave two map entries for three list entries, so the target stays. A list that
    // is present but empty passes and clears the target.
    if (byId.size() == entries->size())
        target = std::move(byId);
}

} // namespace

void AppModel::SetServerSetting(const ResAPISetting& setting) {
    ApplyVersion(m_LatestVersion, setting.v);
    ApplyVersion(m_LimitVersion, setting.nv);
    ApplyPositive(m_TermsOfUseVersion, setting.tv);
    ApplyPositive(m_AdInterval, TimeUtil::MinToSec(setting.ad));
    ApplyPositive(m_AdInterstitialInterval, TimeUtil::MinToSec(setting.adi));
    ApplyById(m_LootBoxAds, setting.lbs, &LootBoxAd::bid);
    ApplyById(m_TimeBonusSpans, setting.tbs, &TimeBonusSpan::tid);
    ApplyPositive(m_DropInterval, TimeUtil::MinToSec(setting.di));
    ApplyPositive(m_DropRate, setting.dr);
    ApplyPositive(m_ContinueGem, setting.cng);
    ApplyPositive(m_MinutePerGem, setting.mpg);
    if (setting.pre)
        m_Presents = *setting.pre;
}

bool AppModel::IsUpdate(std::string_view limitVer, std::optional<std::string_view> appVer) {
    const auto limit = ParseVersion(limitVer);
    const auto running = appVer ? ParseVersion(*appVer) : ParseVersion(BuildSettings::Get("version"));
    // Lists compare from the left and a shorter one is the lesser, so 1.2 is older than 1.2.0.
    return limit && running && *limit > *running;
}

std::string AppModel::VersionString() {
    return "ver" + BuildSettings::Get("version");
}
