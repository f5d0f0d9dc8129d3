/*
 * Puts a slot row into one of two states. An empty slot shows its number and the button for a new
 * world; a filled one shows the inherited summary, the seed, and the buttons to remove the world
 * or move to it.
 */
#include "screens/world/WorldSlotPanel.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WorldSlotPanel);

void WorldSlotPanel::Bind(engine::Fields& fields) {
    WorldSummaryPanel::Bind(fields);
    BIND(lblSeed, btnRemove, btnMove, btnNewWorld);
}

void WorldSlotPanel::SetEmptySlot(int slotNo, engine::Callback<> onMakeWorld) {
    ShowVacancy(slotNo);
    btnNewWorld->SetIsVisible(true);
    btnNewWorld->onClick.Add(this, [onMakeWorld] { onMakeWorld(); });
}

void WorldSlotPanel::SetWorldSlotInfo(const WorldSlotInfo& info, engine::Callback<> onRemoveWorld,
                                      engine::Callback<> onMoveWorld, engine::Callback<> onShowInfo) {
    ShowSummary(info.ToWorldRecordInfo(), std::move(onShowInfo));
    btnNewWorld->SetIsVisible(false);
    lblSeed->SetText(FormatText(FormatSeedId, info.t_world_record.seed));
    // The info button is left alone, so the world in play can still be looked at.
    btnRemove->SetIsInteractable(!info.isCurrent);
    btnMove->SetIsInteractable(!info.isCurrent);
    btnRemove->onClick.Add(this, [onRemoveWorld] { onRemoveWorld(); });
    btnMove->onClick.Add(this, [onMoveWorld] { onMoveWorld(); });
}
