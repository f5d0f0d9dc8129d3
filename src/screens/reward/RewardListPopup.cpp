#include "screens/reward/RewardListPopup.h"

#include "engine/scene/Fields.h"

namespace {

/// An icon and the gap after it, as the list's grid has them.
constexpr float CellStep = 28;
constexpr size_t MaxColumns = 4;
constexpr float MaxHeight = 5.5f * CellStep;

} // namespace

void RewardListPopup::Bind(engine::Fields& fields) {
    UIBasePopup::Bind(fields);
    BIND(btnClose, scrReward, pnlRewardBase);
}

void RewardListPopup::OnFirstActive() {
    HideOnClick(btnClose);
}

// A list no wider than its icons stands in the middle of the frame.
void RewardListPopup::FitList() {
    const size_t count = std::max<size_t>(m_ListRewardPanels.size(), 1);
    const size_t columns = std::min(count, MaxColumns);
    const size_t rows = (count + columns - 1) / columns;
    scrReward->GetObject().SetSize({float(columns) * CellStep, std::min(float(rows) * CellStep, MaxHeight)});
    scrReward->ToScrollTop();
}
