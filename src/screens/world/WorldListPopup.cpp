/*
 * Builds one row for each slot number from MinSlotNo to MaxSlotNo and turns the rows' clicks into
 * the popup's own events. A refresh throws the rows away and builds new ones, because a row is
 * filled only once. ShowWorldSlot refreshes too, then scrolls to the top and opens the popup.
 */
#include "screens/world/WorldListPopup.h"

#include "engine/scene/Fields.h"
#include "screens/tutorial/TutorialManager.h"

REGISTER_COMPONENT(WorldListPopup);

void WorldListPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, scrWorldSlot, pnlWorldSlotBase);
}

void WorldListPopup::OnFirstActive() {
    HideOnClick(btnClose);
}

void WorldListPopup::OnChangeLanguage(AppRes::Language language) {
    for (WorldSlotPanel* row : m_WorldSlotPanels)
        row->OnChangeLanguage(language);
}

void WorldListPopup::ShowWorldSlot(UIView* parent, const std::vector<WorldSlotInfo>& slots, OnViewEvent onClose) {
    RefreshWorldSlots(slots);
    scrWorldSlot->ToScrollTop();
    ShowModal(parent, std::move(onClose));
    TutorialManager::Instance().ExplainIfDue(TutorialStep::Tuto_Result03, TutorialInfo::VAlign::Center);
}

void WorldListPopup::RefreshWorldSlots(const std::vector<WorldSlotInfo>& slots) {
    RemovePanels(m_WorldSlotPanels);
    for (int slotNo = DBTSaveSlot::MinSlotNo; slotNo <= DBTSaveSlot::MaxSlotNo; ++slotNo) {
        WorldSlotPanel& row = AddPanel(pnlWorldSlotBase, m_WorldSlotPanels);
        // The slots may come in any order: a number that is missing gives an empty row, and of two
        // entries with the same number the first wins.
        const auto slot = std::ranges::find(slots, slotNo, [](const auto& info) { return info.t_save_slot.slot_no; });
        if (slot == slots.end())
            row.SetEmptySlot(slotNo, {this, [this, slotNo] { onMakeWorld(slotNo); }});
        else
            SetWorldSlot(row, *slot);
    }
}

void WorldListPopup::SetWorldSlot(WorldSlotPanel& row, const WorldSlotInfo& slot) {
    const int slotNo = slot.t_save_slot.slot_no;
    // The lambdas hold copies, because a click may come after the caller's slots have gone.
    const auto remove = [this, slotNo, world = slot.m_world] { onRemoveWorld(slotNo, world); };
    const auto move = [this, slotNo] { onMoveWorld(slotNo); };
    const auto showInfo = [this, slot] { onShowInfo(slot); };
    row.SetWorldSlotInfo(slot, {this, remove}, {this, move}, {this, showInfo});
}
