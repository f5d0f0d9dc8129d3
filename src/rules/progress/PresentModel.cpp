/*
 * Turns the offers in the server setting into stored player rows, and those rows into rewards.
 * `CheckPresent` writes a waiting row for a new offer, listings join each row with its master
 * record, and obtaining grants the details through `InventoryModel` before the row is marked
 * obtained. That row stays afterwards, and its presence is what keeps a repeated offer from being
 * registered again.
 */
#include "rules/progress/PresentModel.h"

#include "app/AppTime.h"
#include "data/AppModel.h"
#include "data/DBModel.h"
#include "data/master/DBMPresent.h"
#include "data/master/DBMPresentDetail.h"
#include "data/player/DBTPresent.h"
#include "rules/Lookup.h"
#include "rules/player/InventoryModel.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

DBTPresentCache& Rows() {
    return DBModel::Instance().dbTPresentCache();
}

} // namespace

void PresentModel::CheckPresent() {
    const int64_t now = AppTime::UnixTime();
    for (const auto& offer : AppModel::Instance().Presents()) {
        // `HasRecord` finds obtained rows too, so a repeated offer does not set one back to
        // waiting. An offer without a master record leaves no row and is tried again at the next
        // call.
        if (AppTime::IsInPeriod(now, offer.s, offer.e) && GetPresentMaster(offer.pid) && !Rows().HasRecord(offer.pid))
            Rows().Upsert({.present_id = offer.pid});
    }
}

std::optional<PresentInfo> PresentModel::GetPresentMaster(int presentId) const {
    const auto master = DBModel::Instance().dbMPresentCache().Find(presentId);
    if (!master)
        return std::nullopt;
    return PresentInfo{*master, DBModel::Instance().dbMPresentDetailCache().FindByPresentId(presentId)};
}

std::vector<PresentInfo> PresentModel::GetPresentInfos() const {
    std::vector<PresentInfo> infos;
    for (const DBTPresent& row : Rows().Records()) {
        if (auto info = GetPresentMaster(row.present_id)) {
            info->state = static_cast<DBTPresent::State>(row.state);
            info->last_ut = row.last_ut;
            infos.push_back(*info);
        }
    }
    // The state sorts by its number in the enum, so reordering `State` would reorder the screens.
    // Negated times put 200 before 100.
    return OrderBy(infos, [](const PresentInfo& info) { return std::tuple(info.state, -info.last_ut); });
}

bool PresentModel::CanObtain() const {
    return std::ranges::any_of(GetPresentInfos(), &PresentInfo::CanObtain);
}

std::optional<PresentInfo> PresentModel::ObtainPresent(int presentId) {
    auto info = GetPresentMaster(presentId);
    if (info)
        ObtainPresent(*info);
    return info;
}

void PresentModel::ObtainPresent(const PresentInfo& presentInfo) {
    for (const DBMPresentDetail& detail : presentInfo.details)
        InventoryModel::Instance().ObtainReward(detail.ToRewardInfo());
    Rows().Upsert({presentInfo.rec.present_id, static_cast<int>(DBTPresent::State::Obtained), AppTime::UnixTime()});
}

std::vector<PresentInfo> PresentModel::ObtainAllPresents() {
    // A copy taken before granting: the upserts in the loop do not disturb it, and the returned
    // entries still read `CanObtain`.
    std::vector<PresentInfo> waiting = Where(GetPresentInfos(), &PresentInfo::CanObtain);
    for (const PresentInfo& info : waiting)
        ObtainPresent(info);
    return waiting;
}
