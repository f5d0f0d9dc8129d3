#pragma once

#include "app/SingletonBase.h"
#include "data/master/DBMLootBox.h"
#include "data/master/DBMLootBoxDetail.h"
#include "data/player/DBTLootBox.h"
#include "rules/progress/DropCharaInfo.h"
#include "rules/progress/LootBoxInfo.h"

#include <map>
#include <optional>
#include <vector>

/// Weighted draws of guards. It only picks: granting and paying are the caller's steps, after `CanPay`.
class LootBoxModel : public SingletonBase<LootBoxModel> {
public:
    static constexpr int RateScale = 100;

    std::optional<DBMLootBox> GetMasterLootBox(int boxId) const;
    /// The shop's boxes, by id.
    std::vector<DBMLootBox> GetMasterLootBoxes() const;
    /// The box from which guards offer to join.
    std::optional<DBMLootBox> GetMasterLootBoxDropType() const;
    std::map<int, DBTLootBox> GetLootBoxKeyValue() const;
    std::vector<LootBoxInfo> GetLootBoxInfos() const;

    /// Whether the player holds the gems or the ticket that this draw takes.
    bool CanPay(const DBMLootBox& box, int keyItemId, DBMLootBox::DrawType drawType) const;
    /// None for a box without entries.
    std::optional<DBMLootBoxDetail> DrawLootBox(int lootBoxId) const;
    /// Rolls for an offer once the drop interval has passed. The caller restarts it with `UpsertAdTime`.
    std::optional<DropCharaInfo> PickupDropChara() const;

    DBTLootBox GetPreparedLootBox(int lootBoxId) const;
    void UpsertAdTime(int lootBoxId);
};
