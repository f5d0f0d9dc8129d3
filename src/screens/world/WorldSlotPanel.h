#pragma once

#include "rules/world/WorldSlotInfo.h"
#include "screens/world/WorldSummaryPanel.h"

/// A row of the world list: a save slot, empty or holding a world. It is filled once.
class WorldSlotPanel : public WorldSummaryPanel {
public:
    static constexpr const char* FormatSeedId = "ID:{0:0000-0000-0000}";

    void Bind(engine::Fields& fields) override;

    void SetEmptySlot(int slotNo, engine::Callback<> onMakeWorld);
    /// The world in play can be neither removed nor moved to.
    void SetWorldSlotInfo(const WorldSlotInfo& info, engine::Callback<> onRemoveWorld, engine::Callback<> onMoveWorld,
                          engine::Callback<> onShowInfo);

private:
    engine::Handle<UIText> lblSeed;
    engine::Handle<UISoundButton> btnRemove;
    engine::Handle<UISoundButton> btnMove;
    engine::Handle<UISoundButton> btnNewWorld;
};
