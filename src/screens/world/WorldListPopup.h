#pragma once

#include "screens/world/WorldSlotPanel.h"
#include "ui/base/LockableControls.h"
#include "ui/base/UIBasePopup.h"

/// Lists the ten save slots. It changes nothing itself: whoever answers its events refreshes it.
class WorldListPopup : public UIBasePopup {
public:
    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void ShowWorldSlot(UIView* parent, const std::vector<WorldSlotInfo>& slots, OnViewEvent onClose);
    /// Keeps the scroll position.
    void RefreshWorldSlots(const std::vector<WorldSlotInfo>& slots);

    // The number is the slot's.
    engine::Callback<int> onMakeWorld;
    engine::Callback<int> onMoveWorld;
    engine::Callback<int, const DBMWorld&> onRemoveWorld;
    engine::Callback<const WorldSlotInfo&> onShowInfo;

protected:
    void OnFirstActive() override;

private:
    void SetWorldSlot(WorldSlotPanel& row, const WorldSlotInfo& slot);

    engine::Handle<UISoundButton> btnClose;
    engine::Handle<UIScrollRect> scrWorldSlot;
    engine::Handle<WorldSlotPanel> pnlWorldSlotBase;
    RowList<WorldSlotPanel> m_WorldSlotPanels;
};
